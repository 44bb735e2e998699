/*
 * Reads numbers from cell and list texts and orders list items. One scan checks a number's form
 * and rebuilds it for std::from_chars; TextToFloat turns its failure into 0, while isNumberText
 * keeps failure apart from a real 0. The comparison does not use that scan but wholeNumberToInt32,
 * so "5.0" sorts as a text.
 */
#include "core/functions_unt.h"

#include "core/integer_text.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace {

// Only ASCII digits count: QChar::isDigit would also accept digits of other scripts, which the
// casts to char could not carry.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The text's value when it is a well-formed number, else nothing.
std::optional<double> parseWellFormedNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;

    // Rebuilt in the form std::from_chars reads: sign, at least one mantissa digit.
    std::string number;
    number.reserve(static_cast<std::size_t>(text.size() - i) + 2);
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        // A "+" is dropped because std::from_chars does not accept it.
        if (text[i] == u'-')
            number += '-';
        ++i;
    }
    bool mantissaDigits = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        number += static_cast<char>(text[i].unicode());
        mantissaDigits = true;
    }
    // Supplies the missing integer digit: ".5" becomes "0.5", and "." becomes "0.", which reads as
    // 0. Empty text also passes here and becomes "0".
    if (!mantissaDigits)
        number += '0';
    if (i < text.size() && text[i] == u'.') {
        number += '.';
        ++i;
        for (; i < text.size() && isDigit(text[i]); ++i)
            number += static_cast<char>(text[i].unicode());
    }
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        number += 'e';
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            number += static_cast<char>(text[i++].unicode());
        bool exponentDigits = false;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            number += static_cast<char>(text[i].unicode());
            exponentDigits = true;
        }
        if (!exponentDigits)
            return std::nullopt;
    }
    // Any leftover rejects the whole text, so "1,5" gives nothing rather than 1, and so does a
    // number with a trailing blank.
    if (i != text.size())
        return std::nullopt;

    double value = 0.0;
    const char *first = number.data();
    const char *last = first + number.size();
    const std::from_chars_result result = std::from_chars(first, last, value);
    // A well-formed text can still fail here, as "1e999" does by exceeding the range of a double.
    if (result.ec != std::errc() || result.ptr != last)
        return std::nullopt;
    return value;
}

int sign(int comparison)
{
    return comparison < 0 ? -1 : (comparison > 0 ? 1 : 0);
}

} // namespace

void TextToFloat(QStringView text, double &value)
{
    // The output is overwritten on failure too, so a caller cannot preset a default in it.
    value = parseWellFormedNumber(text).value_or(0.0);
}

double TextToFloat(QStringView text)
{
    double value = 0.0;
    TextToFloat(text, value);
    return value;
}

bool isNumberText(QStringView text)
{
    if (!parseWellFormedNumber(text))
        return false;
    // The mantissa needs a digit of its own: "e5" and ".e5" read as 0 but are no numbers.
    const qsizetype exponent = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    // The form is already checked, so the first "e" starts the exponent: "0e5" leaves "0" and
    // passes, ".e5" leaves "." and fails.
    const QStringView mantissa = exponent < 0 ? text : text.first(exponent);
    return std::any_of(mantissa.begin(), mantissa.end(), isDigit);
}

QLocale listCollationLocale()
{
    // The system locale answers with its collation locale; any other answers with itself.
    return QLocale().collation();
}

QCollator listCollator(const QLocale &locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    collator.setIgnorePunctuation(false);
    return collator;
}

int CompareAsIntegers(const QStringList &list, int index1, int index2, const QCollator &textOrder)
{
    const QString &first = list.at(index1);
    const QString &second = list.at(index2);
    const std::optional<qint32> firstNumber = wholeNumberToInt32(first);
    const std::optional<qint32> secondNumber = wholeNumberToInt32(second);
    if (firstNumber && !secondNumber)
        return -1;
    if (!firstNumber && secondNumber)
        return 1;
    // After the two tests above, either both are numbers or neither is, so secondNumber may be
    // dereferenced once firstNumber holds. By value 9 comes before 10; equal values spelled
    // differently, such as "5" and "+5", go on to the text order.
    if (firstNumber && *firstNumber != *secondNumber)
        return *firstNumber < *secondNumber ? -1 : 1;
    if (const int byText = sign(textOrder.compare(first, second)); byText != 0)
        return byText;
    // The collator can call different texts equal, such as "a" and "A" when it ignores case;
    // comparing the code units separates them.
    return sign(QString::compare(first, second, Qt::CaseSensitive));
}

int CompareAsIntegers(const QStringList &list, int index1, int index2)
{
    // Builds a collator on each call; a sort can make one and pass it to the other overload.
    return CompareAsIntegers(list, index1, index2, listCollator(listCollationLocale()));
}
