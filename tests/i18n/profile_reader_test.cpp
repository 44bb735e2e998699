#include "i18n/profile_reader.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sstream>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace {

std::string describe(const QList<ProfileEntry> &entries)
{
    std::ostringstream out;
    out << "[";
    for (const ProfileEntry &e : entries)
        out << " {" << e.key.toStdString() << "|" << e.value.toStdString() << "}";
    out << " ]";
    return out.str();
}

struct ProfileCase
{
    const char *name;
    QByteArray content;
    QList<ProfileEntry> expected;
};

class ProfileSectionTest : public testing::TestWithParam<ProfileCase>
{
};

TEST_P(ProfileSectionTest, ReadsTheSectionLikeAWindowsProfile)
{
    const ProfileCase &c = GetParam();
    const QList<ProfileEntry> entries = parseProfileSection(c.content, QStringLiteral("SPRACHEN"));
    EXPECT_EQ(entries, c.expected)
        << "expected " << describe(c.expected) << "\n came    " << describe(entries);
}

const QString de = QStringLiteral("Deutsch");
const QString en = QStringLiteral("English");

// `text` as UTF-16 bytes with the byte-order mark of that byte order.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + low : QByteArray{&low, 1} + high;
    }
    return bytes;
}

const QString frenchList = QStringLiteral("[SPRACHEN]\r\n1031=Deutsch\r\n1036=Français\r\n");

