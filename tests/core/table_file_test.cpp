#include "core/table.h"
#include "core/table_fields.h"
#include "core/table_file.h"

#include "support/case_name.h"
#include "support/recording_reporter.h"
#include "support/table_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#if defined(Q_OS_UNIX)
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// ---- Lines: the line rules every reader of a table file shares ---------------------------

struct LinesCase
{
    QByteArray text;
    QList<QByteArray> lines;
};

TEST(TableFieldsForEachLine, EndsLinesAtCrLfLfOrCrAndStartsNoLineAfterTheLastEnd)
{
    const LinesCase cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\rb\r\nc", {"a", "b", "c"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"h;\n\n;x\n", {"h;", "", ";x"}},
        {"\r", {""}},
        {"a;b\n\r\n\r\r\n\n\r", {"a;b", "", "", "", "", ""}},
        {"\n\r;\r\n;;", {"", "", ";", ";;"}},
    };
    for (const LinesCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "text \"" << c.text.toStdString() << "\"");
        QList<QByteArray> lines;
        TableFields::forEachLine(c.text.cbegin(), c.text.cend(),
                                 [&lines](const char *begin, const char *end) {
                                     lines.append(QByteArray(begin, end - begin));
                                 });
        EXPECT_EQ(lines, c.lines);

        // The loader's counting pass sees the same lines as its reading pass.
        const TableFields::LineTotals totals =
            TableFields::totals(c.text.cbegin(), c.text.cend(), ';');
        EXPECT_EQ(totals.lines, c.lines.size());
        EXPECT_EQ(totals.emptyLines, c.lines.count(QByteArray()));
        EXPECT_EQ(totals.separators, c.text.count(';'));
    }
}

TEST(TableFieldsTotals, LineEndsUsedAsTheSeparatorSeparateNothing)
{
    for (const char separator : {'\r', '\n'}) {
        SCOPED_TRACE(int(separator));
        const QByteArray text = "a\rb\r\nc\n";
        const TableFields::LineTotals totals =
            TableFields::totals(text.cbegin(), text.cend(), separator);
        EXPECT_EQ(totals.lines, 3);
        EXPECT_EQ(totals.separators, 0);
        EXPECT_EQ(totals.firstLineFields, 1);
    }
}

// ---- CountFields and SplitLine ----------------------------------------------------------

struct CountCase
{
    QString line;
    int expected;
};

TEST(CountFields, CountsSeparatorsPlusATrailingField)
{
    const CountCase cases[] = {
        {QString(), 0},
        {QStringLiteral("L"), 1},
        {QStringLiteral("L;ØD"), 2},
        {QStringLiteral("L;ØD;"), 2},
        {QStringLiteral(";L"), 2},
        {QStringLiteral(";"), 1},
        {QStringLiteral("a;;b"), 3},
        {QStringLiteral(";;"), 2},
        {QStringLiteral(" "), 1},
        {QStringLiteral("L;ØD;100°C;1.0abc;12.05.2004xyz"), 5},
    };
    for (const CountCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "line \"" << c.line.toStdString() << "\"");
        EXPECT_EQ(CountFields(c.line, u';'), c.expected);
    }
}

