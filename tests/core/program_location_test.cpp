/*
 * Checks how the program derives the folder of its own files from its executable's path, and how
 * it names a document for a viewer. The splitting tests work on path text alone, while the fixture
 * and the Windows folder test create real folders with unusual names and look for DeltaL.tab in
 * them. Two tests copy a small helper program into such a folder, start it from another working
 * folder and read "found" or "missing" from its standard output. Platform conditions decide which
 * tests are built, since Linux names files in bytes and Windows in UTF-16.
 */
#include "core/program_location.h"

#include "core/executable_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#if !defined(Q_OS_WIN)
// Windows names files in UTF-16 and opens documents through the shell: no viewer argument.
TEST(ViewerArgument, PathWhenItsBytesSpellAStringElseAFileUrl)
{
    // A hex escape in a literal takes in every hex digit after it, so "Pr\xC3\xBC" ends before
    // "fung"; otherwise the "f" would become part of the escape. In "caf\xE9/" the slash ends it.
    const struct
    {
        const char *name;
        // Bytes rather than a QString, because a lone \xE9 is not valid UTF-8 and would not
        // survive decoding.
        QByteArray realPath;
        // In the URL form the byte E9 becomes %E9, not %C3%A9, which would name a different
        // folder. A blank becomes %20 only there; the plain path "/opt/Thermexa Prüfung/..." keeps
        // its blank.
        QString expected;
    } cases[] = {
        {"plain", "/opt/thermexa/empfehlung_l_de.html",
         QStringLiteral("/opt/thermexa/empfehlung_l_de.html")},
        {"UTF-8 folder",
         "/opt/Thermexa Pr\xC3\xBC"
         "fung/empfehlung_l_de.html",
         QStringLiteral("/opt/Thermexa Prüfung/empfehlung_l_de.html")},
        {"Latin-1 folder", "/tmp/caf\xE9/empfehlung_l_de.html",
         QStringLiteral("file:///tmp/caf%E9/empfehlung_l_de.html")},
        {"Latin-1 folder with a blank", "/tmp/Thermexa caf\xE9/empfehlung_l_en.html",
         QStringLiteral("file:///tmp/Thermexa%20caf%E9/empfehlung_l_en.html")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viewerArgumentForPath(c.realPath), c.expected);
    }
}
#endif

#if defined(Q_OS_LINUX)
// Folders named in bytes, as an archive unpacked on this system names them.
class OddFolderTest : public testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test makes folders below a
    // path that was not created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // QDir cannot name what lies inside such folders, so they are removed by their bytes.
    void TearDown() override
    {
        // Runs before the member `dir` is destroyed, so the folders with undecodable names are
        // already gone when QTemporaryDir does its own removal.
        std::filesystem::remove_all(QFile::encodeName(dir.path()).toStdString());
    }

    // Makes the folder `name` (bytes) with a file "DeltaL.tab" in it; its full path in bytes.
    QByteArray folderWithTable(const QByteArray &name)
    {
        // The name is joined on as raw bytes and never decoded, so the folder on disk carries
        // exactly the bytes given.
        const QByteArray folder = QFile::encodeName(dir.path()) + '/' + name;
        // mkdir makes one level and fails if the folder exists, so `name` must hold no slash and
        // be new within the test. These checks are EXPECT because the fatal ASSERT macros cannot
        // be used in a function that returns a value.
        EXPECT_EQ(::mkdir(folder.constData(), 0700), 0) << folder.toStdString();
        const int file = ::open((folder + "/DeltaL.tab").constData(), O_WRONLY | O_CREAT, 0600);
        EXPECT_GE(file, 0);
        EXPECT_EQ(::write(file, "L;\n", 3), 3);
        ::close(file);
        // Without a trailing slash; callers add "/" and the file name themselves.
        return folder;
    }

    QTemporaryDir dir;
};

// Two Latin-1 names, then FF FE, bytes that occur in no valid UTF-8, and last a valid UTF-8 name
// to show that the ordinary case works the same way. The names must differ, as one test makes all
// four folders side by side.
const QByteArray oddNames[] = {"caf\xE9",
                               "Thermexa Pr\xFC"
                               "fung",
                               "\xFF\xFE",
                               "Pr\xC3\xBC"
                               "fung"};

TEST_F(OddFolderTest, FilesBesideTheExecutableAreFoundWhateverTheFolderIsCalled)
{
    for (const QByteArray &name : oddNames) {
        // Percent-encoded, so that a failure shows the bytes readably, "caf%E9" for the first
        // name.
        SCOPED_TRACE(name.toPercentEncoding().toStdString());
        const QByteArray folder = folderWithTable(name);
        // No file "Thermexa" is made in the folder; the conversion has to work from the bytes of
        // the path alone.
        const QString program = programFilePathFromBytes(folder + "/Thermexa");
        const QString table = exeDirFromApplicationPath(program) + QStringLiteral("DeltaL.tab");
        // The decisive check: the path has passed through a QString, was cut and extended there,
        // and must still lead to the real file.
        EXPECT_TRUE(QFileInfo(table).isFile()) << table.toStdString();
        EXPECT_TRUE(QFileInfo(program).isAbsolute()) << program.toStdString();
        EXPECT_TRUE(program.endsWith(QStringLiteral("/Thermexa")));
        // The way back must give the bytes the folder was made with: a single E9 for the first
        // name, not the UTF-8 pair C3 A9.
        EXPECT_EQ(realPathBytes(table), folder + "/DeltaL.tab");
    }
}

