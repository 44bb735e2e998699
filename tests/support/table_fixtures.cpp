#include "table_fixtures.h"

#include "core/cp1252.h"
#include "core/table_file.h"

#include <QFile>

#include <algorithm>

Table tableFromLines(const QString &name, const QStringList &lines)
{
    Table table(name);
    if (lines.isEmpty())
        return table;
    const QChar separator = u';';
    const int fieldCount = CountFields(lines.first(), separator);
    table.setColCount(std::max(fieldCount, 1));
    table.setRowCount(static_cast<int>(lines.size()));
    for (int row = 0; row < lines.size(); ++row)
        table.setRow(row, SplitLine(lines.at(row), fieldCount, separator));
    return table;
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size() && file.flush();
}

QByteArray tableBytes(const QString &text)
{
    return Cp1252::encode(text).value_or(QByteArray());
}
