#pragma once

#include <QString>
#include <QStringList>

class QCollator;
class QLocale;
class SelectionList;
class Table;

// Builders of the five selection lists from the loaded Tables. Text order and the dropping
// of repeats follow ListCollator(locale): the user's text order, ignoring case. A source
// column that is missing leaves its list empty with nothing selected.

// cmbTD: every header cell of grdDeltaL containing "°C", without its last two characters,
// in header order with repeats kept; the first selected.
void FillTemperatures(SelectionList &list, const Table &grdDeltaL);

// cmbAP: column "ØD" of grdDeltaL, text order without repeats; the first selected.
void FillGateDiameters(SelectionList &list, const Table &grdDeltaL, const QLocale &locale);

// cmbDL: column "L" of grdDeltaL without repeats, ordered by CompareAsIntegers; the first
// selected.
void FillNozzleLengths(SelectionList &list, const Table &grdDeltaL, const QLocale &locale);

// cmbPA: column "PA°" of grdDeltaPA, each cell without its last character, text order
// without repeats; "55" selected (nothing when absent).
void FillTipAngles(SelectionList &list, const Table &grdDeltaPA, const QLocale &locale);

// cmbVH: column "Verteilerhoehe" of grdDeltaK, text order without repeats; "36" selected
// (nothing when absent).
void FillManifoldHeights(SelectionList &list, const Table &grdDeltaK, const QLocale &locale);

// Index of the first item equal to `text` under `collator` (which ignores case), or -1.
int IndexOfItem(const QStringList &items, const QString &text, const QCollator &collator);