// The program copied into such a folder and started from elsewhere under any locale finds
// its files there, not in the working folder. It is started through a link with a plain
// name; the system still names the executable by its real path.
TEST_F(OddFolderTest, TheProgramFindsItsFilesBesideItselfUnderAnyLocale)
{
    const QByteArray folder = folderWithTable("caf\xE9");
    // Copied under a plain name first, since QFile::copy takes its names as QString; the rename
    // below then moves it by bytes. Both places lie under `dir`, because rename cannot move a file
    // to another file system.
    const QString copied = dir.filePath(QStringLiteral("probe"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(THERMEXA_PROGRAM_FOLDER_PROBE), copied));
    const QByteArray probe = folder + "/probe";
    ASSERT_EQ(::rename(QFile::encodeName(copied).constData(), probe.constData()), 0);
    // The link stands in `dir`, where there is no DeltaL.tab. A program that took its folder from
    // the name it was started by would therefore print "missing".
    const QString link = dir.filePath(QStringLiteral("start-probe"));
    ASSERT_EQ(::symlink(probe.constData(), QFile::encodeName(link).constData()), 0);
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));

    for (const char *locale : {"C", "C.UTF-8", "de_DE.UTF-8", "de_DE.ISO-8859-1"}) {
        SCOPED_TRACE(locale);
        QProcess process;
        // This replaces the whole environment of the probe, so no other LC_ variable of the test
        // run reaches it. LC_ALL outranks LANG; both are set to the same value.
        process.setEnvironment({QStringLiteral("LANG=%1").arg(QLatin1StringView(locale)),
                                QStringLiteral("LC_ALL=%1").arg(QLatin1StringView(locale))});
        process.setWorkingDirectory(elsewhere);
        process.start(link, {QStringLiteral("DeltaL.tab")});
        ASSERT_TRUE(process.waitForFinished(30000)) << "the probe did not finish";
        // The probe returns 0 for "found" and "missing" alike, and 2 without an argument, so only
        // the output below tells whether the file was found.
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(process.readAllStandardOutput().trimmed().toStdString(), "found");
    }
}
#endif

#if defined(Q_OS_WIN)
// The executable's path as Windows names it, with "\\" between its folders.
TEST(ProgramFilePath, IsTheSystemsNameOfTheExecutable)
{
    const QString path = programFilePath();
    // Tied to the name of the test program: renaming test_core.exe makes this fail.
    EXPECT_TRUE(path.endsWith(QStringLiteral("\\test_core.exe"), Qt::CaseInsensitive))
        << path.toStdString();
    EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    EXPECT_FALSE(path.contains(u'/')) << path.toStdString();
}

// The program copied into a folder whose name no code page holds, and started from elsewhere,
// finds its files beside itself.
TEST(ProgramFolder, FilesAreFoundInAFolderWithAnyCharacters)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Konstruktion/Düsen – Übersicht ☃"));
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        // The block ends the life of the QFile, which closes the table before the probe is
        // started.
        QFile table(folder + QStringLiteral("/DeltaL.tab"));
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        table.write("L;\n");
    }
    // Copied straight to its final name, without a rename by bytes, since Windows names are UTF-16
    // as a QString is.
    const QString probe = folder + QStringLiteral("/probe.exe");
    ASSERT_TRUE(QFile::copy(QStringLiteral(THERMEXA_PROGRAM_FOLDER_PROBE), probe));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));

    QProcess process;
    process.setWorkingDirectory(elsewhere);
    process.start(probe, {QStringLiteral("DeltaL.tab")});
    ASSERT_TRUE(process.waitForFinished(30000)) << "the probe did not finish";
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardOutput().trimmed().toStdString(), "found");
}
#endif

