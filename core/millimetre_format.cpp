#include "core/millimetre_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr int SignificantDigits = 18;
constexpr int Decimals = 3;

// The value's magnitude rounded to `Decimals` places, as a digit string without a point
// (its last three digits are the decimals; at least four digits).
std::string roundedDigits(double magnitude)
{
    // d.ddddddddddddddddde±x: the value's first 18 significant digits.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t exponentAt = text.find('e');
    std::string digits;
    digits.reserve(SignificantDigits);
    digits.push_back(text[0]);
    digits.append(text.substr(2, exponentAt - 2));
    int exponent = 0;
    const std::string_view exponentText = text.substr(exponentAt + 1);
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    // digits[i] stands for 10^(exponent - i); keep those down to 10^-Decimals.
    const int kept = exponent + 1 + Decimals;
    std::string rounded;
    if (kept <= 0) {
        // Every digit lies below the last decimal; only the first can round up, and only
        // when it stands directly below it.
        rounded.assign(1, (kept == 0 && digits[0] >= '5') ? '1' : '0');
    } else if (kept >= SignificantDigits) {
        rounded = digits + std::string(static_cast<std::size_t>(kept - SignificantDigits), '0');
    } else {
        rounded = digits.substr(0, static_cast<std::size_t>(kept));
        if (digits[static_cast<std::size_t>(kept)] >= '5') {
            int i = kept - 1;
            while (i >= 0 && rounded[static_cast<std::size_t>(i)] == '9')
                rounded[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0)
                ++rounded[static_cast<std::size_t>(i)];
            else
                rounded.insert(rounded.begin(), '1');
        }
    }
    if (rounded.size() < Decimals + 1)
        rounded.insert(0, Decimals + 1 - rounded.size(), '0');
    return rounded;
}

} // namespace

QString formatMillimetreValue(double value, const QString &decimalSeparator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    const std::string digits = roundedDigits(std::fabs(value));
    const bool roundedToZero = digits.find_first_not_of('0') == std::string::npos;

    QString text;
    if (std::signbit(value) && !roundedToZero)
        text += u'-';
    const std::size_t integerDigits = digits.size() - Decimals;
    text += QString::fromLatin1(digits.data(), static_cast<qsizetype>(integerDigits));
    text += decimalSeparator;
    text += QString::fromLatin1(digits.data() + integerDigits, Decimals);
    return text;
}

QString formatMillimetres(double value, const QString &decimalSeparator)
{
    return formatMillimetreValue(value, decimalSeparator) + QStringLiteral(" mm");
}

QString noValueMark()
{
    return QStringLiteral("\u2013 \u2013 \u2013");
}

QString noValueText()
{
    return noValueMark() + QStringLiteral(" mm");
}
