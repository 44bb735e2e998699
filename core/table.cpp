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
    const RowView view = rowView(row);
    return col < view.storedCells() ? view.cell(col) : QByteArrayView();
}

QString Table::Cells(int col, int row) const
{
    return Cp1252::decode(CellBytes(col, row));
}

void Table::setRowBytes(int row, std::span<const QByteArrayView> fields)
{
    if (row < 0 || row >= RowCount())
        return;
    // Appended in the stored layout: each field followed by one separator byte.
    const std::size_t count = std::min(fields.size(), static_cast<std::size_t>(FColCount));
    const quint32 lineStart = static_cast<quint32>(FBytes.size());
    std::vector<quint32> ends;
    ends.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        FBytes.append(fields[i]);
        ends.push_back(static_cast<quint32>(FBytes.size()));
        FBytes.append(';');
    }
    setRowFields(row, lineStart, ends);
}

void Table::setRowFields(int row, quint32 lineStart, std::span<const quint32> fieldEnds)
{
    if (row < 0 || row >= RowCount())
        return;
    // Only cells up to the last non-empty one are stored.
    std::size_t count = std::min(fieldEnds.size(), static_cast<std::size_t>(FColCount));
    const auto fieldStart = [&](std::size_t i) {
        return i == 0 ? lineStart : fieldEnds[i - 1] + 1;
    };
    while (count > 0 && fieldEnds[count - 1] == fieldStart(count - 1))
        --count;

    RowCells &cells = FRows[static_cast<std::size_t>(row)];
    cells.start = lineStart;
    cells.firstCell = static_cast<quint32>(FCellEnds.size());
    cells.cellCount = static_cast<quint32>(count);
    FCellEnds.insert(FCellEnds.end(), fieldEnds.begin(), fieldEnds.begin() + count);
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

void Table::adoptText(QByteArray text, qsizetype expectedCells)
{
    FBytes = std::move(text);
    FCellEnds = std::vector<quint32>();
    FCellEnds.reserve(static_cast<std::size_t>(expectedCells));
    std::fill(FRows.begin(), FRows.end(), RowCells());
}
