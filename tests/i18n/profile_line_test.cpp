#include "i18n/profile_line.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

namespace {

// The two readers' dialects: blanks and tabs only and no header without "]" (Language.ini), or
// white space of every kind and a header running to the end of the line (the settings file).
constexpr const ProfileDialect &kNarrow = kWindowsProfileDialect;
constexpr const ProfileDialect &kWide = kQtSettingsDialect;

struct LineCase
{
    const char *name;
    const ProfileDialect *dialect;
    QByteArray line;
    ProfileLineKind kind;
    QByteArray sectionName;
    QByteArray key;
    QByteArray value;
};

std::string show(const ProfileLine<QByteArrayView> &line)
{
    return "kind " + std::to_string(int(line.kind)) + ", section \"" +
           line.sectionName.toByteArray().toStdString() + "\", key \"" +
           line.key.toByteArray().toStdString() + "\", value \"" +
           line.value.toByteArray().toStdString() + "\"";
}

class ProfileLineTest : public testing::TestWithParam<LineCase>
{
};

// The same rules for the file's bytes and for its decoded text.
TEST_P(ProfileLineTest, ClassifiesBytesAndTextAlike)
{
    const LineCase &c = GetParam();
    const ProfileLine<QByteArrayView> bytes =
        classifyProfileLine(QByteArrayView(c.line), *c.dialect);
    EXPECT_EQ(bytes.kind, c.kind) << show(bytes);
    EXPECT_EQ(bytes.sectionName, c.sectionName) << show(bytes);
    EXPECT_EQ(bytes.key, c.key) << show(bytes);
    EXPECT_EQ(bytes.value, c.value) << show(bytes);

    const QString text = QString::fromLatin1(c.line);
    const ProfileLine<QStringView> decoded = classifyProfileLine(QStringView(text), *c.dialect);
    EXPECT_EQ(decoded.kind, c.kind);
    EXPECT_EQ(decoded.sectionName, QString::fromLatin1(c.sectionName));
    EXPECT_EQ(decoded.key, QString::fromLatin1(c.key));
    EXPECT_EQ(decoded.value, QString::fromLatin1(c.value));
}

using enum ProfileLineKind;

// clang-format off
const LineCase lineCases[] = {
    {"Header",                        &kNarrow, "[Sprachen]",          SectionHeader, "Sprachen", "", ""},
    {"HeaderNameWithoutBlanks",       &kNarrow, "[ Sprachen\t] rest",  SectionHeader, "Sprachen", "", ""},
    {"HeaderUpToTheFirstBracket",     &kWide,   "[a]b]",               SectionHeader, "a", "", ""},
    {"HeaderWithEquals",              &kNarrow, "[a=b]",               SectionHeader, "a=b", "", ""},
    {"EmptyHeader",                   &kNarrow, "[]",                  SectionHeader, "", "", ""},
    {"UnclosedIsNoHeaderNarrow",      &kNarrow, "[General",            Other, "", "", ""},
    {"UnclosedEntryNarrow",           &kNarrow, "[a=b",                Entry, "", "[a", "b"},
    {"UnclosedHeaderWide",            &kWide,   "[General ",           SectionHeader, "General", "", ""},
    {"UnclosedHeaderWithEqualsWide",  &kWide,   "[a=b",                SectionHeader, "a=b", "", ""},
    {"NameWhiteSpaceNarrow",          &kNarrow, "[\fGeneral\v]",       SectionHeader, "\fGeneral\v", "", ""},
    {"NameWhiteSpaceWide",            &kWide,   "[\fGeneral\v]",       SectionHeader, "General", "", ""},
    {"Comment",                       &kNarrow, ";1031=Deutsch",       Comment, "", "", ""},
    {"CommentWide",                   &kWide,   "; [General]",         Comment, "", "", ""},
    {"Entry",                         &kNarrow, "1031 \t=\t Deutsch ", Entry, "", "1031", "Deutsch"},
    {"ValueHoldsEquals",              &kNarrow, "a=b=c",               Entry, "", "a", "b=c"},
    {"EmptyKey",                      &kNarrow, "=Deutsch",            Entry, "", "", "Deutsch"},
    {"EmptyValue",                    &kWide,   "Language= \t",        Entry, "", "Language", ""},
    {"KeyWhiteSpaceNarrow",           &kNarrow, "Lang\v=\v1",          Entry, "", "Lang\v", "\v1"},
    {"KeyWhiteSpaceWideValueBlanks",  &kWide,   "Lang\f\v=\v1\f",      Entry, "", "Lang", "\v1\f"},
    {"SemicolonInsideIsNoComment",    &kNarrow, "a=b ; c",             Entry, "", "a", "b ; c"},
    {"NoEquals",                      &kNarrow, "Deutsch",             Other, "", "", ""},
    {"Empty",                         &kWide,   "",                    Other, "", "", ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, ProfileLineTest, testing::ValuesIn(lineCases), CaseName());

// A reader that knows quotes names the "=" outside them; the parts are views into the line.
TEST(ProfileLine, TakesTheEqualsSignTheReaderNames)
{
    const QByteArray line = "\"a=b\" = c";
    const ProfileLine<QByteArrayView> parts = classifyProfileLine(QByteArrayView(line), kWide, 6);
    EXPECT_EQ(parts.kind, Entry);
    EXPECT_EQ(parts.key, "\"a=b\"");
    EXPECT_EQ(parts.value, "c");
    EXPECT_EQ(parts.value.data(), line.constData() + 8);
    EXPECT_EQ(classifyProfileLine(QByteArrayView(line), kWide, -1).kind, Other);
}

TEST(ProfileLine, SectionNamesMatchInAnyLetterCase)
{
    EXPECT_TRUE(sameSectionName(QByteArrayView("GeNeRaL"), QByteArrayView("general")));
    EXPECT_FALSE(sameSectionName(QByteArrayView("General2"), QByteArrayView("general")));
    EXPECT_TRUE(sameSectionName(QStringView(u"SPRÄCHEN"), QStringView(u"sprächen")));
    EXPECT_FALSE(sameSectionName(QStringView(u"SPRACHEN"), QStringView(u"sprächen")));
}

} // namespace
