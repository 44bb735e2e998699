#pragma once

#include "core/selection_list.h"

// A selection list held in memory, for tests of the list builders and the calculation.
class MemorySelectionList : public SelectionList
{
public:
    MemorySelectionList() = default;
    // A list holding `items` with `selected` chosen (-1: nothing).
    explicit MemorySelectionList(const QStringList &items, int selected = -1);

    QStringList Items() const override { return FItems; }
    int ItemIndex() const override { return FItemIndex; }
    void setItemIndex(int index) override;
    void Clear() override;
    void setItems(const QStringList &items) override;
    void Append(const QString &item) override;

private:
    QStringList FItems;
    int FItemIndex = -1;
};