#if defined(Q_OS_LINUX)
// A header line of 2^31 separators, the size of a 2 GiB table file: more fields than an int
// counts. The line is one small piece of separators mapped again and again into one range,
// so it costs address space, not memory; a piece of other bytes may end it.
class MappedLine
{
public:
    MappedLine(std::size_t separators, bool fieldAfter)
        : m_size(separators + (fieldAfter ? Piece : 0))
    {
        void *range = ::mmap(nullptr, m_size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (range == MAP_FAILED)
            return;
        m_begin = static_cast<char *>(range);
        m_valid =
            mapPieces(';', 0, separators) && (!fieldAfter || mapPieces('x', separators, Piece));
    }
    ~MappedLine()
    {
        if (m_begin)
            ::munmap(m_begin, m_size);
    }
    MappedLine(const MappedLine &) = delete;
    MappedLine &operator=(const MappedLine &) = delete;

    bool valid() const { return m_valid; }
    const char *begin() const { return m_begin; }
    const char *end() const { return m_begin + m_size; }

private:
    static constexpr std::size_t Piece = std::size_t(1) << 20;

    bool mapPieces(char byte, std::size_t from, std::size_t size)
    {
        const int file = ::memfd_create("table-line", 0);
        if (file < 0)
            return false;
        const std::vector<char> piece(Piece, byte);
        bool ok = ::pwrite(file, piece.data(), Piece, 0) == static_cast<ssize_t>(Piece);
        for (std::size_t at = from; ok && at < from + size; at += Piece)
            ok = ::mmap(m_begin + at, Piece, PROT_READ, MAP_SHARED | MAP_FIXED | MAP_POPULATE, file,
                        0) != MAP_FAILED;
        ::close(file);
        return ok;
    }

    char *m_begin = nullptr;
    std::size_t m_size = 0;
    bool m_valid = false;
};

TEST(TableFieldsCount, CountsMoreSeparatorsThanAnIntHolds)
{
    // 2^31 separators and a field after them: 2^31 + 1 fields, which an int cannot hold.
    const MappedLine line(std::size_t(1) << 31, true);
    ASSERT_TRUE(line.valid()) << "no address space for the line";
    EXPECT_EQ(TableFields::count(line.begin(), line.end(), ';'), (qsizetype(1) << 31) + 1);
}
#endif

struct SplitCase
{
    QString line;
    int fieldCount;
    QStringList expected;
};

TEST(SplitLine, GivesTheTextsBetweenSeparatorsInAnArrayOfTheAskedLength)
{
    const SplitCase cases[] = {
        {QStringLiteral("100;1.5;0.12"), 3, {"100", "1.5", "0.12"}},
        {QStringLiteral("100;;0.12"), 3, {"100", "", "0.12"}},
        {QStringLiteral("100"), 3, {"100", "", ""}},
        {QString(), 3, {"", "", ""}},
        {QStringLiteral("100;1.5;"), 3, {"100", "1.5", ""}},
        {QStringLiteral("1;2;3;4;5"), 3, {"1", "2", "3"}},
        {QStringLiteral(" a ; b "), 2, {" a ", " b "}},
        {QStringLiteral("a;b"), 0, {}},
        {QStringLiteral("a;b"), -2, {}},
        {QStringLiteral(";"), 1, {""}},
        {QStringLiteral("ØD;55°"), 2, {"ØD", "55°"}},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "line \"" << c.line.toStdString() << "\", count " << c.fieldCount);
        EXPECT_EQ(SplitLine(c.line, c.fieldCount, u';'), c.expected);
    }
}

TEST(TableSetRow, WritesAsManyCellsAsTheTableHasColumns)
{
    Table table;
    table.setColCount(3);
    table.setRowCount(2);
    table.setRow(1, {"1", "2", "3", "4"});
    table.setRow(0, {"a"});
    const QStringList expected[] = {{"a", "", ""}, {"1", "2", "3"}};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(table.Cells(col, row), expected[row][col])
                << "cell [" << col << ", " << row << "]";
    }
    EXPECT_EQ(table.ColCount(), 3);
}

// ---- LoadTable: file contents -----------------------------------------------------------

class TableFileTest : public testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    // Loads `bytes` written to DeltaL.tab into a Table that held other data before.
    Table load(const QByteArray &bytes)
    {
        EXPECT_TRUE(writeFileBytes(path(QStringLiteral("DeltaL.tab")), bytes));
        Table table = tableFromLines(QStringLiteral("grdDeltaL"),
                                     {QStringLiteral("old;old;old"), QStringLiteral("x;y;z")});
        LoadTable(path(QStringLiteral("DeltaL.tab")), table, u';', reporter);
        return table;
    }

    QTemporaryDir dir;
    RecordingReporter reporter;
};

