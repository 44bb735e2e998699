// Table files: the input's first byte picks the field separator (";" mostly, as the program
// uses), the rest is the file. LoadTable must fill the Table exactly as a plain line-by-line
// reading would - the lines cut by TableFields::forEachLine, each line read with CountFields
// and SplitLine into text cells - report nothing for a readable file, and the queries must
// find what the Table holds.

#include "fuzz_check.h"

#include "core/cp1252.h"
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

namespace {

QString *tablePath = nullptr;

class CollectingReporter final : public TableLoadReporter
{
public:
    void reportError(TableLoadFault, const QString &fileName, int) override
    {
        messages.append(fileName);
    }
    QStringList messages;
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
