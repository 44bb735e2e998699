#include "memory_selection_list.h"

MemorySelectionList::MemorySelectionList(const QStringList &items, int selected) : m_items(items)
{
    setItemIndex(selected);
}

void MemorySelectionList::setItemIndex(int index)
{
    m_itemIndex = index >= 0 && index < m_items.size() ? index : -1;
}

void MemorySelectionList::clear()
{
    m_items.clear();
    m_itemIndex = -1;
}

void MemorySelectionList::setItems(const QStringList &items)
{
    m_items = items;
    m_itemIndex = -1;
}

void MemorySelectionList::append(const QString &item)
{
    m_items.append(item);
}
