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
#include <optional>
#include <utility>
#include <vector>

namespace {

// Cell offsets are 32-bit, so a larger file cannot be held.
constexpr qint64 MaxTableFileSize = std::numeric_limits<quint32>::max() - 1;

void reportFileError(TableLoadReporter &reporter, TableLoadFault fault, const QString &fileName,
                     int line = 0)
{
    reporter.reportError(fault, QFileInfo(fileName).fileName(), line);
}

// How the lines of a file that was read end: what tells a file that was cut short.
struct FileLines
{
    qsizetype lines = 0;
    bool lastLineEnded = false;
    qsizetype lastLineFields = 0;     // see TableFields::count
    qsizetype lastLineSeparators = 0; // the index of its last field
    qsizetype fieldsBefore = 0;       // of the line before the last; 0 when there is none
};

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
// `lines` receives how the lines end. False when the file has more lines or header fields
// than a Table can count.
bool fillTable(Table &table, QByteArray bytes, char separator, FileLines &lines)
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
    lines.lines = totals.lines;
    lines.lastLineEnded = textEnd[-1] == '\r' || textEnd[-1] == '\n';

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
    // The last two lines, counted once the pass is done.
    std::pair<const char *, const char *> previous{nullptr, nullptr};
    std::pair<const char *, const char *> last{nullptr, nullptr};
    int row = 0;
    TableFields::forEachLine(text, textEnd, [&](const char *lineBegin, const char *lineEnd) {
        previous = std::exchange(last, {lineBegin, lineEnd});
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
    lines.lastLineFields = TableFields::count(last.first, last.second, separator);
    lines.lastLineSeparators = TableFields::occurrences(last.first, last.second, separator);
    if (previous.first)
        lines.fieldsBefore = TableFields::count(previous.first, previous.second, separator);
    return true;
}

// What the start-up reports of a file that was read: nothing usable in it, or a last line
// that ends without a line end and with fewer fields than the data row before it. A shorter
// row that ends properly is legal (its missing cells are empty); one that stops in the
// middle of the file's last line is what a copy or a download cut short leaves, and its last
// field is what the cut left of a cell: "0." of "0.242". That cell is returned when the Table
// holds it.
std::optional<TableCell> reportDamage(TableLoadReporter &reporter, const QString &fileName,
                                      const FileLines &lines, const Table &table)
{
    if (lines.lines == 0) {
        reportFileError(reporter, TableLoadFault::FileEmpty, fileName);
    } else if (lines.lines == 1) {
        reportFileError(reporter, TableLoadFault::HeaderOnly, fileName);
    } else if (lines.lines >= 3 && !lines.lastLineEnded &&
               lines.lastLineFields < lines.fieldsBefore) {
        const int row = static_cast<int>(lines.lines - 1);
        reportFileError(reporter, TableLoadFault::LastLineCut, fileName, row + 1);
        if (lines.lastLineSeparators < table.ColCount())
            return TableCell{static_cast<int>(lines.lastLineSeparators), row};
    }
    return std::nullopt;
}

// LoadTable's steps; how the file's lines end when it was read, nothing when it was missing
// or could not be read (which is reported).
std::optional<FileLines> loadTableFile(const QString &fileName, Table &table, QChar separator,
                                       TableLoadReporter &reporter)
{
    table.clear();

    const QFileInfo info(fileName);
    if (!info.exists() || info.isDir()) {
        reportFileError(reporter, TableLoadFault::FileMissing, fileName);
        return std::nullopt;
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
        return std::nullopt;
    }
    // A separator outside Windows-1252 matches no byte: every line is then one field.
    const std::optional<unsigned char> separatorByte = Cp1252::fromUnicode(separator.unicode());
    const char noSeparator = '\n'; // never inside a line
    FileLines lines;
    bool filled = false;
    try {
        filled = fillTable(table, std::move(bytes),
                           separatorByte ? static_cast<char>(*separatorByte) : noSeparator, lines);
    } catch (const std::bad_alloc &) {
        // A file within the size limit can still describe more cells than memory holds.
    }
    if (!filled) {
        table.clear();
        reportFileError(reporter, TableLoadFault::FileUnreadable, fileName);
        return std::nullopt;
    }
    return lines;
}

} // namespace

void LoadTable(const QString &fileName, Table &table, QChar separator, TableLoadReporter &reporter)
{
    loadTableFile(fileName, table, separator, reporter);
}

std::optional<TableCell> loadCheckedTable(const QString &fileName, Table &table, QChar separator,
                                          TableLoadReporter &reporter)
{
    const std::optional<FileLines> lines = loadTableFile(fileName, table, separator, reporter);
    return lines ? reportDamage(reporter, fileName, *lines, table) : std::nullopt;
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
