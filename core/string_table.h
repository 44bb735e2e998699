#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

// A string table: text id -> text.
using StringTable = QHash<int, QString>;

// Result of reading a string table written in the text format below.
struct StringTableParse
{
    bool ok() const { return errorLine == 0 && errorFault.isEmpty(); }
    // The fault for developers: "line 3: id 7 is given twice", or the fault alone when it
    // has no line.
    QString errorText() const;

    StringTable table;  // complete only when ok()
    int errorLine = 0;  // 1-based line of the first fault; 0 when the fault has no line
    QString errorFault; // what is wrong with that line (or the whole text), without the line
};

// The string-table text format (UTF-8):
//   - one entry per line: `id=text`; the id is a decimal 32-bit integer (optional "-"), written
//     without blanks; the text runs verbatim from after the first "=" to the end of the line,
//     blanks included;
//   - escapes in the text: "\n" (line feed), "\t" (tab) and "\\" (backslash); any other
//     backslash is a fault;
//   - blank lines (core/blank_line.h: empty, or only spaces and tabs) and lines starting with
//     "#" are ignored; lines end in LF or CR LF;
//   - an id may appear only once.
// The first malformed line makes the whole table invalid.
StringTableParse parseStringTable(QStringView text);

// The same for raw file bytes, which must be valid UTF-8 (a byte-order mark is skipped).
StringTableParse parseStringTable(QByteArrayView utf8);