void expectCells(const Table &table, const QList<QStringList> &rows)
{
    ASSERT_EQ(table.RowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        ASSERT_EQ(table.ColCount(), rows[row].size()) << "row " << row;
        for (int col = 0; col < table.ColCount(); ++col) {
            EXPECT_EQ(table.Cells(col, row), rows[row][col])
                << "cell [" << col << ", " << row << "]";
        }
    }
}

struct LoadCase
{
    const char *name;
    QByteArray bytes;
    QList<QStringList> rows; // every cell of the loaded Table, row by row
};

class LoadTableContents : public TableFileTest, public testing::WithParamInterface<LoadCase>
{
};

TEST_P(LoadTableContents, FillsEveryCell)
{
    const LoadCase &c = GetParam();
    const Table table = load(c.bytes);
    EXPECT_EQ(reporter.reports, QList<TableLoadReport>{});
    EXPECT_EQ(table.Name(), QStringLiteral("grdDeltaL"));
    expectCells(table, c.rows);
}

const QList<QStringList> kThreeLines = {
    {"L", "ØD", "100°C"}, {"100", "1.5", "0.12"}, {"150", "0.8", "0.2"}};

// One case a line; tableBytes spells Ø and ° as the Windows-1252 bytes 0xD8 and 0xB0.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LoadTableContents, testing::Values(
    LoadCase{"crlf", tableBytes("L;ØD;100°C\r\n100;1.5;0.12\r\n150;0.8;0.2\r\n"), kThreeLines},
    LoadCase{"lf", tableBytes("L;ØD;100°C\n100;1.5;0.12\n150;0.8;0.2\n"), kThreeLines},
    LoadCase{"cr", tableBytes("L;ØD;100°C\r100;1.5;0.12\r150;0.8;0.2\r"), kThreeLines},
    LoadCase{"mixed_and_no_final_end", tableBytes("L;ØD;100°C\r100;1.5;0.12\r\n150;0.8;0.2"), kThreeLines},
    LoadCase{"cr_cr_lf_is_two_line_ends", "a\r\r\nb", {{"a"}, {""}, {"b"}}},
    LoadCase{"lf_cr_is_two_line_ends", "a\n\rb\n", {{"a"}, {""}, {"b"}}},
    LoadCase{"blank_line_is_a_row_of_empty_cells", "h1;h2\n1;2\n\n3;4\n", {{"h1", "h2"}, {"1", "2"}, {"", ""}, {"3", "4"}}},
    LoadCase{"final_blank_line_is_a_row", "h1;h2\n1;2\n\n", {{"h1", "h2"}, {"1", "2"}, {"", ""}}},
    LoadCase{"trailing_empty_lines_of_every_end", "h1;h2\n1;2\r\n\r\r\n\n\r\n\r", {{"h1", "h2"}, {"1", "2"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}},
    LoadCase{"empty_lines_first_and_last_line_without_end", "a;b\n\r\n\r1;2", {{"a", "b"}, {"", ""}, {"", ""}, {"1", "2"}}},
    LoadCase{"header_only", tableBytes("L;ØD;100°C\r\n"), {{"L", "ØD", "100°C"}}},
    LoadCase{"fewer_fields_than_header", "a;b;c\n1\n4;5\n", {{"a", "b", "c"}, {"1", "", ""}, {"4", "5", ""}}},
    LoadCase{"more_fields_than_header_dropped", "a;b\n1;2;3;4\n;;;\n", {{"a", "b"}, {"1", "2"}, {"", ""}}},
    LoadCase{"header_ending_in_separator", "a;b;\n1;2;3\n", {{"a", "b"}, {"1", "2"}}},
    LoadCase{"header_separator_alone", ";\nx;y\n", {{""}, {"x"}}},
    LoadCase{"empty_header_line_gives_one_column", "\n1;2\n", {{""}, {""}}},
    LoadCase{"nul_ends_the_text", QByteArray("a;b\n1;2\0\n3;4\n", 12), {{"a", "b"}, {"1", "2"}}},
    LoadCase{"blanks_belong_to_fields", " a ; b \n\t1;2 \n", {{" a ", " b "}, {"\t1", "2 "}}},
    LoadCase{"byte_order_mark_is_part_of_the_first_field", "\xEF\xBB\xBFL;x\n", {{QStringLiteral("ï»¿L"), "x"}}},
    LoadCase{"undefined_code_page_bytes_kept", "\x81;\x8D;\x8F;\x90;\x9D;\x80\n", {{QStringLiteral("\u0081"), QStringLiteral("\u008D"), QStringLiteral("\u008F"), QStringLiteral("\u0090"), QStringLiteral("\u009D"), QStringLiteral("€")}}},
    LoadCase{"version_and_date_header", tableBytes("L;ØD;100°C;1.0abc;12.05.2004xyz"), {{"L", "ØD", "100°C", "1.0abc", "12.05.2004xyz"}}}),
    CaseName());
