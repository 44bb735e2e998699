#pragma once

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <QStringView>

// Reads a number of a table cell or a list text, with "." as the decimal point whatever the
// regional settings. Well-formed: leading blanks (spaces only), an optional sign, digits,
// optionally "." and digits, optionally "E" or "e", an optional sign and at least one digit,
// and nothing after that; either run of digits may be empty ("5.", ".5", "." are fine). The
// value is the correctly rounded double. Empty text, blanks only, any text that is not
// well-formed and a value beyond the range of a double all give 0.
void TextToFloat(QStringView text, double &value);
double TextToFloat(QStringView text);

// Whether `text` is a number as TextToFloat reads it: well-formed as described there, with
// at least one digit before any exponent ("." alone, "e5", blanks and empty text are not).
bool isNumberText(QStringView text);

// The locale whose collation the program's lists follow: the user's collation setting
// (LC_COLLATE, overridden by LC_ALL, on Unix), not the message language (LC_MESSAGES,
// LANGUAGE), which would reorder the lists and with them the default choices. A default
// locale set in the program (QLocale::setDefault) is taken as it is.
QLocale listCollationLocale();

// The collation the selection lists order and compare by: the locale's text order,
// ignoring case, digits compared one by one (10 before 9).
QCollator listCollator(const QLocale &locale);

// Orders list items for the nozzle-length list: -1, 0 or 1 as list[index1] sorts before,
// with or after list[index2]. Whole numbers in the 32-bit range (optional leading blanks and
// sign, decimal digits, nothing else) come first, by value; all other texts follow them in
// the text order of `textOrder`. Ties are broken by text order and then by the characters'
// codes, so the order is total and deterministic: 0 only for equal texts.
int CompareAsIntegers(const QStringList &list, int index1, int index2, const QCollator &textOrder);
int CompareAsIntegers(const QStringList &list, int index1, int index2);
