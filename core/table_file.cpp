#include "core/table_file.h"

#include "core/cp1252.h"
#include "core/table.h"
#include "core/table_fields.h"
#include "core/table_load_reporter.h"
#include "core/text_format.h"
#include "core/text_ids.h"
#include "core/text_resources.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Cell offsets are 32-bit, so a larger file cannot be held.
constexpr qint64 MaxTableFileSize = std::numeric_limits<quint32>::max();

void reportFileError(TableLoadReporter &reporter, int textId, const QString &fileName)
{
    reporter.reportError(formatMessage(LoadText(textId), {QFileInfo(fileName).fileName()}));
}

// Reads the whole file; false when it cannot be opened or read.
bool readWholeFile(const QString &fileName, QByteArray &bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > MaxTableFileSize)
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError && bytes.size() == file.size();
}

const char *lineEnd(const char *p, const char *end)
{
    while (p != end && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

// Fills the Table from the file's bytes by the rules of LoadTable; false when the file has
// more lines than a Table can count.
bool fillTable(Table &table, QByteArrayView bytes, char separator)
{
    const char *begin = bytes.data();
    const char *end = begin + bytes.size();
    if (const void *nul = std::memchr(begin, '\0', static_cast<std::size_t>(bytes.size())))
        end = static_cast<const char *>(nul);
    if (begin == end)
        return true;

    // Count lines and separators first, so the Table's storage is reserved once.
    qsizetype lines = 0;
    for (const char *p = begin; p != end;) {
        p = lineEnd(p, end);
        ++lines;
        if (p != end)
            p += (*p == '\r' && p + 1 != end && p[1] == '\n') ? 2 : 1;
    }
    if (lines > std::numeric_limits<int>::max())
        return false;
    const qsizetype separators = std::count(begin, end, separator);

    const char *headerEnd = lineEnd(begin, end);
    const int fieldCount = TableFields::count(begin, headerEnd, separator);
    table.setColCount(std::max(fieldCount, 1));
    table.setRowCount(static_cast<int>(lines));
    table.reserve(end - begin, separators + lines, lines);

    std::vector<QByteArrayView> fields(static_cast<std::size_t>(fieldCount));
    int row = 0;
    for (const char *p = begin; p != end; ++row) {
        const char *next = lineEnd(p, end);
        std::fill(fields.begin(), fields.end(), QByteArrayView());
        TableFields::split(p, next, separator, fieldCount,
                           [&fields](int index, const char *fieldBegin, const char *fieldEnd) {
                               fields[static_cast<std::size_t>(index)] =
                                   QByteArrayView(fieldBegin, fieldEnd);
                           });
        table.setRowBytes(row, fields);
        p = next;
        if (p != end)
            p += (*p == '\r' && p + 1 != end && p[1] == '\n') ? 2 : 1;
    }
    return true;
}

} // namespace

void LoadTable(const QString &fileName, Table &table, QChar separator, TableLoadReporter &reporter)
{
    table.clear();

    const QFileInfo info(fileName);
    if (!info.exists() || info.isDir()) {
        reportFileError(reporter, TextId::TableFileMissing, fileName);
        return;
    }
    // Only regular files are read: opening a pipe would wait for a writer, and a device
    // could deliver bytes without end.
    QByteArray bytes;
    if (!info.isFile() || !readWholeFile(fileName, bytes)) {
        reportFileError(reporter, TextId::TableFileUnreadable, fileName);
        return;
    }
    // A separator outside Windows-1252 matches no byte: every line is then one field.
    const std::optional<unsigned char> separatorByte = Cp1252::fromUnicode(separator.unicode());
    const char noSeparator = '\n'; // never inside a line
    if (!fillTable(table, bytes, separatorByte ? static_cast<char>(*separatorByte) : noSeparator)) {
        table.clear();
        reportFileError(reporter, TextId::TableFileUnreadable, fileName);
    }
}

int CountFields(const QString &line, QChar separator)
{
    return TableFields::count(line.constData(), line.constData() + line.size(), separator);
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

void SetTableRow(Table &table, const TCSVArray &fields, int row)
{
    table.setRow(row, fields);
}
