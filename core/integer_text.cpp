#include "core/integer_text.h"

#include <limits>

namespace {

int digitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The value of `digits` (all of them digits of `base`, at least one) when it is at most
// `limit`. The value is checked against the limit after every digit, so no overflow can
// happen however long the text is.
std::optional<quint64> magnitudeOf(QStringView digits, int base, quint64 limit)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 magnitude = 0;
    for (QChar c : digits) {
        const int digit = digitValue(c.unicode());
        if (digit < 0 || digit >= base)
            return std::nullopt;
        if (magnitude > (limit - quint64(digit)) / quint64(base))
            return std::nullopt;
        magnitude = magnitude * quint64(base) + quint64(digit);
    }
    return magnitude;
}

constexpr quint64 kInt32Magnitude = quint64(1) << 31; // of the lowest 32-bit value

} // namespace

std::optional<qint32> parseInt32(QStringView text, Int32TextForm form)
{
    qsizetype pos = 0;
    const qsizetype length = text.size();
    if (form.leadingBlanks) {
        while (pos < length && text[pos] == u' ')
            ++pos;
    }

    bool negative = false;
    if (pos < length && (text[pos] == u'-' || (form.plusSign && text[pos] == u'+'))) {
        negative = text[pos] == u'-';
        ++pos;
    }

    int base = 10;
    if (form.hexadecimal) {
        if (pos < length && (text[pos] == u'$' || text[pos] == u'x' || text[pos] == u'X')) {
            base = 16;
            ++pos;
        } else if (pos + 1 < length && text[pos] == u'0' &&
                   (text[pos + 1] == u'x' || text[pos + 1] == u'X')) {
            base = 16;
            pos += 2;
        }
    }

    const quint64 limit = negative ? kInt32Magnitude : kInt32Magnitude - 1;
    const std::optional<quint64> magnitude = magnitudeOf(text.sliced(pos), base, limit);
    if (!magnitude)
        return std::nullopt;
    return static_cast<qint32>(negative ? -qint64(*magnitude) : qint64(*magnitude));
}

std::optional<qint32> textToInt32(QStringView text)
{
    return parseInt32(text, {.leadingBlanks = true, .plusSign = true, .hexadecimal = true});
}

std::optional<qint32> wholeNumberToInt32(QStringView text)
{
    return parseInt32(text, {.leadingBlanks = true, .plusSign = true, .hexadecimal = false});
}

std::optional<qint32> plainDecimalToInt32(QStringView text)
{
    return parseInt32(text, {.leadingBlanks = false, .plusSign = false, .hexadecimal = false});
}

std::optional<qint32> colourNumberToInt32(QStringView text)
{
    constexpr quint64 patternLimit = std::numeric_limits<quint32>::max();
    if (text.startsWith(u'$')) {
        const std::optional<quint64> pattern = magnitudeOf(text.sliced(1), 16, patternLimit);
        if (!pattern)
            return std::nullopt;
        return static_cast<qint32>(quint32(*pattern));
    }
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative || text.startsWith(u'+') ? text.sliced(1) : text;
    const std::optional<quint64> magnitude =
        magnitudeOf(digits, 10, negative ? kInt32Magnitude : patternLimit);
    if (!magnitude)
        return std::nullopt;
    return static_cast<qint32>(quint32(negative ? -qint64(*magnitude) : qint64(*magnitude)));
}

std::optional<qint64> plainLengthToInt64(QStringView text)
{
    const std::optional<quint64> length =
        magnitudeOf(text, 10, quint64(std::numeric_limits<qint64>::max()));
    if (!length)
        return std::nullopt;
    return qint64(*length);
}
