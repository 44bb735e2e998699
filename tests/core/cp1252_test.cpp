#include "core/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteDecodesToOneCharacterAndEncodesBack)
{
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << byte);
        const char16_t character = Cp1252::toUnicode(static_cast<unsigned char>(byte));
        const std::optional<unsigned char> back = Cp1252::fromUnicode(character);
        ASSERT_TRUE(back.has_value()) << "U+" << std::hex << int(character) << " does not encode";
        EXPECT_EQ(*back, byte);
    }
}

TEST(Cp1252, DecodesTheCharactersTheTablesUse)
{
    struct Case
    {
        unsigned char byte;
        char16_t expected;
    };
    const Case cases[] = {
        {0xD8, u'Ø'},   {0xB0, u'°'},   {0xE4, u'ä'},   {0x80, u'€'},   {0x8A, u'Š'},
        {0x9F, u'Ÿ'},   {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
        {0x9D, 0x009D}, {0x41, u'A'},   {0x00, 0x0000}, {0xFF, u'ÿ'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << int(c.byte));
        EXPECT_EQ(int(Cp1252::toUnicode(c.byte)), int(c.expected));
    }
}

TEST(Cp1252, TextsOutsideTheCodePageDoNotEncode)
{
    const char16_t outside[] = {0x0080, 0x0085, 0x009F, 0x0100, 0x20AD, 0x4E2D};
    for (char16_t character : outside) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(character));
        EXPECT_FALSE(Cp1252::fromUnicode(character).has_value());
        EXPECT_FALSE(Cp1252::encode(QString(QChar(character))).has_value());
    }
    EXPECT_FALSE(Cp1252::encode(u"100°C \u4E2D").has_value());
}

TEST(Cp1252, DecodeAndEncodeAreInverse)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    const QString decoded = Cp1252::decode(all);
    ASSERT_EQ(decoded.size(), 256);
    EXPECT_EQ(Cp1252::encode(decoded).value_or(QByteArray()), all);
    EXPECT_EQ(Cp1252::decode(QByteArray("L;\xD8"
                                        "D;100\xB0"
                                        "C")),
              QStringLiteral("L;ØD;100°C"));
}

} // namespace