const ProfileCase profileCases[] = {
    {"PlainEntriesInFileOrder",
     "[SPRACHEN]\n1033=English\n1031=Deutsch\n",
     {{"1033", en}, {"1031", de}}},
    {"SectionNameIgnoresCase", "[sprachen]\n1031=Deutsch\n", {{"1031", de}}},
    {"SectionNameMixedCaseWithBlanks", "  [ Sprachen ]  \n1031=Deutsch\n", {{"1031", de}}},
    {"OtherSectionsSkipped",
     "[Other]\n1=a\n[SPRACHEN]\n1031=Deutsch\n[After]\n2=b\n",
     {{"1031", de}}},
    {"EntriesBeforeAnySectionSkipped", "1040=Italiano\n[SPRACHEN]\n1031=Deutsch\n", {{"1031", de}}},
    {"OnlyFirstSectionOfTheNameRead",
     "[SPRACHEN]\n1031=Deutsch\n[X]\n[sprachen]\n1033=English\n",
     {{"1031", de}}},
    {"BlanksAndTabsAroundKeyAndValue",
     "[SPRACHEN]\n  1031 \t=\t Deutsch  \n\t1033=English\t\n",
     {{"1031", de}, {"1033", en}}},
    {"DoubleQuotesRemoved", "[SPRACHEN]\n1031=\"Deutsch\"\n", {{"1031", de}}},
    {"SingleQuotesRemoved", "[SPRACHEN]\n1031='Deutsch'\n", {{"1031", de}}},
    {"BlanksInsideQuotesKept", "[SPRACHEN]\n1031=\"  Deutsch \"\n", {{"1031", "  Deutsch "}}},
    {"QuotesRemovedAfterTrimming", "[SPRACHEN]\n1031=  \"Deutsch\"  \n", {{"1031", de}}},
    {"MismatchedQuotesKept", "[SPRACHEN]\n1031=\"Deutsch'\n", {{"1031", "\"Deutsch'"}}},
    {"SingleQuoteCharacterKept", "[SPRACHEN]\n1031=\"\n", {{"1031", "\""}}},
    {"EmptyQuotedValue", "[SPRACHEN]\n1031=\"\"\n", {{"1031", ""}}},
    {"OnlyOuterQuotePairRemoved", "[SPRACHEN]\n1031=\"\"x\"\"\n", {{"1031", "\"x\""}}},
    {"EmptyValue", "[SPRACHEN]\n1031=\n", {{"1031", ""}}},
    {"EmptyKeyKept", "[SPRACHEN]\n=Deutsch\n", {{"", de}}},
    {"ValueMayHoldEquals", "[SPRACHEN]\n1031=a=b\n", {{"1031", "a=b"}}},
    {"CommentLinesIgnored",
     "[SPRACHEN]\n;1040=Italiano\n  ; 1036=Francais\n1031=Deutsch\n",
     {{"1031", de}}},
    {"SemicolonInsideValueKept", "[SPRACHEN]\n1031=Deutsch ; de\n", {{"1031", "Deutsch ; de"}}},
    {"LinesWithoutEqualsIgnored", "[SPRACHEN]\nDeutsch\n\n1031=Deutsch\n", {{"1031", de}}},
    {"DuplicateKeysKeptInOrder",
     "[SPRACHEN]\n1031=Deutsch\n1033=English\n1031=Deutsch (2)\n",
     {{"1031", de}, {"1033", en}, {"1031", "Deutsch (2)"}}},
    {"CrLfLineEnds",
     "[SPRACHEN]\r\n1031=Deutsch\r\n1033=English\r\n",
     {{"1031", de}, {"1033", en}}},
    {"NoFinalLineEnd", "[SPRACHEN]\n1031=Deutsch", {{"1031", de}}},
    // Unlike the settings file: a CR alone ends no line, a backslash escapes nothing, and a
    // "[" without a "]" starts no section.
    {"LoneCarriageReturnEndsNoLine", "[SPRACHEN]\r1031=Deutsch\r1033=English\n", {}},
    {"LoneCarriageReturnStaysInTheValue",
     "[SPRACHEN]\n1031=Deutsch\r1033=English\n",
     {{"1031", "Deutsch\r1033=English"}}},
    {"BackslashIsAPlainCharacter", "[SPRACHEN]\n1031=Deu\\tsch\\\n", {{"1031", "Deu\\tsch\\"}}},
    {"UnclosedBracketIsNoHeader",
     "[SPRACHEN]\n[1040=Italiano\n[Other\n1031=Deutsch\n",
     {{"[1040", "Italiano"}, {"1031", de}}},
    {"Utf8BomSkipped", "\xEF\xBB\xBF[SPRACHEN]\n1031=Deutsch\n", {{"1031", de}}},
    {"Utf8Values",
     "[SPRACHEN]\n1036=Fran\xC3\xA7"
     "ais\n1049=\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9\n",
     {{"1036", QString::fromUtf8("Français")}, {"1049", QString::fromUtf8("Русский")}}},
    {"Windows1252WithoutMark",
     "[SPRACHEN]\n1036=Fran\xE7"
     "ais\n1031=Deutsch \x80\n",
     {{"1036", QString::fromUtf8("Français")}, {"1031", QString::fromUtf8("Deutsch €")}}},
    {"Windows1252WhereOneSequenceIsNotUtf8",
     "[SPRACHEN]\n1036=Fran\xC3\xA7"
     "ais\n1040=Italiano \xE0\n",
     {{"1036", QString::fromUtf8("FranÃ§ais")}, {"1040", QString::fromUtf8("Italiano à")}}},
    {"Utf16LittleEndianWithMark",
     utf16(frenchList, false),
     {{"1031", de}, {"1036", QString::fromUtf8("Français")}}},
    {"Utf16BigEndianWithMark",
     utf16(frenchList, true),
     {{"1031", de}, {"1036", QString::fromUtf8("Français")}}},
    {"Utf8MarkBeforeNonUtf8BytesStaysUtf8",
     "\xEF\xBB\xBF[SPRACHEN]\n1036=Fran\xE7"
     "ais\n",
     {{"1036", QString::fromUtf8("Fran\uFFFDais")}}},
    {"MissingSection", "[Other]\n1031=Deutsch\n", {}},
    {"SectionNamePrefixDoesNotMatch", "[SPRACHENX]\n1031=Deutsch\n", {}},
    {"EmptyContent", "", {}},
    {"EmptySection", "[SPRACHEN]\n[Other]\n1=a\n", {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProfileSectionTest, testing::ValuesIn(profileCases), CaseName());

struct CutCase
{
    const char *name;
    QString value;
    QString expected;
};

class ProfileValueCutTest : public testing::TestWithParam<CutCase>
{
};

TEST_P(ProfileValueCutTest, CutsValuesAt2047Characters)
{
    const CutCase &c = GetParam();
    const QByteArray content = "[SPRACHEN]\n1031=" + c.value.toUtf8() + "\n";
    const QList<ProfileEntry> entries = parseProfileSection(content, QStringLiteral("SPRACHEN"));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].value.size(), c.expected.size());
    EXPECT_EQ(entries[0].value, c.expected);
}

