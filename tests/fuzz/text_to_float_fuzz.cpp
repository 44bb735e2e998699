// TextToFloat over any table cell: the input bytes are a cell's Windows-1252 text. The result
// is compared with the C library's correctly rounded reading of the same number, written out
// by a separate reading of the grammar (blanks, sign, digits, ".", digits, exponent).

#include "fuzz_check.h"

#include "core/cp1252.h"
#include "core/functions_unt.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The number as strtod reads it (mantissa given at least one digit), or nothing when the
// text is not well-formed.
std::optional<std::string> wellFormed(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    std::string out;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        out += static_cast<char>(text[i++].unicode());
    std::string mantissa;
    while (i < text.size() && isAsciiDigit(text[i]))
        mantissa += static_cast<char>(text[i++].unicode());
    if (i < text.size() && text[i] == u'.') {
        mantissa += '.';
        ++i;
        while (i < text.size() && isAsciiDigit(text[i]))
            mantissa += static_cast<char>(text[i++].unicode());
    }
    out += "0" + mantissa; // a leading zero never changes the value, and "." becomes "0."
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            out += static_cast<char>(text[i++].unicode());
        const qsizetype digitsFrom = i;
        while (i < text.size() && isAsciiDigit(text[i]))
            out += static_cast<char>(text[i++].unicode());
        if (i == digitsFrom)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text =
        Cp1252::decode(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));

    double value = -1.0;
    TextToFloat(text, value);
    FUZZ_CHECK(value == TextToFloat(text), text);

    double expected = 0.0;
    if (const std::optional<std::string> number = wellFormed(text)) {
        errno = 0;
        char *end = nullptr;
        const double read = std::strtod(number->c_str(), &end);
        FUZZ_CHECK(end == number->c_str() + number->size(), QString::fromStdString(*number));
        // Beyond the range of a double, above or below: 0. A subnormal value lies within.
        const bool beyond = std::isinf(read) || (read == 0.0 && errno == ERANGE);
        expected = beyond ? 0.0 : read;
    }
    FUZZ_CHECK(std::memcmp(&value, &expected, sizeof value) == 0 ||
                   (value == 0.0 && expected == 0.0),
               QStringLiteral("'%1' gave %2, expected %3")
                   .arg(text)
                   .arg(value, 0, 'g', 17)
                   .arg(expected, 0, 'g', 17));
    return 0;
}
