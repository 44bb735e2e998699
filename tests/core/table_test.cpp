/*
 * Pins down how a Table stores its cells: its size at the start and after resizing, reads and
 * writes inside and outside its bounds, and the Windows-1252 bytes behind each text. Cells are
 * addressed column first, then row, both from zero. Bad indexes and counts are expected to be
 * absorbed quietly: reads give empty text, writes change nothing and counts are raised to one.
 */
#include "core/table.h"

#include "support/table_fixtures.h"

#include <gtest/gtest.h>

namespace {

// Walks the size the table itself reports, so callers check ColCount and RowCount separately; a
// table of the wrong size could pass here.
void expectAllCellsEmpty(const Table &table)
{
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int col = 0; col < table.ColCount(); ++col)
            EXPECT_TRUE(table.Cells(col, row).isEmpty()) << "cell [" << col << ", " << row << "]";
    }
}

TEST(TableStore, NewTableIsTwoByTwoEmptyCells)
{
    const Table table(QStringLiteral("grdDeltaL"));
    EXPECT_EQ(table.Name(), QStringLiteral("grdDeltaL"));
    EXPECT_EQ(table.ColCount(), 2);
    EXPECT_EQ(table.RowCount(), 2);
    expectAllCellsEmpty(table);
}

TEST(TableStore, CountsBelowOneStoreOne)
{
    const int counts[] = {0, -1, -1000};
    for (int count : counts) {
        SCOPED_TRACE(testing::Message() << "set to " << count);
        Table table;
        table.setColCount(count);
        table.setRowCount(count);
        EXPECT_EQ(table.ColCount(), 1);
        EXPECT_EQ(table.RowCount(), 1);
    }
}

TEST(TableStore, CellsOutsideTheTableOrNeverWrittenAreEmpty)
{
    // The second line has two texts for three columns, so cell (2, 1) lies inside the table but
    // was never written.
    Table table = tableFromLines(QStringLiteral("t"),
                                 {QStringLiteral("L;ØD;100°C"), QStringLiteral("100;1.5")});
    ASSERT_EQ(table.ColCount(), 3);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Cells(2, 0), QStringLiteral("100°C"));
    EXPECT_EQ(table.Cells(1, 1), QStringLiteral("1.5"));
    EXPECT_TRUE(table.Cells(2, 1).isEmpty());
    // The pairs sit just past each edge: with 3 columns and 2 rows, column 3 and row 2 are the
    // first ones outside.
    const std::pair<int, int> outside[] = {{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {100, 100}};
    for (const auto &[col, row] : outside) {
        SCOPED_TRACE(testing::Message() << "cell [" << col << ", " << row << "]");
        EXPECT_TRUE(table.Cells(col, row).isEmpty());
        EXPECT_TRUE(table.cellBytes(col, row).isEmpty());
    }
}

TEST(TableStore, CellBytesAreWindows1252)
{
    const Table table = tableFromLines(QStringLiteral("t"), {QStringLiteral("ØD;55°")});
    // The literal is split because D is a hex digit: written in one piece, the escape would take
    // it in and no longer mean the single byte D8.
    EXPECT_EQ(table.cellBytes(0, 0), QByteArrayView("\xD8"
                                                    "D"));
    EXPECT_EQ(table.cellBytes(1, 0), QByteArrayView("55\xB0"));
}

TEST(TableStore, WritesReplaceCellsAndKeepTheOthers)
{
    Table table =
        tableFromLines(QStringLiteral("t"),
                       {QStringLiteral("a;b;c"), QStringLiteral("1;2;3"), QStringLiteral("4;5;6")});
    table.setCell(1, 1, QStringLiteral("x"));
    table.setCell(2, 2, QString());
    // Column 3 is one past the last. The write must be dropped rather than widen the table, which
    // the column count at the end confirms.
    table.setCell(3, 0, QStringLiteral("outside"));
    const QStringList expected[] = {{"a", "b", "c"}, {"1", "x", "3"}, {"4", "5", ""}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(table.Cells(col, row), expected[row][col])
                << "cell [" << col << ", " << row << "]";
        }
    }
    EXPECT_EQ(table.ColCount(), 3);
}

TEST(TableStore, ShrinkingDropsCellsAndGrowingAddsEmptyOnes)
{
    Table table =
        tableFromLines(QStringLiteral("t"), {QStringLiteral("a;b;c"), QStringLiteral("1;2;3")});
    // Shrinking to one cell leaves only "a". Growing back to 3 by 2 must then show fresh empty
    // cells, not old texts kept behind the smaller counts.
    table.setColCount(1);
    table.setRowCount(1);
    table.setColCount(3);
    table.setRowCount(2);
    EXPECT_EQ(table.Cells(0, 0), QStringLiteral("a"));
    EXPECT_TRUE(table.Cells(1, 0).isEmpty()) << "a dropped cell came back";
    EXPECT_TRUE(table.Cells(0, 1).isEmpty()) << "a dropped row came back";
}

TEST(TableStore, ClearReturnsToTheEmptyStateAndKeepsTheName)
{
    Table table =
        tableFromLines(QStringLiteral("grdDeltaK"),
                       {QStringLiteral("a;b;c"), QStringLiteral("1;2;3"), QStringLiteral("4;5;6")});
    table.clear();
    EXPECT_EQ(table.Name(), QStringLiteral("grdDeltaK"));
    EXPECT_EQ(table.ColCount(), 2);
    EXPECT_EQ(table.RowCount(), 2);
    expectAllCellsEmpty(table);
}

TEST(TableStore, CharactersOutsideWindows1252AreStoredAsQuestionMarks)
{
    Table table;
    // The euro sign has a place in Windows-1252 and comes back unchanged, while U+4E2D has none
    // and turns into one question mark.
    table.setRow(0, {QStringLiteral("a\u4E2Db"), QStringLiteral("€")});
    EXPECT_EQ(table.Cells(0, 0), QStringLiteral("a?b"));
    EXPECT_EQ(table.Cells(1, 0), QStringLiteral("€"));
}

} // namespace
