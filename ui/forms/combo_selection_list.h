#pragma once

#include "core/selection_list.h"

class TFlatComboBox;

// Lets the list builders fill a flat drop-down list. Changes made through it are the
// program's, so the list raises no OnChange for them.
class ComboSelectionList final : public SelectionList
{
public:
    explicit ComboSelectionList(TFlatComboBox &combo) : m_combo(combo) {}

    QStringList Items() const override;
    int ItemIndex() const override;
    void setItemIndex(int index) override;
    void clear() override;
    void setItems(const QStringList &items) override;
    void append(const QString &item) override;

private:
    TFlatComboBox &m_combo;
};
