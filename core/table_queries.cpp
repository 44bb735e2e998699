#include "core/table_queries.h"

#include "core/cp1252.h"
#include "core/table.h"

#include <optional>

namespace {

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
        bool foundA = false;
        bool foundB = false;
        for (int col = 0; col < table.ColCount() && !(foundA && foundB); ++col) {
            const QByteArrayView cell = table.CellBytes(col, row);
            if (!foundA && cell == wantedA)
                foundA = true;
            if (!foundB && cell == wantedB)
                foundB = true;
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
        if (table.CellBytes(col, 0) == QByteArrayView(*wanted))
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
