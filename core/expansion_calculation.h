#pragma once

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

// The four results, as values in millimetres and as the texts the result labels show.
struct ExpansionResults
{
    double nozzleLength = 0.0;     // L
    double expansion = 0.0;        // ΔL + P (elongation with the tip correction)
    double airGap = 0.0;           // K
    double coldNozzleLength = 0.0; // L + (ΔL + P)

    QString nozzleLengthText;     // lblDL
    QString expansionText;        // lblDiffL
    QString airGapText;           // lblResultK
    QString coldNozzleLengthText; // lblResultL
};

// Computes the results from the selections and the Tables: L from the L text; ΔL from
// grdDeltaL at the first row holding the L and ØD texts and the column "<T>°C"; K from
// grdDeltaK at the first row holding the H text and the same column; P from grdDeltaPA at
// the first row holding "<PA>°" and the column "Differenz". A row or column not found counts
// as 0. Texts are formatted with formatMillimetres and `decimalSeparator`. No state, no
// errors.
ExpansionResults calculateExpansion(const ExpansionSelections &selections, const MainTables &tables,
                                    const QString &decimalSeparator);
