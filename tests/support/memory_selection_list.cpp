#include "memory_selection_list.h"

MemorySelectionList::MemorySelectionList(const QStringList &items, int selected) : FItems(items)
{
    setItemIndex(selected);
}

void MemorySelectionList::setItemIndex(int index)
{
    FItemIndex = index >= 0 && index < FItems.size() ? index : -1;
}

void MemorySelectionList::Clear()
{
    FItems.clear();
    FItemIndex = -1;
}

void MemorySelectionList::setItems(const QStringList &items)
{
    FItems = items;
    FItemIndex = -1;
}

void MemorySelectionList::Append(const QString &item)
{
    FItems.append(item);
}
