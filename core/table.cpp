#include "core/table.h"

#include "core/cp1252.h"

#include <algorithm>
#include <utility>

Table::Table(QString name) : FName(std::move(name)) {}

void Table::setColCount(int count)
{
    FColCount = std::max(count, 1);
    for (RowCells &row : FRows)
        row.cellCount = std::min(row.cellCount, static_cast<quint32>(FColCount));
}

void Table::setRowCount(int count)
{
    FRows.resize(static_cast<std::size_t>(std::max(count, 1)));
}

QByteArrayView Table::CellBytes(int col, int row) const
{
    if (col < 0 || col >= FColCount || row < 0 || row >= RowCount())
        return {};
    const RowCells &cells = FRows[static_cast<std::size_t>(row)];
    if (static_cast<quint32>(col) >= cells.cellCount)
        return {};
    const quint32 cell = cells.firstCell + static_cast<quint32>(col);
    const qsizetype start = cellStart(cell);
    return QByteArrayView(FBytes.constData() + start, FCellEnds[cell] - start);
}

QString Table::Cells(int col, int row) const
{
    return Cp1252::decode(CellBytes(col, row));
}

void Table::setRowBytes(int row, std::span<const QByteArrayView> fields)
{
    if (row < 0 || row >= RowCount())
        return;
    // Only cells up to the last non-empty one are stored.
    std::size_t count = std::min(fields.size(), static_cast<std::size_t>(FColCount));
    while (count > 0 && fields[count - 1].isEmpty())
        --count;

    RowCells &cells = FRows[static_cast<std::size_t>(row)];
    cells.firstCell = static_cast<quint32>(FCellEnds.size());
    cells.cellCount = static_cast<quint32>(count);
    for (std::size_t i = 0; i < count; ++i) {
        FBytes.append(fields[i]);
        FCellEnds.push_back(static_cast<quint32>(FBytes.size()));
    }
}

void Table::setRow(int row, const QStringList &fields)
{
    std::vector<QByteArray> encoded;
    encoded.reserve(static_cast<std::size_t>(fields.size()));
    for (const QString &field : fields) {
        QByteArray bytes(field.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < field.size(); ++i)
            bytes[i] = static_cast<char>(Cp1252::fromUnicode(field[i].unicode()).value_or('?'));
        encoded.push_back(std::move(bytes));
    }
    const std::vector<QByteArrayView> views(encoded.begin(), encoded.end());
    setRowBytes(row, views);
}

void Table::setCell(int col, int row, const QString &text)
{
    if (col < 0 || col >= FColCount || row < 0 || row >= RowCount())
        return;
    QStringList fields;
    for (int c = 0; c < FColCount; ++c)
        fields.append(c == col ? text : Cells(c, row));
    setRow(row, fields);
}

void Table::clear()
{
    FColCount = 2;
    FBytes = QByteArray();
    FCellEnds = std::vector<quint32>();
    FRows = std::vector<RowCells>(2);
}

void Table::reserve(qsizetype bytes, qsizetype cells, qsizetype rows)
{
    FBytes.reserve(bytes);
    FCellEnds.reserve(static_cast<std::size_t>(cells));
    FRows.reserve(static_cast<std::size_t>(rows));
}

void Table::squeeze()
{
    FBytes.squeeze();
    FCellEnds.shrink_to_fit();
    FRows.shrink_to_fit();
}
