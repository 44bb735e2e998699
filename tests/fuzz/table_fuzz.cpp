// Table files: the input's first byte picks the field separator (";" mostly, as the program
// uses), the rest is the file. LoadTable must fill the Table exactly as a plain line-by-line
// reading would - the lines cut by TableFields::forEachLine, each line read with CountFields
// and SplitLine into text cells - report nothing for a readable file, and the queries must
// find what the Table holds. The start-up's check (loadCheckedTable) must fill the same Table
// and report exactly what the plain reading says of the file: no line, the header alone, or a
// last line without line end shorter than the line before it, naming that line and its last
// cell. The calculation on the file as the nozzle-length table shows no number for a value it
// does not give, and a given one comes from a cell holding a number.

#include "fuzz_check.h"

#include "core/cp1252.h"
#include "core/expansion_calculation.h"
#include "core/functions_unt.h"
#include "core/main_tables.h"
#include "core/millimetre_format.h"
#include "core/table.h"
#include "core/table_fields.h"
#include "core/table_file.h"
#include "core/table_load_reporter.h"
#include "core/table_queries.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

QString *tablePath = nullptr;

class CollectingReporter final : public TableLoadReporter
{
public:
    void reportError(TableLoadFault fault, const QString &fileName, int line) override
    {
        messages.append(fileName);
        faults.append(fault);
        lines.append(line);
    }
    QStringList messages;
    QList<TableLoadFault> faults;
    QList<int> lines;
};

// The file's lines up to the first NUL, cut by the line rules the loader uses, as texts.
QStringList linesOf(QByteArrayView bytes)
{
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        bytes = bytes.first(nul);
    QStringList lines;
    TableFields::forEachLine(bytes.data(), bytes.data() + bytes.size(),
                             [&lines](const char *begin, const char *end) {
                                 lines.append(Cp1252::decode(QByteArrayView(begin, end)));
                             });
    return lines;
}

QChar separatorFor(uint8_t choice)
{
    switch (choice % 8) {
    case 5:
        return u',';
    case 6:
        return u'\t';
    case 7:
        return QChar(0x20AC); // the euro sign, byte 0x80 in Windows-1252
    default:
        return u';';
    }
}

// The content up to its first NUL, as the loader reads it.
QByteArrayView textOf(QByteArrayView bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul >= 0 ? bytes.first(nul) : bytes;
}

