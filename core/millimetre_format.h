#pragma once

#include <QString>

// Formats a length by the pattern "0.000 mm": rounded to three decimals with halves away
// from zero (decided on the value's 18 significant decimal digits, so 0.0625 gives 0.063),
// "-" only when the rounded value is not zero, no digit grouping, `decimalSeparator`
// between the integer part and the decimals, then " mm". A value that is not finite is
// written "INF", "-INF" or "NAN" before " mm".
QString formatMillimetres(double value, const QString &decimalSeparator);

// The number part of formatMillimetres alone, without the unit ("150,527"): what a copied
// result line holds in its value column.
QString formatMillimetreValue(double value, const QString &decimalSeparator);
