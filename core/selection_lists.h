#pragma once

#include <QString>
#include <QStringList>

class QLocale;
class SelectionList;
class Table;

// Builders of the five selection lists from the loaded Tables. Text order follows
// listCollator(locale), the user's text order ignoring case (texts it cannot tell apart
// follow by their case-folded characters); a repeat is a text equal to an earlier one but for
// letter case, so texts that differ in anything else ("36" and "³6", "55" and "5\u00AD5")
// stay distinct entries. A source column that is missing leaves its list empty with nothing
// selected. The program passes the user's collation locale (see listCollationLocale).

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

// Index of the first item equal to `text` but for letter case, or -1.
int indexOfItem(const QStringList &items, const QString &text);
