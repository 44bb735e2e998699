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
};
