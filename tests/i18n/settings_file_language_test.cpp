#include "i18n/settings_file_language.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <limits>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The path is passed to SettingsFileLanguage by each test, so this fixture needs no change of the
// environment to keep the user's own file out of reach.
class SettingsFileLanguageTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Replaces the whole file and creates its folder if needed. The assertions end only this
    // helper, not the calling test, though the test is then marked as failed.
    void writeSettingsFile(const QByteArray &content)
    {
        ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/Norvalen")));
        QFile file(settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    // A missing file and an empty one both give an empty array.
    QByteArray readSettingsFile() const
    {
        QFile file(settingsFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Must stay above settingsFile, whose initialiser asks it for the path.
    QTemporaryDir dir;
    QString settingsFile = dir.path() + QStringLiteral("/Norvalen/Thermexa.conf");
};

TEST_F(SettingsFileLanguageTest, NothingRememberedWithoutAFileAndReadingCreatesNothing)
{
    EXPECT_EQ(SettingsFileLanguage(settingsFile).read(), 0);
    // Looking for the folder is enough: without it there can be no file either.
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/Norvalen")));
}

// One file content and the number languageIn() must find in it, with 0 for nothing usable.
struct ReadCase
{
    const char *name;
    QByteArray content;
    qint32 expected;
};

// Needs no temporary folder, as languageIn() takes the bytes themselves.
class SettingsFileReadTest : public testing::TestWithParam<ReadCase>
{
};

TEST_P(SettingsFileReadTest, ReadsOnlyA32BitIntegerOfTheGeneralSection)
{
    const ReadCase &c = GetParam();
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Thermexa.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(c.content), c.content.size());
    file.close();
    EXPECT_EQ(SettingsFileLanguage(path).read(), c.expected) << "file:\n"
                                                             << c.content.toStdString();
}

// Qt's reader ignores the letter case of keys on Windows, and the writer follows it.
#if defined(Q_OS_WIN)
constexpr qint32 kKeyInAnotherLetterCase = 1040;
const QByteArray kKeyInAnotherLetterCaseStored = "[General]\nlanguage=1033\n";
#else
constexpr qint32 kKeyInAnotherLetterCase = 0;
const QByteArray kKeyInAnotherLetterCaseStored = "[General]\nLanguage=1033\nlanguage=1040\n";
#endif

// Up to Qt 6.4 Qt reads the first line together with a byte-order mark before it: blanks after
// the mark stay part of the key, and a second mark too. From Qt 6.8 it skips the mark first,
// and the writer follows either.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
constexpr qint32 kFirstKeyAfterTheMark = 0;
const QByteArray kBlanksAfterTheMarkStored =
    "[General]\nLanguage=1033\n\n\xEF\xBB\xBF  Language=1040\n";
const QByteArray kTwoMarksStored =
    "[General]\nLanguage=1033\n\n\xEF\xBB\xBF\xEF\xBB\xBFLanguage=1040\n";
#else
constexpr qint32 kFirstKeyAfterTheMark = 1033;
const QByteArray kBlanksAfterTheMarkStored = "\xEF\xBB\xBF  Language=1033\n";
const QByteArray kTwoMarksStored = "\xEF\xBB\xBF\xEF\xBB\xBFLanguage=1033\n";
#endif

const ReadCase readCases[] = {
    {"Valid", "[General]\nLanguage=1033\n", 1033},
    {"ValidAmongOtherValues", "[General]\nOther=5\nLanguage=1036\nMore=x\n", 1036},
    {"Zero", "[General]\nLanguage=0\n", 0},
    {"Missing", "[General]\nOther=1031\n", 0},
    {"InAnotherSection", "[Thermexa]\nLanguage=1031\n", 0},
    {"Negative", "[General]\nLanguage=-5\n", -5},
    {"MaxInt", "[General]\nLanguage=2147483647\n", 2147483647},
    {"MinInt", "[General]\nLanguage=-2147483648\n", std::numeric_limits<qint32>::min()},
    {"Text", "[General]\nLanguage=Deutsch\n", 0},
    {"Empty", "[General]\nLanguage=\n", 0},
    {"OutOfRange", "[General]\nLanguage=2147483648\n", 0},
    {"BelowRange", "[General]\nLanguage=-2147483649\n", 0},
    {"Huge", "[General]\nLanguage=99999999999999999999\n", 0},
    {"HexText", "[General]\nLanguage=0x409\n", 0},
    {"Fraction", "[General]\nLanguage=1031.5\n", 0},
    {"List", "[General]\nLanguage=1031, 1033\n", 0},
    {"EmptyFile", "", 0},
    {"Quoted", "[General]\nLanguage=\"1040\"\n", 1040},
    {"QuotedWithBlanks", "[General]\nLanguage=\" 1040\"\n", 0},
    {"BlanksAround", "[General]\nLanguage =  2057 \t\n", 2057},
    {"WithoutSection", "Language=2057\n", 2057},
    {"BeforeTheFirstSection", "Language=2057\n[Window]\nLanguage=1031\n", 2057},
    {"CarriageReturns", "[General]\r\nLanguage=1036\r\n", 1036},
    {"CarriageReturnsOnly", "[General]\rOther=1\rLanguage=1036\r", 1036},
    {"SectionInAnyLetterCase", "[general]\nLanguage=1040\n", 1040},
    {"SectionWithBlanks", "[ GENERAL ]\nLanguage=1040\n", 1040},
    // Unlike Language.ini: white space of every kind around names, and a header without "]".
    {"SectionAmongWhiteSpace", "[\f General\v]\nLanguage=1040\n", 1040},
    {"KeyAmongWhiteSpace", "[General]\n\vLanguage\f=1040\n", 1040},
    {"HeaderWithoutClosingBracket", "[Window]\nLanguage=1031\n[General\nLanguage=1040\n", 1040},
    {"OtherHeaderWithoutClosingBracket", "Language=1031\n[Window\nLanguage=1040\n", 1031},
    {"KeyInAnotherLetterCase", "[General]\nlanguage=1040\n", kKeyInAnotherLetterCase},
    {"TrailingComment", "[General]\nLanguage=1040 ; chosen at closing\n", 1040},
    {"CommentLine", "[General]\n; Language=1040\n", 0},
    {"LaterOneCounts", "[General]\nLanguage=1031\nLanguage=1033\n", 1033},
    {"EscapedDigits", "[General]\nLanguage=\\x31\\x30\\x33\\x33\n", 1033},
    {"EscapedKey", "[General]\nLang%75age=1033\n", 1033},
    {"ByteOrderMark", "\xEF\xBB\xBF[General]\nLanguage=1033\n", 1033},
    {"ByteOrderMarkThenBlanks", "\xEF\xBB\xBF  Language=1033\n", kFirstKeyAfterTheMark},
    {"TwoByteOrderMarks", "\xEF\xBB\xBF\xEF\xBB\xBFLanguage=1033\n", kFirstKeyAfterTheMark},
    {"ByteOrderMarkThenAKey", "\xEF\xBB\xBFLanguage=1033\n", 1033},
    // Qt never flushes its UTF-8 decoder: a sequence left incomplete after the value's last
    // plain byte gives no character; a blank after it completes it into one that is no digit.
    {"IncompleteUtf8AtTheEnd", "[General]\nLanguage=1031\xC2\n", 1031},
    {"IncompleteUtf8ThenABlank", "[General]\nLanguage=1031\xC2 \n", 0},
    {"IncompleteUtf8ThenAnEscapedDigit", "[General]\nLanguage=103\xE0\\x31\n", 1031},
    {"IncompleteUtf8AfterTrailingBlanks", "[General]\nLanguage=1031  \xEF\xBB\n", 1031},
    {"CompleteUtf8AtTheEnd", "[General]\nLanguage=1031\xC2\xA9\n", 0},
    // The decoder drops a byte-order mark where the value's text begins.
    {"ByteOrderMarkInTheValue",
     "Language=\xEF\xBB\xBF"
     "1\xED\xA0\n",
     1},
    // Serialised values are never decoded, a list declaring a huge count least of all
    // (decoding trusts the count and reaches for gigabytes): in a file that might hold one,
    // only a plain decimal language is read.
    {"SerialisedHugeList", "Language=@Variant(\\0\\0\\0\\t(\\0\\0\\0\\na\\2x)\n", 0},
    {"StringForm", "[General]\nLanguage=@String(1033)\n", 0},
    {"ByteArrayForm", "[General]\nLanguage=@ByteArray(1033)\n", 0},
    {"EscapedSerialisedForm", "[General]\nLanguage=\\x40String(1033)\n", 0},
    {"PlainBesideASerialisedValue",
     "[General]\nData=@Variant(\\0\\0\\0\\t(\\0\\0\\0\\na\\2x)\nLanguage=1036\n", 1036},
    {"QuotedBesideASerialisedValue", "[General]\nData=\\100\nLanguage=\"1036\"\n", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileReadTest, testing::ValuesIn(readCases), CaseName());

struct GuardCase
{
    const char *name;
    QByteArray content;
    bool mightHold;
};

class SerialisedValueGuardTest : public testing::TestWithParam<GuardCase>
{
};

// Every way a value's text can come to start with "@" is caught; digits standing for another
// character, or none, are not.
TEST_P(SerialisedValueGuardTest, FindsEveryAtAValueCanStartWith)
{
    const GuardCase &c = GetParam();
    EXPECT_EQ(SettingsFileLanguage::mightHoldSerialisedValue(c.content), c.mightHold)
        << c.content.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SerialisedValueGuardTest,
    testing::Values(GuardCase{"PlainFile", "[General]\nLanguage=1033\nOther=\"a, b\"\n", false},
                    GuardCase{"Empty", "", false},
                    GuardCase{"AtAnywhere", "; mail@example\n", true},
                    GuardCase{"HexEscape", "v=\\x40Variant(x)", true},
                    GuardCase{"HexEscapeWithZeros", "v=\\x0040", true},
                    GuardCase{"HexEscapeInCapitals", "v=\\xF0040", true},
                    GuardCase{"HexEscapeBeyond16Bits", "v=\\x10040", true},
                    GuardCase{"OctalEscape", "v=\\100", true},
                    GuardCase{"OctalEscapeWithZeros", "v=\\000100", true},
                    GuardCase{"OctalEscapeBeyond16Bits", "v=\\2000100", true},
                    GuardCase{"EscapedBackslashBefore", "v=\\\\x40", true},
                    GuardCase{"OtherHexEscape", "v=\\x41\\x4", false},
                    GuardCase{"OtherOctalEscape", "v=\\101\\10", false},
                    GuardCase{"HexDigitsWithoutX", "v=\\40", false},
                    GuardCase{"EscapeWithoutDigits", "v=\\x\\8\\", false}),
    CaseName());

// The bytes of a file before and after a store of the language.
struct StoreCase
{
    const char *name;
    QByteArray before;
    QByteArray after; // with 1033 stored
};

class SettingsFileStoreTest : public testing::TestWithParam<StoreCase>
{
};

// Only the value's bytes change, or one line is added: everything else stays byte for byte.
TEST_P(SettingsFileStoreTest, ChangesOnlyTheLanguage)
{
    const StoreCase &c = GetParam();
    EXPECT_EQ(SettingsFileLanguage::withLanguage(c.before, 1033), c.after);
}

const StoreCase storeCases[] = {
    {"NewFile", "", "[General]\nLanguage=1033\n"},
    {"Replaced", "[General]\nLanguage=1031\n", "[General]\nLanguage=1033\n"},
    {"InvalidReplaced", "[General]\nLanguage=Deutsch\nOther=7\n",
     "[General]\nLanguage=1033\nOther=7\n"},
    {"OthersKeptAsWritten",
     "[General]\nComment=\"a, b; c = d\"\nPadded=\"  spaced  \"\nLanguage=1031\n"
     "Data=@ByteArray(\\0x)\n",
     "[General]\nComment=\"a, b; c = d\"\nPadded=\"  spaced  \"\nLanguage=1033\n"
     "Data=@ByteArray(\\0x)\n"},
    {"BlanksQuotesAndCommentKept", "[general]\nLanguage = \"1040\" ; chosen\n",
     "[general]\nLanguage = 1033 ; chosen\n"},
    {"KeyInAnotherLetterCase", "[General]\nlanguage=1040\n", kKeyInAnotherLetterCaseStored},
    {"AddedAfterTheHeader", "[General]\nOther=7\n", "[General]\nLanguage=1033\nOther=7\n"},
    {"AddedWithTheFilesLineEnds", "[General]\r\nOther=7\r\n",
     "[General]\r\nLanguage=1033\r\nOther=7\r\n"},
    {"AddedWithCarriageReturnsOnly", "[General]\rOther=7\r", "[General]\rLanguage=1033\rOther=7\r"},
    {"HeaderWithoutLineEnd", "[General]", "[General]\nLanguage=1033\n\n[General]"},
    {"HeaderRunningOn", "[General]\\", "[General]\nLanguage=1033\n\n[General]\\"},
    {"HeaderWithComment", "[General] ; mine\nOther=7\n",
     "[General] ; mine\nLanguage=1033\nOther=7\n"},
    {"SectionAddedFirst", "[Window]\nPlace=3\nLanguage=1031\n",
     "[General]\nLanguage=1033\n\n[Window]\nPlace=3\nLanguage=1031\n"},
    {"SectionAddedAfterTheByteOrderMark", "\xEF\xBB\xBF[Window]\nPlace=3\n",
     "\xEF\xBB\xBF[General]\nLanguage=1033\n\n[Window]\nPlace=3\n"},
    {"FirstKeyAfterTheMarkAndBlanks", "\xEF\xBB\xBF  Language=1040\n", kBlanksAfterTheMarkStored},
    {"FirstKeyAfterTwoMarks", "\xEF\xBB\xBF\xEF\xBB\xBFLanguage=1040\n", kTwoMarksStored},
    {"LaterOneReplaced", "Language=1\n[General]\nLanguage=2\n",
     "Language=1\n[General]\nLanguage=1033\n"},
    {"SerialisedValueReplacedUndecoded", "Language=@Variant(\\0\\0\\0\\t(\\0\\0\\0\\na\\2x)\n",
     "Language=1033\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileStoreTest, testing::ValuesIn(storeCases), CaseName());

#if !defined(Q_OS_WIN)
// Qt's reader of these files is the Linux one (on Windows it ignores the letter case of keys).
// Every value Qt's own reader reads from `content`, by key. The content goes to a new file each
// time: Qt keeps files it has read by name, and may take a rewritten one of the same size for
// unchanged.
QVariantMap readWithQt(const QTemporaryDir &dir, const QByteArray &content)
{
    // Counts on over all calls, giving qt1.conf, qt2.conf and so on, so no name comes back while
    // the process runs.
    static int serial = 0;
    const QString path = dir.filePath(QStringLiteral("qt%1.conf").arg(++serial));
    QFile file(path);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so does not
    // compile in a function that returns one.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Writes out what QFile still buffers; the QSettings below would otherwise find an incomplete
    // file.
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    QVariantMap values;
    // The keys of all groups are listed, with the group in front, such as Window/Place, so equal
    // names in different sections stay apart in the map.
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// Qt's own reader sees every other value as before, and the stored language.
TEST_F(SettingsFileLanguageTest, QtsReaderSeesTheOtherValuesUnchanged)
{
    const QByteArray files[] = {
        "[General]\nComment=\"a, b; c = d\"\nPadded=\"  spaced  \"\nList=1, 2, 3\n"
        "Data=@ByteArray(ab)\nLanguage=1031\n\n[Window]\nPlace=3\nLanguage=7\n",
        "[general]\r\nEscaped=a\\tb\\x41\r\nLanguage=\"2057\" ; mine\r\nlanguage=3\r\n"
        "[Other]\r\nx=\"1,2\"\r\n",
        "Top=1\n[Window]\nSize=@Size(4 5)\n",
        "[Window]\rPlace=3\r",
        "\xEF\xBB\xBF\t Place=3\n[Window]\nSize=2\n",
        "\xEF\xBB\xBF\xEF\xBB\xBFLanguage=1040\n",
    };
    for (const QByteArray &before : files) {
        SCOPED_TRACE(before.toStdString());
        writeSettingsFile(before);
        ASSERT_TRUE(SettingsFileLanguage(settingsFile).store(1033));

        QVariantMap expected = readWithQt(dir, before);
        expected.insert(QStringLiteral("Language"), QStringLiteral("1033"));
        EXPECT_EQ(readWithQt(dir, readSettingsFile()), expected);
    }
}
#endif

TEST_F(SettingsFileLanguageTest, StoreCreatesTheFileAndRoundTripsExtremeValues)
{
    // The first value has to create folder and file, the later ones replace an entry that is
    // there. Going from -2147483648 to -1 shortens the file by nine bytes, and the exact
    // comparison below would show any left over at its end.
    for (const qint32 value :
         {std::numeric_limits<qint32>::min(), -1, 1, 2055, std::numeric_limits<qint32>::max()}) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        ASSERT_TRUE(SettingsFileLanguage(settingsFile).store(value));
        // A new object reads the value, so it must have come by way of the file.
        EXPECT_EQ(SettingsFileLanguage(settingsFile).read(), value);
        EXPECT_EQ(readSettingsFile(), "[General]\nLanguage=" + QByteArray::number(value) + '\n');
    }
}

TEST_F(SettingsFileLanguageTest, FailedStoreIsReported)
{
    // A file where the organisation's folder belongs: the settings file cannot be created
    // (this holds for the superuser too).
    QFile blocker(dir.path() + QStringLiteral("/Norvalen"));
    // Opening for writing is what creates the file; it stays empty.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(SettingsFileLanguage(settingsFile).store(1033));
}

TEST_F(SettingsFileLanguageTest, UserSettingsFileIsNorvalenThermexaInTheConfigurationFolder)
{
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // The variable belongs to the whole process, so it is changed just for the one call that asks
    // for the path.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    const QString path = SettingsFileLanguage::userSettingsPath();
    qputenv("XDG_CONFIG_HOME", previous);
#if defined(Q_OS_WIN)
    // Only the end is compared, which keeps the test independent of the folder that Windows
    // settings go to.
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Norvalen/Thermexa.conf"))) << path.toStdString();
#else
    EXPECT_EQ(path, settingsFile);
#endif
}

#if !defined(Q_OS_WIN)
TEST_F(SettingsFileLanguageTest, IsTheUsersRememberedLanguageHere)
{
    const std::unique_ptr<RememberedLanguage> user = openUserRememberedLanguage();
    const auto *file = dynamic_cast<const SettingsFileLanguage *>(user.get());
    ASSERT_NE(file, nullptr);
    // The environment is not redirected here, so both paths are those of the real user. The test
    // only compares them and neither reads nor stores.
    EXPECT_EQ(file->path(), SettingsFileLanguage::userSettingsPath());
}
#endif

#if defined(Q_OS_LINUX)
// Where the configuration file belongs stands something else: nothing is opened (opening a
// named pipe would wait for a writer for ever), nothing is remembered and nothing is stored.
class NonRegularSettingsTest : public SettingsFileLanguageTest,
                               public testing::WithParamInterface<const char *>
{
};

TEST_P(NonRegularSettingsTest, HoldsNothingAndTakesNothing)
{
    // Makes the comparisons below go by content and not by the address of the literals.
    const QByteArray kind = GetParam();
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/Norvalen")));
    const QByteArray path = QFile::encodeName(settingsFile);
    if (kind == "folder") {
        // Creates a folder with the very name of the settings file.
        ASSERT_TRUE(QDir().mkpath(settingsFile));
    } else if (kind == "named pipe") {
        ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
    } else {
        ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0);
    }
    // The object can be made in spite of the obstacle; it is read() and store() that have to
    // notice it, and both must return without waiting.
    SettingsFileLanguage language(settingsFile);
    EXPECT_EQ(language.read(), 0);
    EXPECT_FALSE(language.store(1033));
    // isFile() follows links, so it is false for all three kinds. It would be true if store() had
    // put a regular file in the place of the obstacle.
    EXPECT_FALSE(QFileInfo(settingsFile).isFile());
}

INSTANTIATE_TEST_SUITE_P(Kinds, NonRegularSettingsTest,
                         testing::Values("folder", "named pipe", "link to a device"), CaseName());

// Lets no write of this process grow a file while it lives, so writing fails with EFBIG
// even where the folder is writable.
class FileGrowthBlocker
{
public:
    FileGrowthBlocker()
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previousLimit);
        rlimit blocked = m_previousLimit;
        blocked.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &blocked);
    }
    ~FileGrowthBlocker()
    {
        setrlimit(RLIMIT_FSIZE, &m_previousLimit);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileGrowthBlocker(const FileGrowthBlocker &) = delete;
    FileGrowthBlocker &operator=(const FileGrowthBlocker &) = delete;

private:
    rlimit m_previousLimit{};
    void (*m_previousHandler)(int) = nullptr;
};

TEST_F(SettingsFileLanguageTest, WriteErrorIsReportedAndTheFileStaysWhole)
{
    // Has a second value beside the language, so a loss of the rest of the file would be noticed.
    const QByteArray before = "[General]\nOther=7\nLanguage=1031\n";
    writeSettingsFile(before);
    bool stored = true;
    {
        // Covers the store alone: reading works under the limit, but other output of the process
        // to files would fail as well.
        const FileGrowthBlocker blocker;
        stored = SettingsFileLanguage(settingsFile).store(1033);
    }
    EXPECT_FALSE(stored);
    // The limit stops writing but not emptying a file. A store that truncated the file before
    // writing would thus lose Other=7 here, which is what this comparison guards against.
    EXPECT_EQ(readSettingsFile(), before);
    // Creating an empty file is still possible under the limit, so a store that writes to a second
    // file first has to remove it again after the failure.
    EXPECT_EQ(QDir(dir.path() + QStringLiteral("/Norvalen")).entryList(QDir::Files),
              QStringList{QStringLiteral("Thermexa.conf")})
        << "nothing may be left beside it";
}
#endif

} // namespace
