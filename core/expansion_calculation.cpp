/*
 * Looks up elongation, air gap and tip correction by the selected texts and derives the cold
 * nozzle length, giving each result as a number and as a text. Elongation and air gap share one
 * temperature header, while the correction has a fixed column. A failed lookup counts as 0 and is
 * not reported.
 */
#include "core/expansion_calculation.h"

#include "core/functions_unt.h"
#include "core/main_tables.h"
#include "core/millimetre_format.h"
#include "core/table_queries.h"

namespace {

// The cell at (column, row), read as a number; 0 when either was not found.
double cellValue(const Table &table, int row, int col)
{
    // Tested first, so that a negative index never reaches Cells.
    if (row < 0 || col < 0)
        return 0.0;
    return TextToFloat(table.Cells(col, row));
}

} // namespace

ExpansionResults calculateExpansion(const ExpansionSelections &selections, const MainTables &tables,
                                    const QString &decimalSeparator)
{
    const QString temperatureHeader = selections.temperature + QStringLiteral("°C");

    const double nozzleLength = TextToFloat(selections.nozzleLength);

    double expansion =
        cellValue(tables.grdDeltaL,
                  FindRow(selections.nozzleLength, selections.gateDiameter, tables.grdDeltaL),
                  FindColumn(temperatureHeader, tables.grdDeltaL));

    // The height is passed as both search texts, so it alone picks the row.
    const double airGap =
        cellValue(tables.grdDeltaK,
                  FindRow(selections.manifoldHeight, selections.manifoldHeight, tables.grdDeltaK),
                  FindColumn(temperatureHeader, tables.grdDeltaK));

    const QString tipAngleCell = selections.tipAngle + QStringLiteral("°");
    const double tipCorrection =
        cellValue(tables.grdDeltaPA, FindRow(tipAngleCell, tipAngleCell, tables.grdDeltaPA),
                  FindColumn(QStringLiteral("Differenz"), tables.grdDeltaPA));

    // With L 100, elongation 0.5 and correction -0.1, the expansion is 0.4 and the cold length
    // 100.4.
    expansion = expansion + tipCorrection;
    const double coldNozzleLength = nozzleLength + expansion;

    ExpansionResults results;
    results.nozzleLength = nozzleLength;
    results.expansion = expansion;
    results.airGap = airGap;
    results.coldNozzleLength = coldNozzleLength;
    // Each text is rounded from its own unrounded value, so the shown figures need not add up:
    // 100.0004 and 0.0004 show as 100.000 and 0.000, their sum as 100.001.
    results.nozzleLengthText = formatMillimetres(nozzleLength, decimalSeparator);
    results.expansionText = formatMillimetres(expansion, decimalSeparator);
    results.airGapText = formatMillimetres(airGap, decimalSeparator);
    results.coldNozzleLengthText = formatMillimetres(coldNozzleLength, decimalSeparator);
    return results;
}
