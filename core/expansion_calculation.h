#pragma once

#include <QList>
#include <QString>

struct MainTables;

// The texts of the five selection lists (a list with nothing selected gives empty text).
struct ExpansionSelections
{
    QString nozzleLength;   // cmbDL, L
    QString gateDiameter;   // cmbAP, ØD
    QString temperature;    // cmbTD, T
    QString manifoldHeight; // cmbVH, H
    QString tipAngle;       // cmbPA, PA
};

// The four values a calculation takes from the selections and the tables, in the order it
// takes them.
enum class LookedUpValue {
    NozzleLength,  // L, the chosen length
    Expansion,     // ΔL, grdDeltaL
    AirGap,        // K, grdDeltaK
    TipCorrection, // P, grdDeltaPA
};

// Why the tables do not give a value.
enum class MissingReason {
    NoChoice,       // L: no nozzle length chosen (its list is empty)
    RowNotFound,    // FindRow found no row holding the chosen texts
    ColumnNotFound, // FindColumn found no header cell of the column's text
    CellEmpty,      // the cell is empty or holds blanks only
    CellCut,        // the cell is where its file was cut short: its text is what was left
                    // (for L: the chosen length stands in that cell alone)
    NotANumber,     // the cell (or L's text) is not a number as isNumberText reads one
};

// A value the tables do not give: which one, why, and what was looked for, in the terms of
// the selections (the same in every language).
struct MissingValue
{
    LookedUpValue value;
    MissingReason reason;
    QString fileName;     // the table file: "DeltaL.tab"
    QString rowEntry;     // what the row was looked up by: "L 63, ØD 2.0"; "L" for L itself
    QString columnEntry;  // what the column was looked up by: "T 300 °C"; empty for P and L
    QString columnHeader; // the header text looked for: "300°C", "Differenz"; empty for L
    QString text;         // the cell's text, or L's, for CellCut and NotANumber

    // The entry of the cell: "L 63, ØD 2.0, T 300 °C", "PA 55°".
    QString entry() const;

    friend bool operator==(const MissingValue &, const MissingValue &) = default;
};

// The four results, as values in millimetres and as the texts the result labels show.
struct ExpansionResults
{
    // The values as the lookups give them: a value the tables do not give counts as 0 here,
    // so these are what the tables give only where the matching ...Given() says so.
    double nozzleLength = 0.0;     // L
    double expansion = 0.0;        // ΔL + P (elongation with the tip correction)
    double airGap = 0.0;           // K
    double coldNozzleLength = 0.0; // L + (ΔL + P)

    // The texts of the result labels: the formatted value, or noValueText() where the tables
    // do not give it.
    QString nozzleLengthText;     // lblDL
    QString expansionText;        // lblDiffL
    QString airGapText;           // lblResultK
    QString coldNozzleLengthText; // lblResultL

    // The values the tables do not give, in the order they are taken (L, ΔL, K, P); empty
    // when they give every one.
    QList<MissingValue> missing;

    // Whether a result is given: L needs L; ΔL + P needs ΔL and P; K needs K; L + ΔL needs L,
    // ΔL and P.
    bool isMissing(LookedUpValue value) const;
    bool nozzleLengthGiven() const { return !isMissing(LookedUpValue::NozzleLength); }
    bool expansionGiven() const
    {
        return !isMissing(LookedUpValue::Expansion) && !isMissing(LookedUpValue::TipCorrection);
    }
    bool airGapGiven() const { return !isMissing(LookedUpValue::AirGap); }
    bool coldNozzleLengthGiven() const { return nozzleLengthGiven() && expansionGiven(); }
};

// Computes the results from the selections and the Tables: L from the L text; ΔL from
// grdDeltaL at the first row holding the L and ØD texts and the column "<T>°C"; K from
// grdDeltaK at the first row holding the H text and the same column; P from grdDeltaPA at
// the first row holding "<PA>°" and the column "Differenz". The values are those of the
// lookups and TextToFloat, a row or column not found counting as 0. A value is not given
// when its row or column is not found, its cell is empty (or blanks only) or not a number
// (isNumberText), and L when no length is chosen, its text is not a number or it stands only
// in the cell where DeltaL.tab was cut short (deltaLCutCell, in the L column); each such
// value is named in `missing`, and the results that depend on it show noValueText(). The
// given texts are formatted with formatMillimetres and `decimalSeparator`. No state.
ExpansionResults calculateExpansion(const ExpansionSelections &selections, const MainTables &tables,
                                    const QString &decimalSeparator);
