#include "core/selection_list.h"

QString SelectionList::Text() const
{
    const int index = ItemIndex();
    const QStringList items = Items();
    return index >= 0 && index < items.size() ? items.at(index) : QString();
}
