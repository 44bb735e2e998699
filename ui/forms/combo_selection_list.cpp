#include "ui/forms/combo_selection_list.h"

#include "ui/controls/tflat_combo_box.h"

QStringList ComboSelectionList::Items() const
{
    return m_combo.Items();
}

int ComboSelectionList::ItemIndex() const
{
    return m_combo.ItemIndex();
}

void ComboSelectionList::setItemIndex(int index)
{
    m_combo.setItemIndex(index);
}

void ComboSelectionList::clear()
{
    m_combo.setItems({});
}

void ComboSelectionList::setItems(const QStringList &items)
{
    m_combo.setItems(items);
}

void ComboSelectionList::append(const QString &item)
{
    // A drop-down list selects the first item added to it when empty; the list builders'
    // lists keep their selection, so that choice is taken back.
    const int selected = m_combo.ItemIndex();
    m_combo.addItem(item);
    if (m_combo.ItemIndex() != selected)
        m_combo.setItemIndex(selected);
}
