/*
 * Converts between Windows-1252 bytes and UTF-16 units one for one, so a text and its bytes have
 * the same length. Both directions share the table for 0x80..0x9F: decoding indexes it and
 * encoding searches it, which keeps them inverse to each other. decode accepts every byte, while
 * encode gives up at the first character that has none.
 */
#include "core/cp1252.h"

#include <array>

namespace Cp1252 {
namespace {

// Bytes 0x80..0x9F; 0x00..0x7F and 0xA0..0xFF equal their Unicode code points.
constexpr std::array<char16_t, 32> kUpperControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

} // namespace

char16_t toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kUpperControlRange[byte - 0x80];
    return byte;
}

std::optional<unsigned char> fromUnicode(char16_t character)
{
    // Units 0x80..0x9F must go through the table search instead: U+0081 is found there and gives
    // 0x81, but U+0080 is not in it and gives nothing.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    for (std::size_t i = 0; i < kUpperControlRange.size(); ++i) {
        if (kUpperControlRange[i] == character)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = toUnicode(static_cast<unsigned char>(bytes[i]));
    return text;
}

std::optional<QByteArray> encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<unsigned char> byte = fromUnicode(text[i].unicode());
        if (!byte)
            return std::nullopt;
        bytes[i] = static_cast<char>(*byte);
    }
    return bytes;
}

} // namespace Cp1252
