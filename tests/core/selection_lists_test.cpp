/*
 * Checks how the selection lists are filled from a table: which cells become items, in what order,
 * which repeats are dropped and which item is selected. The tests build small tables in memory
 * from lines of text, run a filler on a list and compare the outcome with expectList or directly.
 * The four lists made from a column share one parameterised test, in which buildList picks the
 * filler by name. The temperature list is made from header cells and has its own test.
 */
#include "core/selection_lists.h"
#include "core/table.h"

#include "support/case_name.h"
#include "support/memory_selection_list.h"
#include "support/scoped_locale.h"
#include "support/table_fixtures.h"

#include <gtest/gtest.h>

namespace {

// A Table whose header is `header` and whose data rows hold `cells` in that column.
Table columnTable(const QString &header, const QStringList &cells)
{
    // The wanted column is the second one. The first holds "x" in every row, so a filler that
    // reads the wrong column lists "x" and fails. The data rows are shorter than the header, with
    // two cells against four.
    QStringList lines = {QStringLiteral("x;") + header + QStringLiteral(";1.0abc;01.01.2004xyz")};
    for (const QString &cell : cells)
        lines.append(QStringLiteral("x;") + cell);
    return tableFromLines(QStringLiteral("t"), lines);
}

// An `itemIndex` of -1 stands for no selection, and the list's text must then be empty.
void expectList(const SelectionList &list, const QStringList &items, int itemIndex)
{
    EXPECT_EQ(list.Items(), items);
    EXPECT_EQ(list.ItemIndex(), itemIndex);
    EXPECT_EQ(list.Text(), itemIndex >= 0 ? items.at(itemIndex) : QString());
}

// A list that already holds something, to see that builders replace it.
MemorySelectionList staleList()
{
    // The old item is also selected, so a filler that clears the items but leaves the index shows
    // up in the cases that expect -1.
    return MemorySelectionList({QStringLiteral("stale")}, 0);
}

TEST(FillTemperatures, HeaderCellsWithDegreesCelsiusInHeaderOrder)
{
    struct Case
    {
        const char *name;
        QString header;
        QStringList items;
        int itemIndex;
    };
    // A header cell counts if "°C" stands anywhere in it, and it then loses its last two
    // characters whatever they are: "60°C" gives "60", but "a°Cb" gives "a°". Nothing is sorted
    // and repeats stay, unlike in the column lists.
    const Case cases[] = {
        {"in_header_order", "L;ØD;60°C;100°C;150°C;1.0abc;12.05.2004xyz", {"60", "100", "150"}, 0},
        {"repeats_kept", "100°C;L;100°C", {"100", "100"}, 0},
        {"degree_alone_gives_empty_item", "°C;L", {""}, 0},
        {"contains_anywhere", "L;a°Cb", {"a°"}, 0},
        {"none", "L;ØD;100°F", {}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemorySelectionList list = staleList();
        FillTemperatures(list, tableFromLines(QStringLiteral("grdDeltaL"), {c.header, "1;2"}));
        expectList(list, c.items, c.itemIndex);
    }
    // A table without any rows must also clear the old item.
    MemorySelectionList list = staleList();
    FillTemperatures(list, Table());
    expectList(list, {}, -1);
}

// `cells` is the column from top to bottom and `items` the list expected from it. `itemIndex`
// counts in the sorted items, not in the cells: for "60°", "45°", "55°" the default "55" has index
// 1.
struct TextListCase
{
    const char *name;
    QStringList cells;
    QStringList items;
    int itemIndex;
};

class TextOrderedLists : public testing::TestWithParam<std::tuple<const char *, TextListCase>>
{
protected:
    ScopedDefaultLocale german{germanLocale()};
};

// Builds the named list from a column of the given cells.
void buildList(const std::string &which, MemorySelectionList &list, const QStringList &cells)
{
    // Each header must be the exact text its filler looks for; with another one the list would
    // stay empty.
    const QLocale locale = germanLocale();
    if (which == "GateDiameters")
        FillGateDiameters(list, columnTable(QStringLiteral("ØD"), cells), locale);
    else if (which == "TipAngles")
        FillTipAngles(list, columnTable(QStringLiteral("PA°"), cells), locale);
    else if (which == "ManifoldHeights")
        FillManifoldHeights(list, columnTable(QStringLiteral("Verteilerhoehe"), cells), locale);
    else if (which == "NozzleLengths")
        FillNozzleLengths(list, columnTable(QStringLiteral("L"), cells), locale);
    else
        FAIL() << "unknown list " << which;
}

// Gate diameters, tip angles and manifold heights sort as text, so "10" comes before "9". Nozzle
// lengths put whole numbers first by value and the rest after them as text: "62.5", "9", "", "10",
// "abc" gives "9", "10", "", "62.5", "abc". A repeat is a text that differs at most in case, and
// the first one stays. Tip angles lose their last character, so a plain "55" becomes "5" and is
// not the default.
TEST_P(TextOrderedLists, OrderDropRepeatsAndSelectTheDefault)
{
    const auto &[which, c] = GetParam();
    MemorySelectionList list = staleList();
    buildList(which, list, c.cells);
    expectList(list, c.items, c.itemIndex);
}

// One case a line: name, the column's cells, the items and the selected index.
// clang-format off
INSTANTIATE_TEST_SUITE_P(GateDiameters, TextOrderedLists, testing::Combine(testing::Values("GateDiameters"), testing::Values(
    TextListCase{"text_order_without_repeats", {"1.5", "0.8", "1.2", "0.8"}, {"0.8", "1.2", "1.5"}, 0},
    TextListCase{"digits_compared_one_by_one", {"9", "10", "1.5"}, {"1.5", "10", "9"}, 0},
    TextListCase{"empty_cell_first_and_selected", {"1.5", "", "0.8"}, {"", "0.8", "1.5"}, 0},
    TextListCase{"repeats_ignoring_case_first_kept", {"b", "a", "B", "A"}, {"a", "b"}, 0},
    TextListCase{"only_case_makes_a_repeat", {"1\u00AD5", "15", "1\u00AD5", "X", "x"}, {"15", "1\u00AD5", "X"}, 0},
    TextListCase{"header_only", {}, {}, -1})),
    CaseName());
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(TipAngles, TextOrderedLists, testing::Combine(testing::Values("TipAngles"), testing::Values(
    TextListCase{"default_55", {"60°", "45°", "55°"}, {"45", "55", "60"}, 1},
    TextListCase{"no_55_selects_nothing", {"45°", "60°"}, {"45", "60"}, -1},
    TextListCase{"last_character_dropped_whatever", {"55", "45°"}, {"45", "5"}, -1},
    TextListCase{"empty_cell_stays_empty", {"", "55°"}, {"", "55"}, 1},
    // Differs from "55" by a soft hyphen, which the collator passes over.
    TextListCase{"soft_hyphen_is_no_repeat", {"5\u00AD5°", "55°"}, {"55", "5\u00AD5"}, 0})),
    CaseName());
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(ManifoldHeights, TextOrderedLists, testing::Combine(testing::Values("ManifoldHeights"), testing::Values(
    TextListCase{"text_order_default_36", {"46", "36", "106"}, {"106", "36", "46"}, 1},
    TextListCase{"no_36_selects_nothing", {"46", "106"}, {"106", "46"}, -1},
    TextListCase{"repeats_dropped", {"36", "36", "46"}, {"36", "46"}, 0},
    // "³6" differs from "36" in more than case: both stay, and the
    // default is the real "36" wherever "³6" stands.
    TextListCase{"superscript_digit_is_no_repeat", {"³6", "46", "36"}, {"36", "³6", "46"}, 0})),
    CaseName());
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(NozzleLengths, TextOrderedLists, testing::Combine(testing::Values("NozzleLengths"), testing::Values(
    TextListCase{"by_value_without_repeats", {"100", "50", "150", "100"}, {"50", "100", "150"}, 0},
    TextListCase{"non_integers_after_integers", {"62.5", "9", "", "10", "abc", "ABC"}, {"9", "10", "", "62.5", "abc"}, 0},
    TextListCase{"equal_value_different_text_both_kept", {"050", "50"}, {"050", "50"}, 0},
    TextListCase{"superscript_digit_is_no_repeat", {"³6", "36"}, {"36", "³6"}, 0})),
    CaseName());
// clang-format on

TEST(ColumnLists, MissingColumnLeavesTheListEmptyWithNothingSelected)
{
    const QLocale locale = germanLocale();
    // Has rows but none of the wanted headers, whereas Table() has no rows at all; each kind is
    // tried on two fillers.
    const Table noColumns = tableFromLines(QStringLiteral("t"), {"a;b", "1;2"});
    MemorySelectionList gate = staleList();
    MemorySelectionList length = staleList();
    MemorySelectionList angle = staleList();
    MemorySelectionList height = staleList();
    FillGateDiameters(gate, noColumns, locale);
    FillNozzleLengths(length, noColumns, locale);
    FillTipAngles(angle, Table(), locale);
    FillManifoldHeights(height, Table(), locale);
    for (const MemorySelectionList *list : {&gate, &length, &angle, &height})
        expectList(*list, {}, -1);
}

TEST(ColumnLists, ColumnsAreFoundByExactHeaderAndDataRowsOnly)
{
    const QLocale locale = germanLocale();
    // The header row also holds "36" and "55°" in other columns; they must not be listed.
    const Table table = tableFromLines(
        QStringLiteral("t"), {"36;Verteilerhoehe;verteilerhoehe;55°;PA°", "x;46;99;x;60°"});
    MemorySelectionList height;
    MemorySelectionList angle;
    FillManifoldHeights(height, table, locale);
    FillTipAngles(angle, table, locale);
    // The 99 below "verteilerhoehe" is left out because the header differs in case. A listed "36"
    // would also have been selected, so -1 confirms that the header row was skipped.
    expectList(height, {"46"}, -1);
    expectList(angle, {"60"}, -1);
}

TEST(ColumnLists, TextOrderFollowsTheGivenLocale)
{
    // German collation puts "ä" beside "a"; Swedish sorts it after "z".
    const QStringList cells = {"z", "ä", "a"};
    MemorySelectionList german;
    MemorySelectionList swedish;
    // Both lists get the same cells and differ only in the locale passed in, so the different
    // orders can come from nothing else.
    FillGateDiameters(german, columnTable(QStringLiteral("ØD"), cells), germanLocale());
    FillGateDiameters(swedish, columnTable(QStringLiteral("ØD"), cells),
                      QLocale(QLocale::Swedish, QLocale::Sweden));
    EXPECT_EQ(german.Items(), (QStringList{"a", "ä", "z"}));
    EXPECT_EQ(swedish.Items(), (QStringList{"a", "z", "ä"}));
}

} // namespace
