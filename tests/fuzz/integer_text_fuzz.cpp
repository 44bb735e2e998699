// The integer texts of the language list (its keys, read with textToInt32): any text either
// gives the value a separate reading of the rules gives, or no value when that reading finds
// none; a value's own decimal text reads back to it.

#include "fuzz_check.h"

#include "i18n/integer_text.h"

#include <cstdint>
#include <optional>

namespace {

int digitValue(char16_t c, int base)
{
    int value = 99;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < base ? value : -1;
}

std::optional<qint32> expectedValue(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.mid(1);
    bool negative = false;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    int base = 10;
    if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(2);
    } else if (text.startsWith(u'$') || text.startsWith(u'x', Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    __int128 magnitude = 0;
    for (const QChar c : text) {
        const int digit = digitValue(c.unicode(), base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > (__int128(1) << 40))
            magnitude = __int128(1) << 40; // far beyond either limit; stays there
    }
    const __int128 value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<qint32>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<qint32> value = textToInt32(text);
    const std::optional<qint32> expected = expectedValue(text);
    FUZZ_CHECK(value == expected,
               QStringLiteral("'%1' gave %2, expected %3")
                   .arg(text, value ? QString::number(*value) : QStringLiteral("none"),
                        expected ? QString::number(*expected) : QStringLiteral("none")));
    if (value)
        FUZZ_CHECK(textToInt32(QString::number(*value)) == value, text);
    return 0;
}
