#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// One loaded table file: a rectangle of text cells, ColCount columns by RowCount rows
// counted from 0, row 0 the header. A new or cleared Table is 2 x 2 empty cells.
//
// Cells are kept as the file's Windows-1252 bytes, back to back in one buffer, with one
// 32-bit end offset per stored cell and one entry per row; a cell becomes a QString only
// when it is read. A row stores its cells up to its last non-empty one; the rest read as
// empty. So a table costs about its file size plus four bytes a cell, and lookups compare
// bytes without decoding.
class Table
{
public:
    Table() = default;
    explicit Table(QString name);

    const QString &Name() const { return FName; }
    void setName(const QString &name) { FName = name; }

    int ColCount() const { return FColCount; }
    // A value below 1 stores 1. Cells beyond a smaller count are dropped.
    void setColCount(int count);
    int RowCount() const { return static_cast<int>(FRows.size()); }
    // A value below 1 stores 1. Rows beyond a smaller count are dropped; new rows are empty.
    void setRowCount(int count);

    // The cell text; empty for a cell never written and for a position outside the Table.
    QString Cells(int col, int row) const;
    // The cell's Windows-1252 bytes, valid until the Table is next changed.
    QByteArrayView CellBytes(int col, int row) const;

    // Writes the cells of one row from Windows-1252 bytes: cell c receives fields[c] for c
    // below ColCount, or empty text when there are fewer fields; surplus fields are dropped.
    // Rows are meant to be written once: rewriting a row leaves its old bytes unused until
    // the Table is cleared. A row outside the Table is ignored.
    void setRowBytes(int row, std::span<const QByteArrayView> fields);
    // The same for texts; a character outside Windows-1252 is stored as "?".
    void setRow(int row, const QStringList &fields);
    void setCell(int col, int row, const QString &text);

    // Back to the empty state: 2 x 2 empty cells (the name stays).
    void clear();

    // Room for a table of about this many bytes, cells and rows, so loading grows nothing.
    void reserve(qsizetype bytes, qsizetype cells, qsizetype rows);
    // Gives back memory reserved beyond what the cells use.
    void squeeze();

private:
    struct RowCells
    {
        quint32 firstCell = 0;
        quint32 cellCount = 0;
    };

    qsizetype cellStart(quint32 cell) const { return cell == 0 ? 0 : FCellEnds[cell - 1]; }

    QString FName;
    int FColCount = 2;
    QByteArray FBytes;
    std::vector<quint32> FCellEnds;
    std::vector<RowCells> FRows = std::vector<RowCells>(2);
};
