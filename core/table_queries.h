#pragma once

#include <QString>

class Table;

// Queries over a loaded Table. Texts are compared exactly and case-sensitively, as the
// table file's bytes; a text with a character outside Windows-1252 matches no cell. Every
// query scans the Table afresh.

// The first row, header included, that holds text A in one of its cells and text B in one
// of its cells (the same cell may hold both); -1 when there is none. An empty text equals
// an empty cell.
int FindRow(const QString &textA, const QString &textB, const Table &table);

// The first column whose header cell equals the text; -1 when there is none.
int FindColumn(const QString &text, const Table &table);

// Version and date from the last two header cells, each without its last three characters
// (a cell of three characters or fewer gives empty text). A Table of one column has no
// version; its date comes from its one header cell.
void GetTableInfo(const Table &table, QString &date, QString &version);
