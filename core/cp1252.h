#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Windows-1252 as a bijection between bytes and 256 Unicode characters. The five bytes the
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters
// of the same value, so decoding never loses a byte and comparing decoded texts is the same
// as comparing the bytes.
namespace Cp1252 {

// The character a byte stands for.
char16_t toUnicode(unsigned char byte);

// The byte standing for a character, or nothing when the code page has no such character.
std::optional<unsigned char> fromUnicode(char16_t character);

QString decode(QByteArrayView bytes);

// The bytes of a text, or nothing when one of its characters lies outside the code page
// (such a text can never equal a decoded table cell).
std::optional<QByteArray> encode(QStringView text);

} // namespace Cp1252