const CutCase cutCases[] = {
    {"Exactly2047Kept", QString(2047, u'a'), QString(2047, u'a')},
    {"Over2047Cut", QString(2047, u'a') + QStringLiteral("bcd"), QString(2047, u'a')},
    {"CutAfterQuotesRemoved", u'"' + QString(2050, u'q') + u'"', QString(2047, u'q')},
    {"QuotedExactly2047Kept", u'\'' + QString(2047, u'q') + u'\'', QString(2047, u'q')},
    {"UmlautsCountAsOneCharacter", QString(3000, u'ä'), QString(2047, u'ä')},
    {"NoHalfSurrogatePairAtTheCut", QString(2046, u'a') + QString::fromUtf8("😀x"),
     QString(2046, u'a')},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProfileValueCutTest, testing::ValuesIn(cutCases), CaseName());

TEST(ProfileFileTest, ReadsAFileFromDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("Language.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF[SPRACHEN]\r\n1031=Deutsch\r\n1033=English\r\n");
    file.close();

    const QList<ProfileEntry> entries =
        readProfileSection(file.fileName(), QStringLiteral("sprachen"));
    const QList<ProfileEntry> expected{{"1031", "Deutsch"}, {"1033", "English"}};
    EXPECT_EQ(entries, expected) << describe(entries);
}

// A list of languages is small: a file above the limit is not read (50 MB of "a=b" lines
// took seconds and gigabytes), one of exactly the limit is.
TEST(ProfileFileTest, FilesAboveTheLimitGiveNoEntries)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray head = "[SPRACHEN]\n1031=Deutsch\n";
    const struct
    {
        const char *name;
        qint64 size;
        bool read;
    } cases[] = {
        {"exactly the limit", ProfileFileMaxSize, true},
        {"one byte more", ProfileFileMaxSize + 1, false},
        {"ten times the limit", 10 * ProfileFileMaxSize, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(dir.filePath(QStringLiteral("Language.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray content = head;
        content += QByteArray(c.size - head.size() - 1, 'a');
        content += '\n';
        ASSERT_EQ(file.write(content), c.size);
        file.close();
        const QList<ProfileEntry> entries =
            readProfileSection(file.fileName(), QStringLiteral("SPRACHEN"));
        const QList<ProfileEntry> expected =
            c.read ? QList<ProfileEntry>{{"1031", "Deutsch"}} : QList<ProfileEntry>{};
        EXPECT_EQ(entries, expected) << describe(entries);
    }
}

TEST(ProfileFileTest, MissingFileGivesNoEntries)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(
        readProfileSection(dir.filePath(QStringLiteral("Language.ini")), QStringLiteral("SPRACHEN"))
            .isEmpty());
}

TEST(ProfileFileTest, FolderNamedLikeTheFileGivesNoEntries)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Language.ini")));
    EXPECT_TRUE(
        readProfileSection(dir.filePath(QStringLiteral("Language.ini")), QStringLiteral("SPRACHEN"))
            .isEmpty());
}

#if defined(Q_OS_UNIX)
TEST(ProfileFileTest, PipeNamedLikeTheFileGivesNoEntriesWithoutWaiting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Language.ini"));
    ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    EXPECT_TRUE(readProfileSection(path, QStringLiteral("SPRACHEN")).isEmpty());
}
#endif

} // namespace
