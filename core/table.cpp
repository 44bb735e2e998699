#include "core/table.h"

#include "core/cp1252.h"

#include <algorithm>
#include <utility>

Table::Table(QString name) : FName(std::move(name)) {}

void Table::setColCount(int count)
{
    const int previous = FColCount;
    FColCount = std::max(count, 1);
    if (FColCount >= previous)
        return;
    // Cells beyond the new count are removed, so a later larger count shows them empty.
    const auto keep = static_cast<std::size_t>(FColCount) + 1; // the start and the cells' ends
    std::vector<std::vector<quint32>> rows = rowOffsets();
    for (std::vector<quint32> &row : rows)
        row.resize(std::min(row.size(), keep));
    layOut(rows);
}

void Table::setRowCount(int count)
{
    FRowCount = std::max(count, 1);
    if (laidOutRows() > static_cast<std::size_t>(FRowCount)) {
        FRowFirst.resize(static_cast<std::size_t>(FRowCount) + 1);
        FOffsets.resize(FRowFirst.back());
    }
}

QByteArrayView Table::cellBytes(int col, int row) const
{
    if (col < 0 || col >= FColCount || row < 0 || row >= RowCount())
        return {};
    const RowView view = rowView(row);
    return col < view.storedCells() ? view.cell(col) : QByteArrayView();
}

QString Table::Cells(int col, int row) const
{
    return Cp1252::decode(cellBytes(col, row));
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

    // The row's start and its cells' ends, after what `offsets` holds.
    const auto appendRow = [&](std::vector<quint32> &offsets) {
        if (count == 0)
            return;
        offsets.push_back(lineStart);
        offsets.insert(offsets.end(), fieldEnds.begin(), fieldEnds.begin() + count);
    };
    const auto index = static_cast<std::size_t>(row);
    if (index >= laidOutRows()) {
        // Appended: rows skipped since the last laid-out one get no offsets.
        FRowFirst.resize(index + 1, static_cast<quint32>(FOffsets.size()));
        appendRow(FOffsets);
        FRowFirst.push_back(static_cast<quint32>(FOffsets.size()));
        return;
    }
    // A row written again (the setters do it; a loaded file's rows are written once): every
    // row laid out anew.
    std::vector<std::vector<quint32>> rows = rowOffsets();
    rows[index].clear();
    appendRow(rows[index]);
    layOut(rows);
}

std::vector<std::vector<quint32>> Table::rowOffsets() const
{
    std::vector<std::vector<quint32>> rows(laidOutRows());
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row].assign(FOffsets.begin() + FRowFirst[row], FOffsets.begin() + FRowFirst[row + 1]);
    return rows;
}

void Table::layOut(const std::vector<std::vector<quint32>> &rows)
{
    FOffsets.clear();
    FRowFirst.assign(1, 0);
    for (const std::vector<quint32> &row : rows) {
        FOffsets.insert(FOffsets.end(), row.begin(), row.end());
        FRowFirst.push_back(static_cast<quint32>(FOffsets.size()));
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
    FRowCount = 2;
    FBytes = QByteArray();
    FOffsets = std::vector<quint32>();
    FRowFirst = std::vector<quint32>(1, 0);
}

void Table::adoptText(QByteArray text, qsizetype expectedOffsets, qsizetype expectedRows)
{
    FBytes = std::move(text);
    FOffsets = std::vector<quint32>();
    FOffsets.reserve(static_cast<std::size_t>(expectedOffsets));
    FRowFirst = std::vector<quint32>();
    FRowFirst.reserve(static_cast<std::size_t>(expectedRows) + 1);
    FRowFirst.push_back(0);
}
