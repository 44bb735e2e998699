#include "i18n/integer_text.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

struct IntegerCase
{
    const char *name;
    const char16_t *text;
    std::optional<qint32> expected;
};

class TextToInt32Test : public testing::TestWithParam<IntegerCase>
{
};

TEST_P(TextToInt32Test, ConvertsByThePlatformIntegerRules)
{
    const IntegerCase &c = GetParam();
    const std::optional<qint32> result = textToInt32(QString::fromUtf16(c.text));
    if (c.expected) {
        ASSERT_TRUE(result.has_value()) << "text '" << QString::fromUtf16(c.text).toStdString()
                                        << "' should convert to " << *c.expected;
        EXPECT_EQ(*result, *c.expected)
            << "text '" << QString::fromUtf16(c.text).toStdString() << "'";
    } else {
        EXPECT_FALSE(result.has_value())
            << "text '" << QString::fromUtf16(c.text).toStdString()
            << "' should be a conversion error but gave " << result.value_or(0);
    }
}

const IntegerCase integerCases[] = {
    {"Decimal", u"1031", 1031},
    {"Zero", u"0", 0},
    {"LeadingZeros", u"0001033", 1033},
    {"PlusSign", u"+1036", 1036},
    {"MinusSign", u"-1040", -1040},
    {"LeadingBlanks", u"   2057", 2057},
    {"BlanksBeforeSign", u"  -7", -7},
    {"DollarHex", u"$407", 1031},
    {"DollarHexLowerCase", u"$ff", 255},
    {"LowerXHex", u"x409", 1033},
    {"UpperXHex", u"X40C", 1036},
    {"ZeroLowerXHex", u"0x410", 1040},
    {"ZeroUpperXHex", u"0X809", 2057},
    {"SignedHex", u"-$10", -16},
    {"PlusSignedHex", u"+0x1F", 31},
    {"MaxInt", u"2147483647", 2147483647},
    {"MinInt", u"-2147483648", -2147483647 - 1},
    {"MaxIntHex", u"$7FFFFFFF", 2147483647},
    {"MinIntHex", u"-$80000000", -2147483647 - 1},
    {"ManyLeadingZerosStillInRange", u"00000000000000000000001", 1},
    {"OverflowByOne", u"2147483648", std::nullopt},
    {"UnderflowByOne", u"-2147483649", std::nullopt},
    {"HexBeyondSignedRange", u"$80000000", std::nullopt},
    {"HexAllOnes", u"$FFFFFFFF", std::nullopt},
    {"HugeNumber", u"99999999999999999999999999", std::nullopt},
    {"Empty", u"", std::nullopt},
    {"OnlyBlanks", u"   ", std::nullopt},
    {"OnlySign", u"-", std::nullopt},
    {"OnlyDollar", u"$", std::nullopt},
    {"OnlyZeroX", u"0x", std::nullopt},
    {"TrailingBlank", u"1031 ", std::nullopt},
    {"InnerBlank", u"10 31", std::nullopt},
    {"BlankAfterSign", u"- 5", std::nullopt},
    {"TwoSigns", u"+-5", std::nullopt},
    {"Letters", u"Deutsch", std::nullopt},
    {"TrailingLetters", u"1031a", std::nullopt},
    {"HexDigitsWithoutPrefix", u"40C", std::nullopt},
    {"BadHexDigit", u"$40G", std::nullopt},
    {"DecimalPoint", u"10.5", std::nullopt},
    {"Exponent", u"1e3", std::nullopt},
    {"LeadingTab", u"\t1031", std::nullopt},
    {"ArabicIndicDigits", u"\u0661\u0662", std::nullopt},
    {"FullwidthDigits", u"\uFF11\uFF12", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextToInt32Test, testing::ValuesIn(integerCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