// clang-format on

struct EmptyCase
{
    const char *name;
    QByteArray bytes;
};

class LoadTableWithoutLines : public TableFileTest, public testing::WithParamInterface<EmptyCase>
{
};

TEST_P(LoadTableWithoutLines, LeavesTheTableEmptyWithoutAMessage)
{
    const Table table = load(GetParam().bytes);
    EXPECT_EQ(reporter.reports, QList<TableLoadReport>{});
    expectCells(table, {{"", ""}, {"", ""}});
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadTableWithoutLines,
                         testing::Values(EmptyCase{"empty_file", QByteArray()},
                                         EmptyCase{"nul_first", QByteArray("\0a;b\n", 5)}),
                         CaseName());

// ---- loadCheckedTable: files that hold nothing usable or were cut short ------------------

struct CheckedCase
{
    const char *name;
    QByteArray bytes;
    QList<TableLoadReport> reports;              // the file is always DeltaL.tab
    std::optional<TableCell> cut = std::nullopt; // the cell the last line was cut short in
};

class CheckedLoad : public TableFileTest, public testing::WithParamInterface<CheckedCase>
{
};

TEST_P(CheckedLoad, ReportsAFileWithoutValuesOrCutShortAndFillsTheTableAsLoadTableDoes)
{
    const CheckedCase &c = GetParam();
    const Table loaded = load(c.bytes);
    ASSERT_EQ(reporter.reports, QList<TableLoadReport>{}) << "LoadTable itself reports nothing";

    Table checked(QStringLiteral("grdDeltaL"));
    const std::optional<TableCell> cut =
        loadCheckedTable(path(QStringLiteral("DeltaL.tab")), checked, u';', reporter);
    EXPECT_EQ(reporter.reports, c.reports);
    ASSERT_EQ(cut.has_value(), c.cut.has_value());
    if (cut) {
        EXPECT_EQ(*cut, *c.cut) << "cut in [" << cut->col << ", " << cut->row << "]";
    }
    ASSERT_EQ(checked.RowCount(), loaded.RowCount());
    ASSERT_EQ(checked.ColCount(), loaded.ColCount());
    for (int row = 0; row < loaded.RowCount(); ++row) {
        for (int col = 0; col < loaded.ColCount(); ++col)
            EXPECT_EQ(checked.Cells(col, row), loaded.Cells(col, row))
                << "cell [" << col << ", " << row << "]";
    }
}

const QString kDeltaL = QStringLiteral("DeltaL.tab");

