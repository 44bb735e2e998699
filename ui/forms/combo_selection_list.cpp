#include "ui/forms/combo_selection_list.h"

#include "ui/kit/tflat_combo_box.h"

QStringList ComboSelectionList::Items() const
{
    return FCombo.Items();
}

int ComboSelectionList::ItemIndex() const
{
    return FCombo.ItemIndex();
}

void ComboSelectionList::setItemIndex(int index)
{
    FCombo.setItemIndex(index);
}

void ComboSelectionList::Clear()
{
    FCombo.setItems({});
}

void ComboSelectionList::setItems(const QStringList &items)
{
    FCombo.setItems(items);
}

void ComboSelectionList::Append(const QString &item)
{
    // A drop-down list selects the first item added to it when empty; the list builders'
    // lists keep their selection, so that choice is taken back.
    const int selected = FCombo.ItemIndex();
    FCombo.addItem(item);
    if (FCombo.ItemIndex() != selected)
        FCombo.setItemIndex(selected);
}
