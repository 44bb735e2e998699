/*
 * Checks the queries that read a Table: finding a row by two cell texts, finding a column by its
 * header text, and taking version and date out of the header row. Row searches run against one
 * fixture table, built anew for each case, while the other queries also use small tables of their
 * own. Row 0 is the header, yet it takes part in row searches too. A search without a hit is
 * expected to give -1.
 */
#include "core/table.h"
#include "core/table_queries.h"

#include "support/case_name.h"
#include "support/table_fixtures.h"

#include <gtest/gtest.h>

namespace {

// Rows count from the header, so the line starting with 150 is row 3. The header has six cells and
// the other lines fewer; the cells they lack read as empty, which the searches for empty text rely
// on. Moving a line shifts the expected row numbers below.
Table deltaL()
{
    return tableFromLines(QStringLiteral("grdDeltaL"),
                          {QStringLiteral("L;ØD;60°C;100°C;1.0abc;12.05.2004xyz"),
                           QStringLiteral("100;1.5;0.06;0.1"), QStringLiteral("100;0.8;0.07;0.11"),
                           QStringLiteral("150;1.5;0.09;0.15"), QStringLiteral("1.5;100;1;2"),
                           QStringLiteral(";;;"), QStringLiteral("55°;x")});
}

struct FindRowCase
{
    const char *name;
    QString a;
    QString b;
    int expected;
};

class FindRowQuery : public testing::TestWithParam<FindRowCase>
{
};

TEST_P(FindRowQuery, FindsTheFirstRowHoldingBothTexts)
{
    const FindRowCase &c = GetParam();
    EXPECT_EQ(FindRow(c.a, c.b, deltaL()), c.expected)
        << "A=\"" << c.a.toStdString() << "\" B=\"" << c.b.toStdString() << "\"";
}

// 100 with 1.5 fits rows 1 and 4, and the lower row wins. 150 and 0.8 both occur, but in rows 3
// and 2, so the pair gives -1. Empty text is already found in row 1, not first in the line of
// semicolons, because row 1 fills only four of the six columns.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindRowQuery,
    testing::Values(FindRowCase{"length_and_diameter", "100", "0.8", 2},
                    FindRowCase{"first_match_wins", "100", "1.5", 1},
                    FindRowCase{"texts_in_any_columns", "1.5", "150", 3},
                    FindRowCase{"header_row_matches", "L", "100°C", 0},
                    FindRowCase{"same_text_twice_finds_any_cell", "0.11", "0.11", 2},
                    FindRowCase{"missing_combination", "150", "0.8", -1},
                    FindRowCase{"one_text_missing", "100", "9.9", -1},
                    FindRowCase{"case_sensitive", "l", "ØD", -1},
                    FindRowCase{"no_trimming", " 100", "1.5", -1},
                    FindRowCase{"empty_text_matches_empty_cell", "", "", 1},
                    FindRowCase{"empty_and_text_in_short_row", "", "55°", 6},
                    FindRowCase{"degree_sign_compared_as_byte", "55°", "55°", 6},
                    FindRowCase{"text_outside_code_page_never_matches", "55\u4E2D", "55\u4E2D",
                                -1}),
    CaseName());

TEST(FindColumnQuery, MatchesHeaderCellsOnly)
{
    const Table table = deltaL();
    // Whole header cells are compared: 100 is a data cell and also the start of 100°C, yet it
    // gives -1. Empty text finds nothing here because all six header cells are filled.
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("L"), 0},      {QStringLiteral("ØD"), 1},
        {QStringLiteral("100°C"), 3},  {QStringLiteral("0.1"), -1},
        {QStringLiteral("100"), -1},   {QStringLiteral("°C"), -1},
        {QStringLiteral("100°c"), -1}, {QString(), -1},
        {QStringLiteral("l"), -1},
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "column \"" << text.toStdString() << "\"");
        EXPECT_EQ(FindColumn(text, table), expected);
    }
}

TEST(FindColumnQuery, EmptyHeaderCellMatchesEmptyText)
{
    const Table table = tableFromLines(QStringLiteral("t"), {QStringLiteral("a;;b")});
    EXPECT_EQ(FindColumn(QString(), table), 1);
    EXPECT_EQ(FindColumn(QString(), Table()), 0) << "an empty Table has empty header cells";
}

struct InfoCase
{
    const char *name;
    QStringList lines;
    QString date;
    QString version;
};

class TableInfo : public testing::TestWithParam<InfoCase>
{
};

TEST_P(TableInfo, DropsTheLastThreeCharactersOfTheLastTwoHeaderCells)
{
    const InfoCase &c = GetParam();
    const Table table = c.lines.isEmpty() ? Table() : tableFromLines(QStringLiteral("t"), c.lines);
    // Preset so that a case expecting empty text fails if GetTableInfo leaves its outputs
    // untouched.
    QString date = QStringLiteral("stale");
    QString version = QStringLiteral("stale");
    GetTableInfo(table, date, version);
    EXPECT_EQ(date, c.date);
    EXPECT_EQ(version, c.version);
}

// The date comes from the last column and the version from the one before it, so a table of one
// column has a date but no version.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableInfo,
    testing::Values(InfoCase{"version_and_date",
                             {"L;ØD;100°C;1.0abc;12.05.2004xyz", "1;2"},
                             "12.05.2004",
                             "1.0"},
                    InfoCase{"three_characters_or_fewer", {"L;ØD;abc;xy"}, "", ""},
                    InfoCase{"four_characters", {"L;ØD;1abc;2xyz"}, "2", "1"},
                    InfoCase{"empty_table", {}, "", ""},
                    InfoCase{"one_column", {"12.05.2004xyz", "1"}, "12.05.2004", ""}),
    CaseName());

} // namespace
