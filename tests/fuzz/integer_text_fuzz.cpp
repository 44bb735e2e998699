// Integer texts in each of their forms (the language list's keys, list items, string-table
// ids and stored settings): any text either gives the value a separate reading of the form's
// rules gives, or no value when that reading finds none; a value's own decimal text reads
// back to it in every form.

#include "fuzz_check.h"

#include "core/integer_text.h"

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

std::optional<qint32> expectedValue(QStringView text, Int32TextForm form)
{
    while (form.leadingBlanks && text.startsWith(u' '))
        text = text.mid(1);
    bool negative = false;
    if ((form.plusSign && text.startsWith(u'+')) || text.startsWith(u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    int base = 10;
    if (!form.hexadecimal) {
        // decimal digits only
    } else if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(2);
    } else if (text.startsWith(u'$') || text.startsWith(u'x', Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // Capped at 2^40, far beyond either limit, so 64 bits hold every step.
    std::int64_t magnitude = 0;
    for (const QChar c : text) {
        const int digit = digitValue(c.unicode(), base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > (std::int64_t(1) << 40))
            magnitude = std::int64_t(1) << 40; // stays there
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<qint32>(value);
}

} // namespace

struct NamedForm
{
    const char *name;
    std::optional<qint32> (*read)(QStringView);
    Int32TextForm form;
};

const NamedForm forms[] = {
    {"platform", textToInt32, {.leadingBlanks = true, .plusSign = true, .hexadecimal = true}},
    {"whole number", wholeNumberToInt32, {.leadingBlanks = true, .plusSign = true}},
    {"plain decimal", plainDecimalToInt32, {}},
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const NamedForm &form : forms) {
        const std::optional<qint32> value = form.read(text);
        const std::optional<qint32> expected = expectedValue(text, form.form);
        FUZZ_CHECK(value == expected,
                   QStringLiteral("%1 form: '%2' gave %3, expected %4")
                       .arg(QString::fromLatin1(form.name), text,
                            value ? QString::number(*value) : QStringLiteral("none"),
                            expected ? QString::number(*expected) : QStringLiteral("none")));
        if (value)
            FUZZ_CHECK(form.read(QString::number(*value)) == value, text);
    }
    return 0;
}
