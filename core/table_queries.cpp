#include "core/table_queries.h"

#include "core/cp1252.h"
#include "core/table.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// Byte equality of a cell and a wanted text; most cells differ in size or first byte, so
// those are checked before the bytes are compared.
inline bool sameBytes(QByteArrayView cell, QByteArrayView wanted)
{
    if (cell.size() != wanted.size())
        return false;
    if (cell.isEmpty())
        return true;
    return cell.front() == wanted.front() &&
           std::memcmp(cell.data(), wanted.data(), static_cast<std::size_t>(cell.size())) == 0;
}

QString withoutLastThree(const QString &cell)
{
    return cell.size() > 3 ? cell.chopped(3) : QString();
}

} // namespace

int FindRow(const QString &textA, const QString &textB, const Table &table)
{
    const std::optional<QByteArray> a = Cp1252::encode(textA);
    const std::optional<QByteArray> b = Cp1252::encode(textB);
    if (!a || !b)
        return -1;
    const QByteArrayView wantedA(*a);
    const QByteArrayView wantedB(*b);
    for (int row = 0; row < table.RowCount(); ++row) {
        const Table::RowView cells = table.rowView(row);
        const int stored = std::min(cells.storedCells(), table.ColCount());
        // Cells after the stored ones are empty and match an empty text.
        bool foundA = stored < table.ColCount() && wantedA.isEmpty();
        bool foundB = stored < table.ColCount() && wantedB.isEmpty();
        for (int col = 0; col < stored && !(foundA && foundB); ++col) {
            const QByteArrayView cell = cells.cell(col);
            foundA = foundA || sameBytes(cell, wantedA);
            foundB = foundB || sameBytes(cell, wantedB);
        }
        if (foundA && foundB)
            return row;
    }
    return -1;
}

int FindColumn(const QString &text, const Table &table)
{
    const std::optional<QByteArray> wanted = Cp1252::encode(text);
    if (!wanted)
        return -1;
    for (int col = 0; col < table.ColCount(); ++col) {
        if (sameBytes(table.cellBytes(col, 0), *wanted))
            return col;
    }
    return -1;
}

void GetTableInfo(const Table &table, QString &date, QString &version)
{
    const int last = table.ColCount() - 1;
    date = withoutLastThree(table.Cells(last, 0));
    version = last >= 1 ? withoutLastThree(table.Cells(last - 1, 0)) : QString();
}