// One case a line: the file's bytes and what the start-up's check reports of them.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CheckedLoad, testing::Values(
    CheckedCase{"empty_file", QByteArray(), {{TableLoadFault::FileEmpty, kDeltaL}}},
    CheckedCase{"nul_first", QByteArray("\0L;x\n1;2\n", 9), {{TableLoadFault::FileEmpty, kDeltaL}}},
    CheckedCase{"header_only", tableBytes("L;ØD;100°C\r\n"), {{TableLoadFault::HeaderOnly, kDeltaL}}},
    CheckedCase{"header_only_without_line_end", tableBytes("L;ØD;10"), {{TableLoadFault::HeaderOnly, kDeltaL}}},
    CheckedCase{"last_line_cut_in_a_cell", tableBytes("L;ØD;100°C;200°C\r\n100;1.5;0.1;0.2\r\n150;0.8;0."), {{TableLoadFault::LastLineCut, kDeltaL, 3}}, TableCell{2, 2}},
    CheckedCase{"last_line_cut_after_a_separator", "h;a;b;c\n1;2;3;4\n5;6;7;8\n9;1;", {{TableLoadFault::LastLineCut, kDeltaL, 4}}, TableCell{2, 3}},
    CheckedCase{"last_line_cut_by_a_nul", QByteArray("h;a;b\n1;2;3\n4;5\0;6\n", 19), {{TableLoadFault::LastLineCut, kDeltaL, 3}}, TableCell{1, 2}},
    CheckedCase{"last_line_cut_beyond_the_header", "h;a\n1;2;3;4\n5;6;7", {{TableLoadFault::LastLineCut, kDeltaL, 3}}},
    CheckedCase{"whole_file", tableBytes("L;ØD;100°C\r\n100;1.5;0.12\r\n150;0.8;0.2\r\n"), {}},
    CheckedCase{"last_line_without_end_but_whole", tableBytes("L;ØD;100°C\r\n100;1.5;0.12\r\n150;0.8;0.2"), {}},
    CheckedCase{"shorter_last_line_with_its_line_end", "h;a;b\n1;2;3\n4;5\n", {}},
    CheckedCase{"shorter_last_line_with_cr_alone", "h;a;b\r1;2;3\r4;5\r", {}},
    CheckedCase{"shorter_line_in_the_middle", "h;a;b\n1;2;3\n4\n5;6;7", {}},
    CheckedCase{"longer_last_line_without_end", "h;a;b\n1\n2;3;4", {}},
    CheckedCase{"last_line_after_an_empty_line", "h;a;b\n1;2;3\n\n4", {}},
    CheckedCase{"one_data_row_without_end_compares_with_no_row", "h;a;b\n1", {}}),
    CaseName());
// clang-format on

// Every cell of `table` against `rows` (missing cells of a row read as empty), through
// Cells, cellBytes and the row views alike.
void expectSameCells(const Table &table, const QList<QStringList> &rows, int colCount)
{
    ASSERT_EQ(table.RowCount(), rows.size());
    ASSERT_EQ(table.ColCount(), colCount);
    for (int row = 0; row < rows.size(); ++row) {
        const Table::RowView view = table.rowView(row);
        ASSERT_LE(view.storedCells(), colCount) << "row " << row;
        for (int col = 0; col < colCount; ++col) {
            const QString expected = col < rows[row].size() ? rows[row][col] : QString();
            ASSERT_EQ(table.Cells(col, row), expected) << "cell [" << col << ", " << row << "]";
            const QByteArrayView viewed =
                col < view.storedCells() ? view.cell(col) : QByteArrayView();
            ASSERT_EQ(viewed, table.cellBytes(col, row)) << "cell [" << col << ", " << row << "]";
        }
    }
}

