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

// What stands in a result's place where the tables do not give it: three en dashes with
// blanks between them, as wide as "0,000" in the fixed-pitch font of the result fields, and
// readable as a number by no one - a spreadsheet, a CAD input or a designer - as a made-up
// "0,000" would be. Fixed, like the pattern "0.000 mm", in every language.
QString noValueMark();
// The mark with the unit, as a result field shows it: "– – – mm".
QString noValueText();