// loadCheckedTable against the plain reading of the same file (and `loaded`, LoadTable's Table).
void checkStartUpReport(QByteArrayView content, QChar separator, const QStringList &lines,
                        const Table &loaded)
{
    Table checked(QStringLiteral("grdDeltaL"));
    CollectingReporter reporter;
    const std::optional<TableCell> cut = loadCheckedTable(*tablePath, checked, separator, reporter);
    FUZZ_CHECK(checked.RowCount() == loaded.RowCount() && checked.ColCount() == loaded.ColCount(),
               QStringLiteral("checked %1 x %2, loaded %3 x %4")
                   .arg(checked.ColCount())
                   .arg(checked.RowCount())
                   .arg(loaded.ColCount())
                   .arg(loaded.RowCount()));
    for (int row = 0; row < loaded.RowCount(); ++row) {
        for (int col = 0; col < loaded.ColCount(); ++col)
            FUZZ_CHECK(checked.Cells(col, row) == loaded.Cells(col, row),
                       QStringLiteral("checked Cells[%1, %2] differs").arg(col).arg(row));
    }

    const QByteArrayView text = textOf(content);
    const bool lastLineEnded = !text.isEmpty() && (text.back() == '\r' || text.back() == '\n');
    const qsizetype count = lines.size();
    const bool cutShort =
        count >= 3 && !lastLineEnded &&
        CountFields(lines[count - 1], separator) < CountFields(lines[count - 2], separator);
    QList<TableLoadFault> expected;
    if (count == 0)
        expected = {TableLoadFault::FileEmpty};
    else if (count == 1)
        expected = {TableLoadFault::HeaderOnly};
    else if (cutShort)
        expected = {TableLoadFault::LastLineCut};
    FUZZ_CHECK(
        reporter.faults == expected,
        QStringLiteral("%1 reports for a file of %2 lines").arg(reporter.faults.size()).arg(count));
    if (cutShort)
        FUZZ_CHECK(reporter.lines.first() == count,
                   QStringLiteral("cut in line %1 of %2").arg(reporter.lines.first()).arg(count));

    // The cut cell: the last line's last field, where the Table holds it.
    const int lastField = cutShort ? static_cast<int>(lines.last().count(separator)) : -1;
    const bool cellHeld = cutShort && lastField < checked.ColCount();
    FUZZ_CHECK(cut.has_value() == cellHeld, QStringLiteral("cut cell %1").arg(cut.has_value()));
    if (cut && cellHeld)
        FUZZ_CHECK(cut->col == lastField && cut->row == count - 1,
                   QStringLiteral("cut cell [%1, %2]").arg(cut->col).arg(cut->row));

    // The file as the nozzle-length table, looked up by the texts of its last row and a
    // temperature header of its own.
    if (count == 0)
        return;
    MainTables tables;
    tables.grdDeltaL = checked;
    tables.deltaLCutCell = cut;
    const int lastRow = checked.RowCount() - 1;
    QString temperature;
    for (int col = 0; col < checked.ColCount() && temperature.isEmpty(); ++col) {
        if (const QString head = checked.Cells(col, 0); head.endsWith(QStringLiteral("°C")))
            temperature = head.chopped(2);
    }
    const ExpansionSelections selections{checked.Cells(0, lastRow), checked.Cells(1, lastRow),
                                         temperature, QString(), QString()};
    const ExpansionResults results = calculateExpansion(selections, tables, QStringLiteral(","));
    const bool expansionFound = !results.isMissing(LookedUpValue::Expansion);
    if (expansionFound) {
        const int row = FindRow(selections.nozzleLength, selections.gateDiameter, checked);
        const int col = FindColumn(temperature + QStringLiteral("°C"), checked);
        const bool cutCell = cut == TableCell{col, row};
        FUZZ_CHECK(row >= 0 && col >= 0 && isNumberText(checked.Cells(col, row)) && !cutCell,
                   QStringLiteral("ΔL taken from Cells[%1, %2] '%3'")
                       .arg(col)
                       .arg(row)
                       .arg(checked.Cells(col, row)));
    }
    const std::pair<bool, const QString *> shown[] = {
        {results.nozzleLengthGiven(), &results.nozzleLengthText},
        {results.expansionGiven(), &results.expansionText},
        {results.airGapGiven(), &results.airGapText},
        {results.coldNozzleLengthGiven(), &results.coldNozzleLengthText}};
    for (const auto &[given, text] : shown) {
        if (!given)
            FUZZ_CHECK(*text == noValueText(),
                       QStringLiteral("a result not given shows '%1'").arg(*text));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    tablePath = new QString(folder.filePath(QStringLiteral("DeltaL.tab")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QChar separator = separatorFor(data[0]);
    const QByteArrayView content(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    {
        QFile file(*tablePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(content.data(), content.size()) != content.size())
            std::abort();
    }

    Table table(QStringLiteral("grdDeltaL"));
    CollectingReporter reporter;
    LoadTable(*tablePath, table, separator, reporter);
    FUZZ_CHECK(reporter.messages.isEmpty(), reporter.messages.join(u'\n'));

    const QStringList lines = linesOf(content);
    checkStartUpReport(content, separator, lines, table);
    if (lines.isEmpty()) {
        FUZZ_CHECK(
            table.ColCount() == 2 && table.RowCount() == 2 && table.Cells(0, 0).isEmpty(),
            QStringLiteral("no lines, yet %1 x %2").arg(table.ColCount()).arg(table.RowCount()));
        return 0;
    }
    // An empty header line has no fields: the Table keeps one column, every row stays empty.
    const int headerFields = CountFields(lines.first(), separator);
    const int fieldCount = std::max(headerFields, 1);
    FUZZ_CHECK(
        table.ColCount() == fieldCount,
        QStringLiteral("ColCount %1, header has %2 fields").arg(table.ColCount()).arg(fieldCount));
    FUZZ_CHECK(
        table.RowCount() == lines.size(),
        QStringLiteral("RowCount %1, file has %2 lines").arg(table.RowCount()).arg(lines.size()));
    for (int row = 0; row < lines.size(); ++row) {
        const TCSVArray fields = SplitLine(lines[row], headerFields, separator);
        for (int col = 0; col < fieldCount; ++col) {
            const QString expected = col < fields.size() ? fields[col] : QString();
            FUZZ_CHECK(table.Cells(col, row) == expected,
                       QStringLiteral("Cells[%1, %2] = '%3', the line gives '%4'")
                           .arg(col)
                           .arg(row)
                           .arg(table.Cells(col, row), expected));
        }
        FUZZ_CHECK(table.Cells(fieldCount, row).isEmpty() && table.Cells(-1, row).isEmpty(),
                   QStringLiteral("a cell beside row %1").arg(row));
    }

    // The queries find the first place holding what the Table holds.
    const int lastRow = table.RowCount() - 1;
    const QString a = table.Cells(0, lastRow);
    const QString b = table.Cells(table.ColCount() - 1, lastRow);
    const int row = FindRow(a, b, table);
    FUZZ_CHECK(
        row >= 0 && row <= lastRow,
        QStringLiteral("FindRow('%1', '%2') = %3 of %4 rows").arg(a, b).arg(row).arg(lastRow + 1));
    for (int col = 0; col < table.ColCount(); ++col) {
        const int found = FindColumn(table.Cells(col, 0), table);
        FUZZ_CHECK(found >= 0 && found <= col && table.Cells(found, 0) == table.Cells(col, 0),
                   QStringLiteral("FindColumn('%1') = %2, header cell %3")
                       .arg(table.Cells(col, 0))
                       .arg(found)
                       .arg(col));
    }
    QString date;
    QString version;
    GetTableInfo(table, date, version);
    const QString lastHeader = table.Cells(table.ColCount() - 1, 0);
    const QString expectedDate = lastHeader.size() > 3 ? lastHeader.chopped(3) : QString();
    FUZZ_CHECK(date == expectedDate, QStringLiteral("date '%1' from '%2'").arg(date, lastHeader));
    if (table.ColCount() == 1)
        FUZZ_CHECK(version.isEmpty(), version);
    return 0;
}