// Both systems' rules, whichever system runs the test: the Windows rule also splits at "\\",
// the Linux one keeps it as a character of a folder's or the file's name.
TEST(SplitExecutablePath, SplitsAtTheLastSeparatorOfTheRule)
{
    using enum PathSeparators;
    // In every case `folder` and `fileName` joined give back `path`: blanks, dots and doubled
    // backslashes are neither trimmed nor normalised, and the separator stays with the folder.
    const struct
    {
        const char *name;
        PathSeparators separators;
        const char16_t *path;
        const char16_t *folder;
        const char16_t *fileName;
    } cases[] = {
        // clang-format off
        {"plain",                                 Slash,            u"/opt/thermexa/Thermexa",          u"/opt/thermexa/",    u"Thermexa"},
        {"root",                                  Slash,            u"/Thermexa",                       u"/",                 u"Thermexa"},
        {"no folder",                             Slash,            u"Thermexa",                        u"",                  u"Thermexa"},
        {"no file name",                          Slash,            u"/opt/t/",                         u"/opt/t/",           u""},
        {"empty",                                 SlashOrBackslash, u"",                                u"",                  u""},
        {"blanks and dots kept",                  Slash,            u" /a b/Wärme.app/Ther mexa.exe ",  u" /a b/Wärme.app/",  u"Ther mexa.exe "},
        {"Linux folder with a backslash",         Slash,            u"/opt/a\\b/Thermexa",              u"/opt/a\\b/",        u"Thermexa"},
        {"Linux file name with a backslash",      Slash,            u"/opt/t/Ther\\mexa",               u"/opt/t/",           u"Ther\\mexa"},
        {"Linux file name ending in a backslash", Slash,            u"/opt/t\\",                        u"/opt/",             u"t\\"},
        {"Windows path under the Linux rule",     Slash,            u"C:\\Programme\\Thermexa.exe",     u"",                  u"C:\\Programme\\Thermexa.exe"},
        {"Windows path",                          SlashOrBackslash, u"C:\\Programme\\Thermexa.exe",     u"C:\\Programme\\",   u"Thermexa.exe"},
        {"Windows, slash last",                   SlashOrBackslash, u"C:\\Programme/Thermexa.exe",      u"C:\\Programme/",    u"Thermexa.exe"},
        {"Windows, backslash last",               SlashOrBackslash, u"C:/Programme\\Thermexa.exe",      u"C:/Programme\\",    u"Thermexa.exe"},
        {"Windows share",                         SlashOrBackslash, u"\\\\server\\t\\Thermexa.exe",     u"\\\\server\\t\\",     u"Thermexa.exe"},
        {"Windows, no file name",                 SlashOrBackslash, u"C:\\Programme\\",                 u"C:\\Programme\\",   u""},
        // clang-format on
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // With no separator of the rule in the path, all of it is the file name:
        // "C:\Programme\Thermexa.exe" under Slash gives an empty folder. Under SlashOrBackslash
        // whichever sign stands last decides, so "C:/Programme\Thermexa.exe" is cut after the
        // backslash.
        const ExecutablePathParts parts =
            splitExecutablePath(QString::fromUtf16(c.path), c.separators);
        EXPECT_EQ(parts.folder, QString::fromUtf16(c.folder));
        EXPECT_EQ(parts.fileName, QString::fromUtf16(c.fileName));
    }
}

// Without a rule given, this system's: the cross-built Windows program splits at "\\" too.
TEST(SplitExecutablePath, SplitsByThisSystemsRuleByDefault)
{
    // Holds both signs, with the backslash last, so the two rules must give different parts and a
    // wrong default shows.
    const ExecutablePathParts parts = splitExecutablePath(QStringLiteral("/opt/a\\Thermexa"));
#if defined(Q_OS_WIN)
    const ExecutablePathParts expected{QStringLiteral("/opt/a\\"), QStringLiteral("Thermexa")};
#else
    const ExecutablePathParts expected{QStringLiteral("/opt/"), QStringLiteral("a\\Thermexa")};
#endif
    EXPECT_EQ(parts, expected) << parts.folder.toStdString() << " | "
                               << parts.fileName.toStdString();
}

// The delimiter stays as it was written, so a caller can append a file name directly. A bare
// "Thermexa" gives an empty folder.
TEST(ExeDir, IsTheFolderWithItsTrailingDelimiter)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/opt/thermexa/Thermexa"), QStringLiteral("/opt/thermexa/")},
        {QStringLiteral("/home/a b/Wärme.app/Thermexa"), QStringLiteral("/home/a b/Wärme.app/")},
        {QStringLiteral("/Thermexa"), QStringLiteral("/")},
        {QStringLiteral("C:/Programme/Thermexa/Thermexa.exe"),
         QStringLiteral("C:/Programme/Thermexa/")},
        {QStringLiteral("Thermexa"), QString()},
#if defined(Q_OS_WIN)
        {QStringLiteral("C:\\Programme\\Thermexa.exe"), QStringLiteral("C:\\Programme\\")},
        {QStringLiteral("C:/Programme\\Thermexa.exe"), QStringLiteral("C:/Programme\\")},
#else
        // A backslash is an ordinary character of a name here.
        {QStringLiteral("/opt/t/Ther\\mexa"), QStringLiteral("/opt/t/")},
        {QStringLiteral("/opt/a\\b/Thermexa"), QStringLiteral("/opt/a\\b/")},
#endif
    };
    for (const auto &[path, expected] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(exeDirFromApplicationPath(path), expected);
    }
}

} // namespace
