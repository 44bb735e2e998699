/*
 * Checks how a remembered language is read from and stored in a QSettings, down to the bytes of
 * the file behind it. The fixture sends the user's settings to a temporary folder; a test then
 * puts a file there if it needs one, opens it through openUserSettings() and hands the result to a
 * RememberedLanguage. Stored values are checked in the raw file or through a second QSettings. The
 * redirection changes state of the whole process, so it has to come before the first settings are
 * opened. The last tests put obstacles in the way of the file and expect a refusal or a reported
 * failure.
 */
#include "i18n/remembered_language.h"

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

// Gives each test an empty configuration folder of its own and puts the environment back
// afterwards. The paths set in QSettings are static and stay set, but the next SetUp() points them
// at its own folder.
class RememberedLanguageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Every QSettings of organisation and application names, and the user's configuration
        // folder, now live in the temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        FPreviousConfigHome = qgetenv("XDG_CONFIG_HOME");
        // qgetenv returns an empty array both for an unset variable and for an empty one; this
        // flag tells them apart, so TearDown() can restore either state exactly.
        FHadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        settingsFile = dir.path() + QStringLiteral("/Norvalen/Thermexa.conf");
    }

    void TearDown() override
    {
        if (FHadConfigHome)
            qputenv("XDG_CONFIG_HOME", FPreviousConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    // Replaces the whole file. The QFile closes at the end of the function, so the bytes are on
    // disk before a test opens the settings; call this first, then openUserSettings().
    void writeSettingsFile(const QByteArray &content)
    {
        ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/Norvalen")));
        QFile file(settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Empty both for a file that is missing or unreadable and for one without content.
    QByteArray readSettingsFile() const
    {
        QFile file(settingsFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Removes the folder and all it holds when the fixture is destroyed, after TearDown().
    QTemporaryDir dir;
    QString settingsFile;

private:
    QByteArray FPreviousConfigHome;
    bool FHadConfigHome = false;
};

TEST_F(RememberedLanguageTest, UserSettingsAreNorvalenThermexa)
{
    const std::unique_ptr<QSettings> settings = RememberedLanguage::openUserSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->scope(), QSettings::UserScope);
#if defined(Q_OS_LINUX)
    // The full path shows organisation, application and folder at once; on other systems the names
    // are compared one by one, as the store need not be a file in this folder.
    EXPECT_EQ(settings->fileName(), settingsFile);
#else
    EXPECT_EQ(settings->format(), QSettings::NativeFormat);
    EXPECT_EQ(settings->organizationName(), QStringLiteral("Norvalen"));
    EXPECT_EQ(settings->applicationName(), QStringLiteral("Thermexa"));
#endif
}

TEST_F(RememberedLanguageTest, NothingRememberedWithoutASettingsFile)
{
    const std::unique_ptr<QSettings> settings = RememberedLanguage::openUserSettings();
    EXPECT_EQ(RememberedLanguage(*settings).read(), 0);
    EXPECT_FALSE(QFile::exists(settingsFile)) << "reading must not create the settings";
    // The organisation's folder must not appear either, not just the file in it.
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/Norvalen")));
}

// One file content and the number read() must give for it; 0 stands for nothing remembered.
struct StoredCase
{
    const char *name;
    QByteArray fileContent;
    qint32 expected;
};

class RememberedLanguageReadTest : public RememberedLanguageTest,
                                   public testing::WithParamInterface<StoredCase>
{
};

TEST_P(RememberedLanguageReadTest, ReadsOnlyA32BitInteger)
{
    const StoredCase &c = GetParam();
    writeSettingsFile(c.fileContent);
    const std::unique_ptr<QSettings> settings = RememberedLanguage::openUserSettings();
    EXPECT_EQ(RememberedLanguage(*settings).read(), c.expected) << "file:\n"
                                                                << c.fileContent.toStdString();
}

// The limits are those of qint32, and a number beyond them is dropped, not clamped or wrapped:
// 2147483647 is read as it is, 2147483648 gives 0. Text must be a plain decimal number as a whole,
// so 0x409 and 1031.5 give 0 as well. Quotes round the value do not matter, and lines before any
// section count as part of [General]. A stored 0 cannot be told from a missing value.
const StoredCase storedCases[] = {
    {"Valid", "[General]\nLanguage=1033\n", 1033},
    {"ValidAmongOtherValues", "[General]\nOther=5\nLanguage=1036\nMore=x\n", 1036},
    {"Zero", "[General]\nLanguage=0\n", 0},
    {"Missing", "[General]\nOther=1031\n", 0},
    {"InAnotherGroup", "[Thermexa]\nLanguage=1031\n", 0},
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
    {"WithoutSection", "Language=2057\n", 2057},
    {"CarriageReturns", "[General]\r\nLanguage=1036\r\n", 1036},
    // A serialised list declaring a huge count: kept as text, never decoded (decoding trusts
    // the count and reaches for gigabytes).
    {"SerialisedHugeList", "Language=@Variant(\\0\\0\\0\\t(\\0\\0\\0\\na\\2x)\n", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, RememberedLanguageReadTest, testing::ValuesIn(storedCases),
                         CaseName());

// Settings stores with typed values (the registry's integer types) arrive as typed variants.
TEST_F(RememberedLanguageTest, TypedValuesMustFitIn32Bits)
{
    // Values are set and read through this one object with no sync in between, so that read()
    // meets the variant with its type and not the text a file would make of it.
    QSettings settings(dir.path() + QStringLiteral("/typed.conf"), QSettings::IniFormat);
    RememberedLanguage remembered(settings);
    // The numbers beyond the range would turn into plausible values if they were merely cut to 32
    // bits: 4294967295 into -1, and 5000000000 into 705032704. The double and the bool are refused
    // for their type, although 1031.0 is whole and true would convert to 1.
    const struct
    {
        const char *name;
        QVariant value;
        qint32 expected;
    } cases[] = {
        {"int", QVariant(1040), 1040},
        {"unsigned in range", QVariant(quint32(2057)), 2057},
        {"unsigned beyond int", QVariant(quint32(4294967295u)), 0},
        {"64-bit in range", QVariant(qint64(-7)), -7},
        {"64-bit beyond int", QVariant(qint64(5000000000)), 0},
        {"unsigned 64-bit beyond int", QVariant(quint64(2147483648u)), 0},
        {"double", QVariant(1031.0), 0},
        {"bool", QVariant(true), 0},
        {"byte array", QVariant(QByteArray("1031")), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        settings.setValue(RememberedLanguage::valueName(), c.value);
        EXPECT_EQ(remembered.read(), c.expected);
    }
}

TEST_F(RememberedLanguageTest, StoreWritesOnlyTheLanguageValue)
{
    {
        // The inner block destroys these settings before the file is read, so the comparison below
        // sees what is left when the first user is done.
        const std::unique_ptr<QSettings> settings = RememberedLanguage::openUserSettings();
        RememberedLanguage remembered(*settings);
        EXPECT_TRUE(remembered.store(1031));
    }
    EXPECT_EQ(readSettingsFile(), QByteArray("[General]\nLanguage=1031\n"));

    const std::unique_ptr<QSettings> again = RememberedLanguage::openUserSettings();
    EXPECT_EQ(RememberedLanguage(*again).read(), 1031);
    // Keys of [General] are listed without a group in front, hence the bare name.
    EXPECT_EQ(again->allKeys(), QStringList{QStringLiteral("Language")});
}

TEST_F(RememberedLanguageTest, StoreOverwritesAnInvalidValueAndKeepsOtherValues)
{
    writeSettingsFile("[General]\nLanguage=Deutsch\nOther=7\n");
    {
        const std::unique_ptr<QSettings> settings = RememberedLanguage::openUserSettings();
        RememberedLanguage remembered(*settings);
        ASSERT_EQ(remembered.read(), 0);
        EXPECT_TRUE(remembered.store(1033));
        // The same object must see its own store at once, without the settings being opened again.
        EXPECT_EQ(remembered.read(), 1033);
    }
    const std::unique_ptr<QSettings> again = RememberedLanguage::openUserSettings();
    EXPECT_EQ(again->value(QStringLiteral("Language")).toString(), QStringLiteral("1033"));
    EXPECT_EQ(again->value(QStringLiteral("Other")).toString(), QStringLiteral("7"));
}

TEST_F(RememberedLanguageTest, StoreKeepsOtherGroupsAndSerialisedValuesAsText)
{
    // The doubled backslashes put the escapes themselves into the file. The value has to come back
    // in just this spelling, which shows that storing the language did not decode and rewrite it.
    const QByteArray serialised = "@Variant(\\0\\0\\0\\t(\\0\\0\\0\\na\\2x)";
    writeSettingsFile("[General]\nOther=" + serialised + "\n\n[Window]\nPlace=3\n");
    {
        const std::unique_ptr<QSettings> settings = RememberedLanguage::openUserSettings();
        ASSERT_TRUE(RememberedLanguage(*settings).store(1031));
    }
    EXPECT_EQ(readSettingsFile(),
              "[General]\nLanguage=1031\nOther=" + serialised + "\n\n[Window]\nPlace=3\n");
}

TEST_F(RememberedLanguageTest, StoreRoundTripsExtremeValues)
{
    // 0 is left out, since reading it back would look the same as nothing stored.
    for (const qint32 value :
         {std::numeric_limits<qint32>::min(), -1, 1, 2055, std::numeric_limits<qint32>::max()}) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        {
            const std::unique_ptr<QSettings> settings = RememberedLanguage::openUserSettings();
            ASSERT_TRUE(RememberedLanguage(*settings).store(value));
        }
        const std::unique_ptr<QSettings> again = RememberedLanguage::openUserSettings();
        EXPECT_EQ(RememberedLanguage(*again).read(), value);
    }
}

TEST_F(RememberedLanguageTest, FailedStoreIsReported)
{
    // A file where the organisation's folder belongs: the settings file cannot be created
    // (this holds for the superuser too).
    QFile blocker(dir.path() + QStringLiteral("/Norvalen"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const std::unique_ptr<QSettings> settings = RememberedLanguage::openUserSettings();
    RememberedLanguage remembered(*settings);
    // Setting a value in a QSettings reports no error by itself; the failure appears when the file
    // is written. A false here therefore means that store() waited for the write and looked at its
    // outcome.
    EXPECT_FALSE(remembered.store(1033)) << "store into " << settingsFile.toStdString();
}

#if defined(Q_OS_LINUX)
// Where the configuration file belongs stands something else: nothing is opened (opening a
// named pipe would wait for a writer for ever), nothing is remembered and nothing is stored.
class NonRegularSettingsTest : public RememberedLanguageTest,
                               public testing::WithParamInterface<const char *>
{
};

TEST_P(NonRegularSettingsTest, HoldsNothingAndTakesNothing)
{
    // As a QByteArray the parameter is compared by content; with the bare pointers, == would
    // compare addresses.
    const QByteArray kind = GetParam();
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/Norvalen")));
    const QByteArray path = QFile::encodeName(settingsFile);
    if (kind == "folder") {
        ASSERT_TRUE(QDir().mkpath(settingsFile));
    } else if (kind == "named pipe") {
        ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
    } else {
        // The device never comes to an end, so code that followed the link and read to the end of
        // the file would not return.
        ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0);
    }
    EXPECT_EQ(RememberedLanguage::openUserSettings(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NonRegularSettingsTest,
                         testing::Values("folder", "named pipe", "link to a device"), CaseName());
#endif

#if defined(Q_OS_UNIX)
// Lets no write of this process grow a file while it lives, so writing fails with EFBIG
// even where the folder is writable.
class FileGrowthBlocker
{
public:
    FileGrowthBlocker()
    {
        // SIGXFSZ ends the process by default. It has to be ignored before the limit is lowered,
        // so that a write beyond it returns an error instead.
        FPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FPreviousLimit);
        rlimit blocked = FPreviousLimit;
        // Only the soft limit drops to 0. The hard limit stays, so a process without special
        // rights may raise the soft one again in the destructor.
        blocked.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &blocked);
    }
    ~FileGrowthBlocker()
    {
        // The reverse of the constructor's order: the limit is lifted while the signal is still
        // ignored.
        setrlimit(RLIMIT_FSIZE, &FPreviousLimit);
        std::signal(SIGXFSZ, FPreviousHandler);
    }
    // A copy would restore the limit and the handler a second time, and possibly too early.
    FileGrowthBlocker(const FileGrowthBlocker &) = delete;
    FileGrowthBlocker &operator=(const FileGrowthBlocker &) = delete;

private:
    rlimit FPreviousLimit{};
    void (*FPreviousHandler)(int) = nullptr;
};

TEST_F(RememberedLanguageTest, WriteErrorWhileSavingIsReported)
{
    const std::unique_ptr<QSettings> settings = RememberedLanguage::openUserSettings();
    ASSERT_TRUE(settings->isWritable()) << "the failure must come from the write itself";
    RememberedLanguage remembered(*settings);
    // Starts as true, so the test passes only if store() itself returned false.
    bool stored = true;
    {
        // The limit holds for every file the process writes, a test report included, so the
        // blocker lives just for the one store.
        const FileGrowthBlocker blocker;
        stored = remembered.store(1033);
    }
    EXPECT_FALSE(stored);
    EXPECT_TRUE(readSettingsFile().isEmpty()) << "nothing may have been written";
}
#endif

} // namespace
