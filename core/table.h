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
// bytes, not copied - and located by 32-bit offsets; a cell becomes a QString only when it
// is read. A row's fields lie one after the other, each followed by one separator byte; a
// row stores its cells up to its last non-empty one and the rest read as empty. The offsets
// of all rows lie in one array, row after row: for a row with cells, its start followed by
// the end of each cell; for a row without cells, nothing. Each row keeps only the index of
// its first offset there, and its cell count follows from the next row's index. So a table
// costs about its file size plus four bytes a row, a row with cells four more, and four
// bytes a cell; lookups compare bytes without decoding.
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
    int RowCount() const { return FRowCount; }
    // A value below 1 stores 1. Rows beyond a smaller count are dropped; new rows are empty.
    void setRowCount(int count);

    // The cell text; empty for a cell never written and for a position outside the Table.
    QString Cells(int col, int row) const;
    // The cell's Windows-1252 bytes, valid until the Table is next changed.
    QByteArrayView cellBytes(int col, int row) const;

    // The stored cells of one row, for scans over many cells.
    class RowView
    {
    public:
        // Cells from storedCells() up to ColCount - 1 are empty.
        int storedCells() const { return m_count; }
        QByteArrayView cell(int index) const
        {
            const quint32 start = index == 0 ? m_start : m_ends[index - 1] + 1;
            return QByteArrayView(m_bytes + start, m_ends[index] - start);
        }

    private:
        friend class Table;
        const char *m_bytes = nullptr;
        const quint32 *m_ends = nullptr;
        quint32 m_start = 0;
        int m_count = 0;
    };
    // The row's view, valid until the Table is next changed; `row` must lie inside the Table.
    RowView rowView(int row) const
    {
        RowView view;
        const auto index = static_cast<std::size_t>(row);
        if (index >= laidOutRows())
            return view; // a row past the last one written has no cells
        const quint32 first = FRowFirst[index];
        const quint32 next = FRowFirst[index + 1];
        if (next == first)
            return view;
        view.m_bytes = FBytes.constData();
        view.m_start = FOffsets[first];
        view.m_ends = FOffsets.data() + first + 1;
        view.m_count = static_cast<int>(next - first - 1);
        return view;
    }

    // Writes the cells of one row from Windows-1252 bytes: cell c receives fields[c] for c
    // below ColCount, or empty text when there are fewer fields; surplus fields are dropped.
    // Rows are meant to be written once: rewriting a row leaves its old bytes unused until
    // the Table is cleared, and lays every row's offsets out again (the row-by-row writes of
    // small tables, never a file's loading). A row outside the Table is ignored.
    void setRowBytes(int row, std::span<const QByteArrayView> fields);
    // The same for texts; a character outside Windows-1252 is stored as "?".
    void setRow(int row, const QStringList &fields);
    void setCell(int col, int row, const QString &text);

    // Back to the empty state: 2 x 2 empty cells (the name stays).
    void clear();

    // Filling from a file without copying it: the file's bytes become the Table's cell text
    // (every row is emptied), then each row is described by positions in that text.
    // `expectedOffsets` and `expectedRows` reserve the storage the rows will take: for each
    // row with cells, one offset more than its cells.
    void adoptText(QByteArray text, qsizetype expectedOffsets, qsizetype expectedRows);
    // Row `row` holds the fields of the line starting at `lineStart`: field 0 ends at
    // fieldEnds[0], field k starts one byte (its separator) after the end of field k - 1.
    // At most ColCount fields are taken. Positions must lie inside the adopted text.
    void setRowFields(int row, quint32 lineStart, std::span<const quint32> fieldEnds);

private:
    // Rows below this have their place in FOffsets; rows from it on were never written since
    // the Table was last emptied and have no cells. Writing rows in order appends.
    std::size_t laidOutRows() const { return FRowFirst.size() - 1; }
    // The offsets of each laid-out row as a list of its own, and the layout of such lists:
    // what a change to rows already laid out goes through.
    std::vector<std::vector<quint32>> rowOffsets() const;
    void layOut(const std::vector<std::vector<quint32>> &rows);

    QString FName;
    int FColCount = 2;
    int FRowCount = 2;
    QByteArray FBytes;
    // Per row with cells: its start, then each cell's end, rows in order.
    std::vector<quint32> FOffsets;
    // Index in FOffsets of each laid-out row's first offset, plus one past the last row's:
    // row r's offsets are FOffsets[FRowFirst[r]] up to FOffsets[FRowFirst[r + 1]].
    std::vector<quint32> FRowFirst = std::vector<quint32>(1, 0);
};
