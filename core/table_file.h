#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

class Table;
class TableLoadReporter;

// The fields of one table line, a fixed number of texts.
using TCSVArray = QStringList;

// Fills `table` from the table file `fileName` (full path), fields separated by `separator`.
// The Table is first emptied to 2 x 2 empty cells. Then:
//  - no file of that name (a folder of that name, a dangling link): FileMissing with the file
//    name without its folder goes to `reporter`; the Table stays empty;
//  - a file that exists but cannot be read (no permission, a read error, not a regular file
//    such as a pipe or device, larger than 4 GiB): FileUnreadable likewise;
//  - otherwise the file's Windows-1252 bytes up to the first NUL are split into lines (CR LF,
//    LF or CR; a line end at the very end starts no further line). ColCount becomes the
//    header line's field count (at least 1), RowCount the number of lines, and each line's
//    fields fill its row; fields beyond the header's count are dropped. No lines: no
//    message, the Table stays empty;
//  - a file with more lines or header fields than an int counts, or more cells than memory
//    holds: FileUnreadable; the Table stays empty.
void LoadTable(const QString &fileName, Table &table, QChar separator, TableLoadReporter &reporter);

// A cell of a Table: its column and row, counted from 0.
struct TableCell
{
    int col = 0;
    int row = 0;

    friend bool operator==(const TableCell &, const TableCell &) = default;
};

// LoadTable, and then the start-up's check that a file that was read holds something usable
// and is whole. The Table is filled exactly as LoadTable fills it; besides, at most one of
// these goes to `reporter`, with the file name without its folder:
//  - FileEmpty: the file holds no line (no byte, or a NUL first);
//  - HeaderOnly: it holds one line, its header, and no data row;
//  - LastLineCut, with the last line's number (counted from 1): the file has three lines or
//    more and its last line has no line end and fewer fields (see CountFields) than the
//    line before it. A shorter line that ends with a line end is legal: its cells are empty.
// For LastLineCut the cell of the last line's last field is returned, where the Table holds
// it: its text is what the cut left of the cell, not a value the table gives.
std::optional<TableCell> loadCheckedTable(const QString &fileName, Table &table, QChar separator,
                                          TableLoadReporter &reporter);

// The line rules of LoadTable for one line of text (TableFields holds them for both):
// Field count of a line (see TableFields::count), at most the largest int.
int CountFields(const QString &line, QChar separator);

// The fields of a line as an array of exactly fieldCount texts (none when fieldCount < 1);
// positions that receive no field stay empty, fields beyond fieldCount are dropped.
TCSVArray SplitLine(const QString &line, int fieldCount, QChar separator);
