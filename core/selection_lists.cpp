#include "core/selection_lists.h"

#include "core/functions_unt.h"
#include "core/selection_list.h"
#include "core/table.h"
#include "core/table_queries.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace {

bool sameButForCase(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The texts in collation order, each text equal to an earlier one but for letter case
// dropped; among such texts the first collected stays. The collator, ignoring case, also
// passes over differences such as superscript digits or soft hyphens; texts it cannot tell
// apart are ordered by their case-folded characters, so texts equal but for case stand
// together and all others stay apart.
QStringList textOrderedWithoutRepeats(QStringList texts, const QCollator &collator)
{
    std::stable_sort(texts.begin(), texts.end(), [&collator](const QString &a, const QString &b) {
        if (const int byCollation = collator.compare(a, b); byCollation != 0)
            return byCollation < 0;
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    texts.erase(std::unique(texts.begin(), texts.end(), sameButForCase), texts.end());
    return texts;
}

// Shared steps of the text-ordered lists: column by header, transform, order, default.
void fillTextOrdered(SelectionList &list, const Table &table, const QString &header,
                     const std::function<QString(const QString &)> &transform,
                     const QString &defaultText, const QLocale &locale)
{
    const int col = FindColumn(header, table);
    list.clear();
    if (col < 0)
        return;
    QStringList texts;
    for (int row = 1; row < table.RowCount(); ++row)
        texts.append(transform(table.Cells(col, row)));
    const QCollator collator = listCollator(locale);
    list.setItems(textOrderedWithoutRepeats(texts, collator));
    list.setItemIndex(defaultText.isNull() ? 0 : indexOfItem(list.Items(), defaultText));
}

QString unchanged(const QString &cell)
{
    return cell;
}

QString withoutLastCharacter(const QString &cell)
{
    return cell.chopped(cell.isEmpty() ? 0 : 1);
}

} // namespace

int indexOfItem(const QStringList &items, const QString &text)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (sameButForCase(items.at(i), text))
            return static_cast<int>(i);
    }
    return -1;
}

void FillTemperatures(SelectionList &list, const Table &grdDeltaL)
{
    list.clear();
    for (int col = 0; col < grdDeltaL.ColCount(); ++col) {
        const QString header = grdDeltaL.Cells(col, 0);
        if (header.contains(QStringLiteral("°C")))
            list.append(header.chopped(2));
    }
    list.setItemIndex(0);
}

void FillGateDiameters(SelectionList &list, const Table &grdDeltaL, const QLocale &locale)
{
    fillTextOrdered(list, grdDeltaL, QStringLiteral("ØD"), unchanged, QString(), locale);
}

void FillNozzleLengths(SelectionList &list, const Table &grdDeltaL, const QLocale &locale)
{
    const int col = FindColumn(QStringLiteral("L"), grdDeltaL);
    list.clear();
    if (col < 0)
        return;
    const QCollator collator = listCollator(locale);
    QStringList distinct;
    for (int row = 1; row < grdDeltaL.RowCount(); ++row) {
        const QString cell = grdDeltaL.Cells(col, row);
        if (indexOfItem(distinct, cell) < 0)
            distinct.append(cell);
    }
    std::vector<int> order(static_cast<std::size_t>(distinct.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return CompareAsIntegers(distinct, a, b, collator) < 0; });
    QStringList sorted;
    sorted.reserve(distinct.size());
    for (int index : order)
        sorted.append(distinct.at(index));
    list.setItems(sorted);
    list.setItemIndex(0);
}

void FillTipAngles(SelectionList &list, const Table &grdDeltaPA, const QLocale &locale)
{
    fillTextOrdered(list, grdDeltaPA, QStringLiteral("PA°"), withoutLastCharacter,
                    QStringLiteral("55"), locale);
}

void FillManifoldHeights(SelectionList &list, const Table &grdDeltaK, const QLocale &locale)
{
    fillTextOrdered(list, grdDeltaK, QStringLiteral("Verteilerhoehe"), unchanged,
                    QStringLiteral("36"), locale);
}
