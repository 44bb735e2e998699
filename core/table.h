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
// Cells are kept as Windows-1252 bytes in one buffer - for a loaded file, the file's own
// bytes, not copied - and located by one 32-bit end offset per stored cell plus one entry
// per row; a cell becomes a QString only when it is read. A row's fields lie one after the
// other, each followed by one separator byte; a row stores its cells up to its last
// non-empty one and the rest read as empty. So a table costs about its file size plus four
// bytes a cell, and lookups compare bytes without decoding.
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

    // The stored cells of one row, for scans over many cells.
    class RowView
    {
    public:
        // Cells from storedCells() up to ColCount - 1 are empty.
        int storedCells() const { return FCount; }
        QByteArrayView cell(int index) const
        {
            const quint32 start = index == 0 ? FStart : FEnds[index - 1] + 1;
            return QByteArrayView(FBytes + start, FEnds[index] - start);
        }

    private:
        friend class Table;
        const char *FBytes = nullptr;
        const quint32 *FEnds = nullptr;
        quint32 FStart = 0;
        int FCount = 0;
    };
    // The row's view, valid until the Table is next changed; `row` must lie inside the Table.
    RowView rowView(int row) const
    {
        const RowCells &cells = FRows[static_cast<std::size_t>(row)];
        RowView view;
        view.FBytes = FBytes.constData();
        view.FEnds = FCellEnds.data() + cells.firstCell;
        view.FStart = cells.start;
        view.FCount = static_cast<int>(cells.cellCount);
        return view;
    }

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

    // Filling from a file without copying it: the file's bytes become the Table's cell text
    // (every row is emptied), then each row is described by positions in that text.
    void adoptText(QByteArray text, qsizetype expectedCells);
    // Row `row` holds the fields of the line starting at `lineStart`: field 0 ends at
    // fieldEnds[0], field k starts one byte (its separator) after the end of field k - 1.
    // At most ColCount fields are taken. Positions must lie inside the adopted text.
    void setRowFields(int row, quint32 lineStart, std::span<const quint32> fieldEnds);

private:
    struct RowCells
    {
        quint32 start = 0;     // offset of the row's first field
        quint32 firstCell = 0; // index of its first end offset in FCellEnds
        quint32 cellCount = 0;
    };

    QString FName;
    int FColCount = 2;
    QByteArray FBytes;
    std::vector<quint32> FCellEnds;
    std::vector<RowCells> FRows = std::vector<RowCells>(2);
};
