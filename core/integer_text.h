#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

// Integers read from text: the one reader behind every integer that is a whole text of its own
// (a string-table id, a language list's key, the stored language, a list item, a colour, a
// module's length). Numbers met inside a longer text are read by the scanner that meets them:
// the window-description lexer's (to 64 bits, and character codes) and the settings file's
// escapes, which follow Qt's reader. The forms differ only in what may stand around the
// digits and in the range they allow; each place names the form it reads. Every form: at
// least one digit, nothing after the digits, and a value outside the form's range gives no
// value, however many digits the text has.

// The 32-bit signed forms.
struct Int32TextForm
{
    bool leadingBlanks = false; // spaces (U+0020 only) before the sign or the digits
    bool plusSign = false;      // "+" as well as "-" may precede the digits
    bool hexadecimal = false;   // hexadecimal digits after "$", "x", "X", "0x" or "0X"
};

std::optional<qint32> parseInt32(QStringView text, Int32TextForm form);

// The platform's integer texts (the language list's keys): leading blanks, an optional "+" or
// "-", then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X".
std::optional<qint32> textToInt32(QStringView text);

// A whole number as a list item shows it: leading blanks, an optional "+" or "-", decimal
// digits only.
std::optional<qint32> wholeNumberToInt32(QStringView text);

// A plain decimal integer as a program writes it (string-table ids, stored settings): an
// optional "-" and decimal digits, nothing else.
std::optional<qint32> plainDecimalToInt32(QStringView text);

// A colour number: an optional "+" or "-" and decimal digits, or "$" and hexadecimal digits
// (no sign). Any value from -2^31 to 2^32 - 1 is taken and given back as its 32-bit pattern,
// so "$FF00000F" and "-16777201" are the same colour.
std::optional<qint32> colourNumberToInt32(QStringView text);

// A length or count as a program writes it (the byte count of a language module's end
// marker): decimal digits only, no sign and no blank, at most 2^63 - 1.
std::optional<qint64> plainLengthToInt64(QStringView text);
