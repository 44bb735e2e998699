// What the list builders rely on of a selection list, stated once and run against both the
// in-memory list the core tests use and the drop-down list the main window fills, so the
// core tests' list behaves as the window's does.

#include "support/memory_selection_list.h"
#include "ui/controls/tflat_combo_box.h"
#include "ui/forms/combo_selection_list.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

struct MemoryListUnderTest
{
    SelectionList &list() { return m_list; }
    MemorySelectionList m_list;
};

struct ComboListUnderTest
{
    SelectionList &list() { return m_list; }
    TFlatComboBox m_combo;
    ComboSelectionList m_list{m_combo};
};

template <typename UnderTest> class SelectionListContract : public testing::Test
{
protected:
    UnderTest underTest;
    SelectionList &list = underTest.list();
};

using ListKinds = testing::Types<MemoryListUnderTest, ComboListUnderTest>;
TYPED_TEST_SUITE(SelectionListContract, ListKinds);

void expectList(const SelectionList &list, const QStringList &items, int itemIndex,
                const QString &text)
{
    EXPECT_EQ(list.Items(), items);
    EXPECT_EQ(list.ItemIndex(), itemIndex);
    EXPECT_EQ(list.Text(), text);
}

TYPED_TEST(SelectionListContract, StartsEmptyWithNothingSelected)
{
    expectList(this->list, {}, -1, QString());
}

TYPED_TEST(SelectionListContract, SetItemsKeepsTheGivenOrderAndRepeatsAndSelectsNothing)
{
    this->list.setItems({"b", "a", "b"});
    this->list.setItemIndex(1);
    this->list.setItems({"60", "100", "", "100"});
    expectList(this->list, {"60", "100", "", "100"}, -1, QString());
}

TYPED_TEST(SelectionListContract, AnIndexInsideSelectsOutsideSelectsNothing)
{
    this->list.setItems({"45", "55", "60"});
    // Each step starts from the previous one's selection.
    const struct
    {
        int index;
        int selected;
        const char *text;
    } steps[] = {
        {1, 1, "55"}, {3, -1, ""},  {2, 2, "60"},  {-1, -1, ""},
        {0, 0, "45"}, {-5, -1, ""}, {100, -1, ""},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(testing::Message() << "index " << step.index);
        this->list.setItemIndex(step.index);
        EXPECT_EQ(this->list.ItemIndex(), step.selected);
        EXPECT_EQ(this->list.Text(), QString::fromUtf8(step.text));
    }
}

TYPED_TEST(SelectionListContract, AppendAddsAtTheEndAndKeepsTheSelection)
{
    this->list.setItems({"36", "46"});
    this->list.setItemIndex(1);
    this->list.append(QStringLiteral("106"));
    this->list.append(QStringLiteral("36"));
    expectList(this->list, {"36", "46", "106", "36"}, 1, QStringLiteral("46"));
}

TYPED_TEST(SelectionListContract, ClearRemovesEveryItemAndTheSelection)
{
    this->list.setItems({"1.5", "0.8"});
    this->list.setItemIndex(0);
    this->list.clear();
    expectList(this->list, {}, -1, QString());
    this->list.append(QStringLiteral("2.0"));
    expectList(this->list, {"2.0"}, -1, QString());
}

TEST(ComboSelectionList, ChangesMadeThroughItRaiseNoChangeNotification)
{
    TFlatComboBox combo;
    ComboSelectionList list(combo);
    QSignalSpy changes(&combo, &TFlatComboBox::OnChange);
    list.setItems({"a", "b"});
    list.setItemIndex(1);
    list.append(QStringLiteral("c"));
    list.setItemIndex(2);
    list.clear();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(combo.count(), 0) << "the drop-down list itself holds what the list was told";
}

} // namespace
