#include "core/expansion_calculation.h"

#include "core/functions_unt.h"
#include "core/main_tables.h"
#include "core/millimetre_format.h"
#include "core/table_queries.h"

#include <algorithm>
#include <optional>

namespace {

// Blanks as TextToFloat skips them: the space character only.
bool isBlank(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

// What one lookup in a table found: the value as the lookups have always read it (0 for a
// row or column not found, TextToFloat of the cell otherwise) and, when the cell gives no
// value, why.
struct CellLookup
{
    double value = 0.0;
    std::optional<MissingReason> missing;
    QString text;
};

// `cut` is the cell the table's file was cut short in, if it was.
CellLookup lookUpCell(const Table &table, int row, int col, const std::optional<TableCell> &cut)
{
    if (row < 0)
        return {0.0, MissingReason::RowNotFound, {}};
    if (col < 0)
        return {0.0, MissingReason::ColumnNotFound, {}};
    CellLookup cell{0.0, std::nullopt, table.Cells(col, row)};
    cell.value = TextToFloat(cell.text);
    if (isBlank(cell.text))
        cell.missing = MissingReason::CellEmpty;
    else if (cut == TableCell{col, row})
        cell.missing = MissingReason::CellCut;
    else if (!isNumberText(cell.text))
        cell.missing = MissingReason::NotANumber;
    return cell;
}

// A chosen text as an entry names it; nothing chosen reads as a dash, not as a gap.
QString entryText(const QString &chosen)
{
    return isBlank(chosen) ? QStringLiteral("\u2013") : chosen;
}

// Where a value is looked for, named as the user chose it.
struct LookupPlace
{
    LookedUpValue value;
    QString fileName;
    QString rowEntry;
    QString columnEntry;
    QString columnHeader;
};

void noteMissing(QList<MissingValue> &missing, const LookupPlace &place, const CellLookup &cell)
{
    if (!cell.missing)
        return;
    const bool quoted =
        *cell.missing == MissingReason::NotANumber || *cell.missing == MissingReason::CellCut;
    const QString text = quoted ? cell.text : QString();
    missing.append({place.value, *cell.missing, place.fileName, place.rowEntry, place.columnEntry,
                    place.columnHeader, text});
}

// L itself, taken from its list: the list is filled from the L column of DeltaL.tab.
MissingValue missingLength(MissingReason reason, const QString &text)
{
    return {
        LookedUpValue::NozzleLength, reason, kDeltaLFile.name(), QStringLiteral("L"), {}, {}, text};
}

// Whether the chosen length stands only in the cell where DeltaL.tab was cut short: the L
// list is filled from the L column, so a cut there lists what the cut left of a length ("15"
// of "150"), which no row of the table gives.
bool lengthOnlyInCutCell(const QString &length, const MainTables &tables)
{
    const Table &table = tables.grdDeltaL;
    const std::optional<TableCell> &cut = tables.deltaLCutCell;
    const int col = FindColumn(QStringLiteral("L"), table);
    if (!cut || col < 0 || cut->col != col || table.Cells(col, cut->row) != length)
        return false;
    for (int row = 1; row < table.RowCount(); ++row) {
        if (row != cut->row && table.Cells(col, row) == length)
            return false;
    }
    return true;
}

QString lengthText(bool given, double value, const QString &decimalSeparator)
{
    return given ? formatMillimetres(value, decimalSeparator) : noValueText();
}

} // namespace

QString MissingValue::entry() const
{
    return columnEntry.isEmpty() ? rowEntry : rowEntry + QStringLiteral(", ") + columnEntry;
}

bool ExpansionResults::isMissing(LookedUpValue value) const
{
    return std::any_of(missing.begin(), missing.end(),
                       [value](const MissingValue &m) { return m.value == value; });
}

ExpansionResults calculateExpansion(const ExpansionSelections &selections, const MainTables &tables,
                                    const QString &decimalSeparator)
{
    ExpansionResults results;
    // The symbols and units name the entries the same way in every language, as the drawing
    // and the selection column do.
    const QString temperatureHeader = selections.temperature + QStringLiteral("°C");
    const QString temperatureEntry =
        QStringLiteral("T %1 °C").arg(entryText(selections.temperature));

    const double nozzleLength = TextToFloat(selections.nozzleLength);
    if (isBlank(selections.nozzleLength))
        results.missing.append(missingLength(MissingReason::NoChoice, QString()));
    else if (!isNumberText(selections.nozzleLength))
        results.missing.append(missingLength(MissingReason::NotANumber, selections.nozzleLength));
    else if (lengthOnlyInCutCell(selections.nozzleLength, tables))
        results.missing.append(missingLength(MissingReason::CellCut, selections.nozzleLength));

    const CellLookup expansionCell =
        lookUpCell(tables.grdDeltaL,
                   FindRow(selections.nozzleLength, selections.gateDiameter, tables.grdDeltaL),
                   FindColumn(temperatureHeader, tables.grdDeltaL), tables.deltaLCutCell);
    noteMissing(results.missing,
                {LookedUpValue::Expansion, kDeltaLFile.name(),
                 QStringLiteral("L %1, ØD %2")
                     .arg(entryText(selections.nozzleLength), entryText(selections.gateDiameter)),
                 temperatureEntry, temperatureHeader},
                expansionCell);

    const CellLookup airGapCell =
        lookUpCell(tables.grdDeltaK,
                   FindRow(selections.manifoldHeight, selections.manifoldHeight, tables.grdDeltaK),
                   FindColumn(temperatureHeader, tables.grdDeltaK), tables.deltaKCutCell);
    noteMissing(results.missing,
                {LookedUpValue::AirGap, kDeltaKFile.name(),
                 QStringLiteral("H %1").arg(entryText(selections.manifoldHeight)), temperatureEntry,
                 temperatureHeader},
                airGapCell);

    const QString tipAngleCell = selections.tipAngle + QStringLiteral("°");
    const QString differenceHeader = QStringLiteral("Differenz");
    const CellLookup tipCorrectionCell =
        lookUpCell(tables.grdDeltaPA, FindRow(tipAngleCell, tipAngleCell, tables.grdDeltaPA),
                   FindColumn(differenceHeader, tables.grdDeltaPA), tables.deltaPACutCell);
    noteMissing(results.missing,
                {LookedUpValue::TipCorrection,
                 kDeltaPAFile.name(),
                 QStringLiteral("PA %1°").arg(entryText(selections.tipAngle)),
                 {},
                 differenceHeader},
                tipCorrectionCell);

    const double expansion = expansionCell.value + tipCorrectionCell.value;
    const double coldNozzleLength = nozzleLength + expansion;

    results.nozzleLength = nozzleLength;
    results.expansion = expansion;
    results.airGap = airGapCell.value;
    results.coldNozzleLength = coldNozzleLength;
    results.nozzleLengthText =
        lengthText(results.nozzleLengthGiven(), nozzleLength, decimalSeparator);
    results.expansionText = lengthText(results.expansionGiven(), expansion, decimalSeparator);
    results.airGapText = lengthText(results.airGapGiven(), airGapCell.value, decimalSeparator);
    results.coldNozzleLengthText =
        lengthText(results.coldNozzleLengthGiven(), coldNozzleLength, decimalSeparator);
    return results;
}