TEST_F(TableFileTest, ManyEmptyLinesAmongFilledOnesReadBackAndRowsCanBeRewritten)
{
    // Runs of empty lines (and lines of separators alone) between filled ones, with every
    // kind of line end; then rows rewritten, added beyond the stored ones and cut away.
    std::mt19937 random(12);
    const char *const lineEnds[] = {"\n", "\r\n", "\r"};
    QList<QStringList> rows = {{"L", "D", "T"}};
    QByteArray bytes = "L;D;T\n";
    for (int line = 1; line < 3000; ++line) {
        QStringList fields;
        switch (random() % 6) {
        case 0:
            fields = {QString::number(line), QStringLiteral("x")};
            bytes += QByteArray::number(line) + ";x";
            break;
        case 1:
            fields = {QString(), QString(), QString::number(line)};
            bytes += ";;" + QByteArray::number(line);
            break;
        case 2:
            bytes += ";;"; // separators alone: a row of empty cells
            break;
        default:
            break; // an empty line
        }
        rows.append(fields);
        // An LF right after a lone CR would join it into one line end.
        const char *end = lineEnds[random() % 3];
        if (bytes.endsWith('\r') && *end == '\n')
            end = lineEnds[1];
        bytes += end;
    }
    Table table = load(bytes);
    EXPECT_EQ(reporter.reports, QList<TableLoadReport>{});
    expectSameCells(table, rows, 3);

    struct Rewrite
    {
        int row;
        QStringList fields;
    };
    const int last = static_cast<int>(rows.size()) - 1;
    const Rewrite rewrites[] = {
        {0, {"first", "row", "again"}},     // more bytes than before, at the front
        {1, {}},                            // to no cells
        {2, {"", "", "z"}},                 // an empty or filled row gets cells
        {1500, {"middle", "", "", "more"}}, // surplus field dropped
        {1500, {"m"}},                      // rewritten twice, fewer cells
        {last, {"a", "b", "c"}},            // the last row
        {last - 1, {"", "", ""}},           // empty cells only
    };
    for (const Rewrite &w : rewrites) {
        SCOPED_TRACE(testing::Message() << "row " << w.row);
        table.setRow(w.row, w.fields);
        rows[w.row] = w.fields.mid(0, 3);
        expectSameCells(table, rows, 3);
    }

    // New rows beyond the stored ones read empty, and one of them written reads back.
    table.setRowCount(last + 6);
    rows.resize(last + 6);
    table.setRow(last + 4, {QStringLiteral("new")});
    rows[last + 4] = {QStringLiteral("new")};
    table.setCell(2, last + 2, QStringLiteral("c"));
    rows[last + 2] = {QString(), QString(), QStringLiteral("c")};
    expectSameCells(table, rows, 3);

    // Cut cells and rows stay gone when the counts grow again; the rest are kept.
    table.setColCount(1);
    table.setRowCount(1000);
    table.setColCount(3);
    table.setRowCount(last + 6);
    for (int row = 0; row < rows.size(); ++row)
        rows[row] = row < 1000 ? rows[row].mid(0, 1) : QStringList();
    expectSameCells(table, rows, 3);
    table.setRow(999, {QStringLiteral("p"), QStringLiteral("q")});
    rows[999] = {QStringLiteral("p"), QStringLiteral("q")};
    table.setRow(2000, {QStringLiteral("r")});
    rows[2000] = {QStringLiteral("r")};
    expectSameCells(table, rows, 3);
}

// ---- LoadTable: files that are missing or cannot be read --------------------------------

TEST_F(TableFileTest, MissingFileIsReportedWithItsNameAndLeavesTheTableEmpty)
{
    Table table = tableFromLines(QStringLiteral("grdDeltaPA"), {QStringLiteral("a;b;c")});
    LoadTable(path(QStringLiteral("DeltaPA.tab")), table, u';', reporter);
    EXPECT_EQ(reporter.reports, (QList<TableLoadReport>{
                                    {TableLoadFault::FileMissing, QStringLiteral("DeltaPA.tab")}}));
    expectCells(table, {{"", ""}, {"", ""}});
}

TEST_F(TableFileTest, FolderOrDanglingLinkOfThatNameCountsAsMissing)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("DeltaK.tab")));
    Table table;
    LoadTable(path(QStringLiteral("DeltaK.tab")), table, u';', reporter);
    QList<TableLoadReport> expected{{TableLoadFault::FileMissing, QStringLiteral("DeltaK.tab")}};
