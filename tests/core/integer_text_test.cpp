#include "core/integer_text.h"

#include "support/case_name.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr std::optional<qint32> none = std::nullopt;

// One text read in each form: the platform's integer texts (textToInt32), a whole number as
// a list item shows it (wholeNumberToInt32) and a plain decimal integer as a program writes
// it (plainDecimalToInt32).
struct IntegerCase
{
    const char *name;
    const char16_t *text;
    std::optional<qint32> platform;
    std::optional<qint32> wholeNumber;
    std::optional<qint32> plainDecimal;
};

class IntegerText : public testing::TestWithParam<IntegerCase>
{
};

TEST_P(IntegerText, ReadsTheTextInEachForm)
{
    const IntegerCase &c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(textToInt32(text), c.platform) << "platform form of '" << text.toStdString() << "'";
    EXPECT_EQ(wholeNumberToInt32(text), c.wholeNumber)
        << "whole-number form of '" << text.toStdString() << "'";
    EXPECT_EQ(plainDecimalToInt32(text), c.plainDecimal)
        << "plain decimal form of '" << text.toStdString() << "'";
}

// clang-format off
const IntegerCase integerCases[] = {
    //  name                            text                          platform      whole        plain
    {"Decimal",                         u"1031",                      1031,         1031,        1031},
    {"Zero",                            u"0",                         0,            0,           0},
    {"LeadingZeros",                    u"0001033",                   1033,         1033,        1033},
    {"PlusSign",                        u"+1036",                     1036,         1036,        none},
    {"MinusSign",                       u"-1040",                     -1040,        -1040,       -1040},
    {"LeadingBlanks",                   u"   2057",                   2057,         2057,        none},
    {"BlanksBeforeSign",                u"  -7",                      -7,           -7,          none},
    {"DollarHex",                       u"$407",                      1031,         none,        none},
    {"DollarHexLowerCase",              u"$ff",                       255,          none,        none},
    {"LowerXHex",                       u"x409",                      1033,         none,        none},
    {"UpperXHex",                       u"X40C",                      1036,         none,        none},
    {"ZeroLowerXHex",                   u"0x410",                     1040,         none,        none},
    {"ZeroUpperXHex",                   u"0X809",                     2057,         none,        none},
    {"SignedHex",                       u"-$10",                      -16,          none,        none},
    {"PlusSignedHex",                   u"+0x1F",                     31,           none,        none},
    {"MaxInt",                          u"2147483647",                2147483647,   2147483647,  2147483647},
    {"MinInt",                          u"-2147483648",               INT32_MIN,    INT32_MIN,   INT32_MIN},
    {"MaxIntHex",                       u"$7FFFFFFF",                 2147483647,   none,        none},
    {"MinIntHex",                       u"-$80000000",                INT32_MIN,    none,        none},
    {"ManyLeadingZerosStillInRange",    u"00000000000000000000001",   1,            1,           1},
    {"OverflowByOne",                   u"2147483648",                none,         none,        none},
    {"UnderflowByOne",                  u"-2147483649",               none,         none,        none},
    {"HexBeyondSignedRange",            u"$80000000",                 none,         none,        none},
    {"HexAllOnes",                      u"$FFFFFFFF",                 none,         none,        none},
    {"HugeNumber",                      u"99999999999999999999999999",none,         none,        none},
    {"Empty",                           u"",                          none,         none,        none},
    {"OnlyBlanks",                      u"   ",                       none,         none,        none},
    {"OnlySign",                        u"-",                         none,         none,        none},
    {"OnlyPlus",                        u"+",                         none,         none,        none},
    {"OnlyDollar",                      u"$",                         none,         none,        none},
    {"OnlyZeroX",                       u"0x",                        none,         none,        none},
    {"TrailingBlank",                   u"1031 ",                     none,         none,        none},
    {"InnerBlank",                      u"10 31",                     none,         none,        none},
    {"BlankAfterSign",                  u"- 5",                       none,         none,        none},
    {"TwoSigns",                        u"+-5",                       none,         none,        none},
    {"MinusPlus",                       u"-+5",                       none,         none,        none},
    {"Letters",                         u"Deutsch",                   none,         none,        none},
    {"TrailingLetters",                 u"1031a",                     none,         none,        none},
    {"HexDigitsWithoutPrefix",          u"40C",                       none,         none,        none},
    {"BadHexDigit",                     u"$40G",                      none,         none,        none},
    {"DecimalPoint",                    u"10.5",                      none,         none,        none},
    {"Exponent",                        u"1e3",                       none,         none,        none},
    {"LeadingTab",                      u"\t1031",                    none,         none,        none},
    {"ArabicIndicDigits",               u"\u0661\u0662",              none,         none,        none},
    {"FullwidthDigits",                 u"\uFF11\uFF12",              none,         none,        none},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, IntegerText, testing::ValuesIn(integerCases), CaseName());

} // namespace
