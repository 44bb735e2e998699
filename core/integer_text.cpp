#include "core/integer_text.h"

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

    if (pos == length)
        return std::nullopt; // no digits at all

    // The magnitude is collected in 64 bits and checked against the limit after every
    // digit, so no overflow can happen however long the text is.
    const qint64 limit = negative ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    qint64 magnitude = 0;
    for (; pos < length; ++pos) {
        const int digit = digitValue(text[pos].unicode());
        if (digit < 0 || digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<qint32>(negative ? -magnitude : magnitude);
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
