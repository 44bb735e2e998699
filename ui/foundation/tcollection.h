#pragma once

#include <QObject>

// A collection setting such as a status bar's Panels. Descriptions write it as
// "< item ... end item ... end >", and applying it replaces the items as a whole:
// the reader calls Clear(), then Add() once per stored item and applies the item's
// settings to the object Add() returns.
class TCollection : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE virtual void Clear() = 0;
    Q_INVOKABLE virtual QObject *Add() = 0;
    virtual int Count() const = 0;
    virtual QObject *Item(int index) const = 0;
    // The class of the objects Add() makes, so that a description's item settings can be
    // checked without adding an item. By default the class of the first item, if any;
    // override it so that an empty collection can be checked too.
    virtual const QMetaObject *ItemMetaObject() const
    {
        return Count() > 0 ? Item(0)->metaObject() : nullptr;
    }
};
