#pragma once

#include "core/selection_list.h"

// A selection list held in memory, for tests of the list builders and the calculation.
class MemorySelectionList : public SelectionList
{
public:
    MemorySelectionList() = default;
    // A list holding `items` with `selected` chosen (-1: nothing).
    explicit MemorySelectionList(const QStringList &items, int selected = -1);

    QStringList Items() const override { return m_items; }
    int ItemIndex() const override { return m_itemIndex; }
    void setItemIndex(int index) override;
    void clear() override;
    void setItems(const QStringList &items) override;
    void append(const QString &item) override;

private:
    QStringList m_items;
    int m_itemIndex = -1;
};