#if !defined(Q_OS_WIN)
    // (Windows makes a shortcut file of another name, not a link.)
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("DeltaL.tab"))));
    LoadTable(path(QStringLiteral("DeltaL.tab")), table, u';', reporter);
    expected.append({TableLoadFault::FileMissing, QStringLiteral("DeltaL.tab")});
#endif
    EXPECT_EQ(reporter.reports, expected);
    expectCells(table, {{"", ""}, {"", ""}});
}

TEST_F(TableFileTest, FileNameIsReportedAsItIsWithoutItsFolder)
{
    Table table;
    LoadTable(path(QStringLiteral("Delta%s%1 ü.tab")), table, u';', reporter);
    EXPECT_EQ(reporter.reports, (QList<TableLoadReport>{{TableLoadFault::FileMissing,
                                                         QStringLiteral("Delta%s%1 ü.tab")}}));
}

TEST_F(TableFileTest, UnreadableFilesAreReportedWithTheReadError)
{
    struct Unreadable
    {
        QString fileName;
        QString how;
    };
    QList<Unreadable> cases;

#if defined(Q_OS_WIN)
    // Another program holds the file open for writing: it may change while it is read.
    const QString written = path(QStringLiteral("DeltaL.tab"));
    ASSERT_TRUE(writeFileBytes(written, "a;b\n"));
    QFile writer(written);
    ASSERT_TRUE(writer.open(QIODevice::ReadWrite));
    cases.append({QStringLiteral("DeltaL.tab"), QStringLiteral("open for writing elsewhere")});
#else
    // A pipe exists but is not a file to read; opening it would wait for a writer.
    const QString pipe = path(QStringLiteral("DeltaL.tab"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    cases.append({QStringLiteral("DeltaL.tab"), QStringLiteral("pipe")});

    // A file whose reading fails with an I/O error.
    if (QFile::exists(QStringLiteral("/proc/self/mem"))) {
        ASSERT_TRUE(
            QFile::link(QStringLiteral("/proc/self/mem"), path(QStringLiteral("DeltaK.tab"))));
        cases.append({QStringLiteral("DeltaK.tab"), QStringLiteral("read error")});
    }

    // A file without read permission (root reads it anyway, so only where that blocks).
    const QString locked = path(QStringLiteral("DeltaPA.tab"));
    ASSERT_TRUE(writeFileBytes(locked, "a;b\n"));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    if (::access(QFile::encodeName(locked).constData(), R_OK) != 0)
        cases.append({QStringLiteral("DeltaPA.tab"), QStringLiteral("no permission")});
#endif

    for (const Unreadable &c : cases) {
        SCOPED_TRACE(c.how.toStdString());
        reporter.reports.clear();
        Table table = tableFromLines(QStringLiteral("t"), {QStringLiteral("a;b;c")});
        LoadTable(path(c.fileName), table, u';', reporter);
        EXPECT_EQ(reporter.reports,
                  (QList<TableLoadReport>{{TableLoadFault::FileUnreadable, c.fileName}}));
        expectCells(table, {{"", ""}, {"", ""}});
    }
#if !defined(Q_OS_WIN)
    EXPECT_GE(cases.size(), 2) << "neither an I/O error nor a permission check could be made";
#endif
}

#if defined(Q_OS_LINUX)
TEST_F(TableFileTest, FilesThatReportNoSizeAreReadToTheirEnd)
{
    // Files under /proc report a size of 0 but have content.
    if (!QFile::exists(QStringLiteral("/proc/self/status")))
        GTEST_SKIP() << "no /proc file system";
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/proc/self/status"), path(QStringLiteral("DeltaL.tab"))));
    Table table;
    LoadTable(path(QStringLiteral("DeltaL.tab")), table, u';', reporter);
    EXPECT_EQ(reporter.reports, QList<TableLoadReport>{});
    EXPECT_GT(table.RowCount(), 5);
    EXPECT_TRUE(table.Cells(0, 0).startsWith(QStringLiteral("Name:")))
        << table.Cells(0, 0).toStdString();
}
#endif

} // namespace
