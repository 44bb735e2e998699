#pragma once

#include <QString>
#include <QStringList>

// What the list builders need of a pick-only drop-down list. Items stand in the order
// given; the list itself never sorts. None of these operations raises the list's change
// notification, so building a list never runs the calculation.
class SelectionList
{
public:
    virtual ~SelectionList() = default;

    virtual QStringList Items() const = 0;
    // Index of the selected item, -1 when nothing is selected.
    virtual int ItemIndex() const = 0;
    // An index outside the items leaves nothing selected (-1).
    virtual void setItemIndex(int index) = 0;

    // Removes every item; nothing is selected afterwards.
    virtual void clear() = 0;
    // Replaces every item by `items`, in that order; nothing is selected afterwards.
    virtual void setItems(const QStringList &items) = 0;
    // Adds `item` at the end; the selection stays as it was (nothing stays nothing).
    virtual void append(const QString &item) = 0;

    // The selected item's text, or empty text when nothing is selected.
    QString Text() const;
};
