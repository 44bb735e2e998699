#include "core/table_file.h"

#include "core/cp1252.h"
#include "core/shared_read_file.h"
#include "core/table.h"
#include "core/table_fields.h"
#include "core/table_load_reporter.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace {

// Cell offsets are 32-bit, so a larger file cannot be held.
constexpr qint64 MaxTableFileSize = std::numeric_limits<quint32>::max() - 1;

void reportFileError(TableLoadReporter &reporter, TableLoadFault fault, const QString &fileName)
{
    reporter.reportError(fault, QFileInfo(fileName).fileName());
}

// Reads the whole file, into a buffer of its size when that is known; false when it cannot
// be opened or read, or is too large to be held.
bool readWholeFile(const QString &fileName, QByteArray &bytes)
{
    QFile file(fileName);
    if (!openForSharedReading(file))
        return false;
    // One byte more than the size, so the end of the file is seen in the same pass; files
    // that report no size (or grow meanwhile) are read on in chunks.
    constexpr qsizetype Chunk = 64 * 1024;
    bytes = QByteArray(static_cast<qsizetype>(std::min(file.size(), MaxTableFileSize)) + 1,
                       Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() > MaxTableFileSize)
                return false;
            bytes.resize(bytes.size() + Chunk);
        }
        const qint64 got = file.read(bytes.data() + done, bytes.size() - done);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        done += static_cast<qsizetype>(got);
    }
    bytes.truncate(done);
    return true;
}

// Fills the Table from the file's bytes by the rules of LoadTable, without copying them:
// one pass counts lines and separators so the storage is reserved once, a second pass
// records where each line's fields end; both cut the lines with TableFields::forEachLine.
// False when the file has more lines or header fields than a Table can count.
bool fillTable(Table &table, QByteArray bytes, char separator)
{
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        bytes.truncate(nul);
    const char *const text = bytes.constData();
    const quint32 size = static_cast<quint32>(bytes.size());
    if (size == 0)
        return true;

    const char *const textEnd = text + size;
    const TableFields::LineTotals totals = TableFields::totals(text, textEnd, separator);
    if (totals.lines > std::numeric_limits<int>::max())
        return false;

    if (totals.firstLineFields > std::numeric_limits<int>::max())
        return false; // more columns than a Table can count
    const int fieldCount = static_cast<int>(totals.firstLineFields);
    table.setColCount(std::max(fieldCount, 1));
    table.setRowCount(static_cast<int>(totals.lines));
    // The buffer changes owner, not place, so `text` stays valid.
    // Each line with cells stores its start and at most one end more than its separators;
    // lines ending right where they start (empty lines) store no offsets at all.
    table.adoptText(std::move(bytes), totals.separators + 2 * (totals.lines - totals.emptyLines),
                    totals.lines);

    // Fields beyond the header's count are not recorded (dropped).
    // Grown as lines need it: the header's count can be far beyond any line's.
    std::vector<quint32> fieldEnds;
    const auto offset = [text](const char *at) { return static_cast<quint32>(at - text); };
    int row = 0;
    TableFields::forEachLine(text, textEnd, [&](const char *lineBegin, const char *lineEnd) {
        // An empty line's one empty field stores nothing: no need to split it.
        if (lineBegin == lineEnd) {
            table.setRowFields(row++, offset(lineBegin), {});
            return;
        }
        TableFields::split(lineBegin, lineEnd, separator, fieldCount,
                           [&](int, const char *, const char *fieldEnd) {
                               fieldEnds.push_back(offset(fieldEnd));
                           });
        table.setRowFields(row++, offset(lineBegin), fieldEnds);
        fieldEnds.clear();
    });
    return true;
}

} // namespace

void LoadTable(const QString &fileName, Table &table, QChar separator, TableLoadReporter &reporter)
{
    table.clear();

    const QFileInfo info(fileName);
    if (!info.exists() || info.isDir()) {
        reportFileError(reporter, TableLoadFault::FileMissing, fileName);
        return;
    }
    // Only regular files are read: opening a pipe would wait for a writer, and a device
    // could deliver bytes without end.
    QByteArray bytes;
    bool read = false;
    try {
        read = info.isFile() && readWholeFile(fileName, bytes);
    } catch (const std::bad_alloc &) {
        // No memory for the file's bytes: it cannot be read.
    }
    if (!read) {
        reportFileError(reporter, TableLoadFault::FileUnreadable, fileName);
        return;
    }
    // A separator outside Windows-1252 matches no byte: every line is then one field.
    const std::optional<unsigned char> separatorByte = Cp1252::fromUnicode(separator.unicode());
    const char noSeparator = '\n'; // never inside a line
    bool filled = false;
    try {
        filled = fillTable(table, std::move(bytes),
                           separatorByte ? static_cast<char>(*separatorByte) : noSeparator);
    } catch (const std::bad_alloc &) {
        // A file within the size limit can still describe more cells than memory holds.
    }
    if (!filled) {
        table.clear();
        reportFileError(reporter, TableLoadFault::FileUnreadable, fileName);
    }
}

int CountFields(const QString &line, QChar separator)
{
    const qsizetype fields =
        TableFields::count(line.constData(), line.constData() + line.size(), separator);
    return static_cast<int>(std::min<qsizetype>(fields, std::numeric_limits<int>::max()));
}

TCSVArray SplitLine(const QString &line, int fieldCount, QChar separator)
{
    TCSVArray fields(std::max(fieldCount, 0));
    TableFields::split(line.constData(), line.constData() + line.size(), separator, fieldCount,
                       [&fields](int index, const QChar *fieldBegin, const QChar *fieldEnd) {
                           fields[index] = QString(fieldBegin, fieldEnd - fieldBegin);
                       });
    return fields;
}
