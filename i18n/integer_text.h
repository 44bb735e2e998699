#pragma once

#include <QtGlobal>
#include <optional>

class QString;

// Converts a text to a 32-bit signed integer by the platform's rules for integer texts:
// leading blanks, an optional "+" or "-", then decimal digits, or hexadecimal digits after
// "$", "x", "X", "0x" or "0X". Nothing may follow the digits. A text that does not match,
// or whose value lies outside the 32-bit signed range, gives no value.
std::optional<qint32> textToInt32(const QString &text);
