#pragma once

#include <QObject>

// A collection setting such as a status bar's Panels. Descriptions write it as
// "< item ... end item ... end >", and applying it replaces the items as a whole:
// the reader calls clear(), then add() once per stored item and applies the item's
// settings to the object add() returns.
class TCollection : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE virtual void clear() = 0;
    Q_INVOKABLE virtual QObject *add() = 0;
    virtual int count() const = 0;
    virtual QObject *item(int index) const = 0;
    // The class of the objects add() makes, so that a description's item settings can be
    // checked without adding an item. By default the class of the first item, if any;
    // override it so that an empty collection can be checked too.
    virtual const QMetaObject *itemMetaObject() const
    {
        return count() > 0 ? item(0)->metaObject() : nullptr;
    }
};
