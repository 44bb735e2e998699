#include "core/integer_text.h"

#include "support/case_name.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr std::optional<qint32> none = std::nullopt;
constexpr std::optional<qint64> noLength = std::nullopt;

// One text read in each form: the platform's integer texts (textToInt32), a whole number as
// a list item shows it (wholeNumberToInt32), a plain decimal integer as a program writes it
// (plainDecimalToInt32), a colour number (colourNumberToInt32, the 32-bit pattern of
// -2^31 .. 2^32 - 1) and the length of a module's end marker (plainLengthToInt64).
struct IntegerCase
{
    const char *name;
    const char16_t *text;
    std::optional<qint32> platform;
    std::optional<qint32> wholeNumber;
    std::optional<qint32> plainDecimal;
    std::optional<qint32> colour;
    std::optional<qint64> length;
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
    EXPECT_EQ(colourNumberToInt32(text), c.colour)
        << "colour form of '" << text.toStdString() << "'";
    EXPECT_EQ(plainLengthToInt64(text), c.length)
        << "length form of '" << text.toStdString() << "'";
}

// clang-format off
const IntegerCase integerCases[] = {
    //  name                            text                          platform     whole        plain        colour       length
    {"Decimal",                         u"1031",                      1031,        1031,        1031,        1031,        1031},
    {"Zero",                            u"0",                         0,           0,           0,           0,           0},
    {"LeadingZeros",                    u"0001033",                   1033,        1033,        1033,        1033,        1033},
    {"PlusSign",                        u"+1036",                     1036,        1036,        none,        1036,        noLength},
    {"MinusSign",                       u"-1040",                     -1040,       -1040,       -1040,       -1040,       noLength},
    {"LeadingBlanks",                   u"   2057",                   2057,        2057,        none,        none,        noLength},
    {"BlanksBeforeSign",                u"  -7",                      -7,          -7,          none,        none,        noLength},
    {"DollarHex",                       u"$407",                      1031,        none,        none,        1031,        noLength},
    {"DollarHexLowerCase",              u"$ff",                       255,         none,        none,        255,         noLength},
    {"LowerXHex",                       u"x409",                      1033,        none,        none,        none,        noLength},
    {"UpperXHex",                       u"X40C",                      1036,        none,        none,        none,        noLength},
    {"ZeroLowerXHex",                   u"0x410",                     1040,        none,        none,        none,        noLength},
    {"ZeroUpperXHex",                   u"0X809",                     2057,        none,        none,        none,        noLength},
    {"SignedHex",                       u"-$10",                      -16,         none,        none,        none,        noLength},
    {"PlusSignedHex",                   u"+0x1F",                     31,          none,        none,        none,        noLength},
    {"MaxInt",                          u"2147483647",                2147483647,  2147483647,  2147483647,  2147483647,  2147483647},
    {"MinInt",                          u"-2147483648",               INT32_MIN,   INT32_MIN,   INT32_MIN,   INT32_MIN,   noLength},
    {"MaxIntHex",                       u"$7FFFFFFF",                 2147483647,  none,        none,        2147483647,  noLength},
    {"MinIntHex",                       u"-$80000000",                INT32_MIN,   none,        none,        none,        noLength},
    {"ManyLeadingZerosStillInRange",    u"00000000000000000000001",   1,           1,           1,           1,           1},
    {"OverflowByOne",                   u"2147483648",                none,        none,        none,        INT32_MIN,   2147483648},
    {"UnderflowByOne",                  u"-2147483649",               none,        none,        none,        none,        noLength},
    {"HexBeyondSignedRange",            u"$80000000",                 none,        none,        none,        INT32_MIN,   noLength},
    {"HexAllOnes",                      u"$FFFFFFFF",                 none,        none,        none,        -1,          noLength},
    {"HugeNumber",                      u"99999999999999999999999999",none,        none,        none,        none,        noLength},
    {"Empty",                           u"",                          none,        none,        none,        none,        noLength},
    {"OnlyBlanks",                      u"   ",                       none,        none,        none,        none,        noLength},
    {"OnlySign",                        u"-",                         none,        none,        none,        none,        noLength},
    {"OnlyPlus",                        u"+",                         none,        none,        none,        none,        noLength},
    {"OnlyDollar",                      u"$",                         none,        none,        none,        none,        noLength},
    {"OnlyZeroX",                       u"0x",                        none,        none,        none,        none,        noLength},
    {"TrailingBlank",                   u"1031 ",                     none,        none,        none,        none,        noLength},
    {"InnerBlank",                      u"10 31",                     none,        none,        none,        none,        noLength},
    {"BlankAfterSign",                  u"- 5",                       none,        none,        none,        none,        noLength},
    {"TwoSigns",                        u"+-5",                       none,        none,        none,        none,        noLength},
    {"MinusPlus",                       u"-+5",                       none,        none,        none,        none,        noLength},
    {"Letters",                         u"Deutsch",                   none,        none,        none,        none,        noLength},
    {"TrailingLetters",                 u"1031a",                     none,        none,        none,        none,        noLength},
    {"HexDigitsWithoutPrefix",          u"40C",                       none,        none,        none,        none,        noLength},
    {"BadHexDigit",                     u"$40G",                      none,        none,        none,        none,        noLength},
    {"DecimalPoint",                    u"10.5",                      none,        none,        none,        none,        noLength},
    {"Exponent",                        u"1e3",                       none,        none,        none,        none,        noLength},
    {"LeadingTab",                      u"\t1031",                    none,        none,        none,        none,        noLength},
    {"ArabicIndicDigits",               u"\u0661\u0662",              none,        none,        none,        none,        noLength},
    {"FullwidthDigits",                 u"\uFF11\uFF12",              none,        none,        none,        none,        noLength},
    {"DecimalColour",                   u"14609903",                  14609903,    14609903,    14609903,    14609903,    14609903},
    {"DollarHexColour",                 u"$00DEEDEF",                 14609903,    none,        none,        14609903,    noLength},
    {"SystemColourAsHex",               u"$FF00000F",                 none,        none,        none,        -16777201,   noLength},
    {"SystemColourAsNegative",          u"-16777201",                 -16777201,   -16777201,   -16777201,   -16777201,   noLength},
    {"HexBeyondColourRange",            u"$100000000",                none,        none,        none,        none,        noLength},
    {"DecimalAllOnes",                  u"4294967295",                none,        none,        none,        -1,          4294967295},
    {"ColourOverflowByOne",             u"4294967296",                none,        none,        none,        none,        4294967296},
    {"MaxLength",                       u"9223372036854775807",       none,        none,        none,        none,        INT64_MAX},
    {"LengthOverflowByOne",             u"9223372036854775808",       none,        none,        none,        none,        noLength},
    {"SignAfterDollar",                 u"$-10",                      none,        none,        none,        none,        noLength},
    {"BlankAfterDollar",                u"$ 1F",                      none,        none,        none,        none,        noLength},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, IntegerText, testing::ValuesIn(integerCases), CaseName());

} // namespace
