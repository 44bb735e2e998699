#include "i18n/module_file_names.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct CandidateCase
{
    const char *name;
    qint32 identifier;
    const char *applicationFilePath;
    QStringList expected;
};

class ModuleCandidatesTest : public testing::TestWithParam<CandidateCase>
{
};

TEST_P(ModuleCandidatesTest, NamesTheModuleAfterTheExecutable)
{
    const CandidateCase &c = GetParam();
    const QStringList candidates =
        languageModuleCandidates(c.identifier, QString::fromUtf8(c.applicationFilePath));
    EXPECT_EQ(candidates, c.expected) << "expected " << c.expected.join(u" | ").toStdString()
                                      << "\n came    " << candidates.join(u" | ").toStdString();
}

const CandidateCase candidateCases[] = {
    {"WithExtension", 1031, "/opt/t/Thermexa.exe", {"/opt/t/Thermexa.DEU", "/opt/t/Thermexa.DE"}},
    {"EnglishUS", 1033, "/opt/t/Thermexa.exe", {"/opt/t/Thermexa.ENU", "/opt/t/Thermexa.EN"}},
    {"GermanSwiss", 2055, "/opt/t/Thermexa.exe", {"/opt/t/Thermexa.DES", "/opt/t/Thermexa.DE"}},
    {"WithoutExtension", 1031, "/opt/t/Thermexa", {"/opt/t/Thermexa.DEU", "/opt/t/Thermexa.DE"}},
    {"OnlyLastExtensionReplaced",
     1036,
     "/opt/t/Thermexa.v3.exe",
     {"/opt/t/Thermexa.v3.FRA", "/opt/t/Thermexa.v3.FR"}},
    {"DottedFolderWithoutExtension",
     1031,
     "/home/u/my.app/Thermexa",
     {"/home/u/my.app/Thermexa.DEU", "/home/u/my.app/Thermexa.DE"}},
    {"DottedFolderWithExtension",
     1040,
     "/home/u/my.app/Thermexa.exe",
     {"/home/u/my.app/Thermexa.ITA", "/home/u/my.app/Thermexa.IT"}},
#if defined(Q_OS_WIN)
    {"WindowsSeparatorsAndDottedFolder",
     1031,
     "C:\\Prog.ramme\\Thermexa",
     {"C:\\Prog.ramme\\Thermexa.DEU", "C:\\Prog.ramme\\Thermexa.DE"}},
    {"MixedSeparators",
     1031,
     "C:/Prog.ramme\\Thermexa.exe",
     {"C:/Prog.ramme\\Thermexa.DEU", "C:/Prog.ramme\\Thermexa.DE"}},
    {"PathEndingInBackslash", 1031, "C:\\Programme\\", {}},
#else
    // A backslash is an ordinary character of a name here, in a folder's name and in the
    // file's.
    {"BackslashInADottedFolder",
     1031,
     "/opt/Prog.ramme\\x/Thermexa",
     {"/opt/Prog.ramme\\x/Thermexa.DEU", "/opt/Prog.ramme\\x/Thermexa.DE"}},
    {"BackslashAfterTheExtensionsDot",
     1031,
     "/opt/t/Thermexa.v3\\exe",
     {"/opt/t/Thermexa.DEU", "/opt/t/Thermexa.DE"}},
    {"FileNameEndingInBackslash",
     1031,
     "/opt/t/Thermexa\\",
     {"/opt/t/Thermexa\\.DEU", "/opt/t/Thermexa\\.DE"}},
#endif
    {"HiddenFileNameIsNoExtension",
     1031,
     "/opt/t/.thermexa",
     {"/opt/t/.thermexa.DEU", "/opt/t/.thermexa.DE"}},
    {"TrailingDot", 1031, "/opt/t/Thermexa.", {"/opt/t/Thermexa.DEU", "/opt/t/Thermexa.DE"}},
    {"BlanksAndUmlautsKept",
     1031,
     "/home/Jörg Maß/Thermexa 3.exe",
     {"/home/Jörg Maß/Thermexa 3.DEU", "/home/Jörg Maß/Thermexa 3.DE"}},
    {"RelativeFileName", 1031, "Thermexa", {"Thermexa.DEU", "Thermexa.DE"}},
    {"UnknownIdentifier", 9999, "/opt/t/Thermexa.exe", {}},
#if !defined(Q_OS_WIN)
    // Windows names 0 (the neutral language) after the user's default language.
    {"ZeroIdentifier", 0, "/opt/t/Thermexa.exe", {}},
#endif
    {"EmptyPath", 1031, "", {}},
    {"PathEndingInSeparator", 1031, "/opt/t/", {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ModuleCandidatesTest, testing::ValuesIn(candidateCases),
                         CaseName());

class ModuleInstalledTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("my.app")));
        applicationFilePath = dir.filePath(QStringLiteral("my.app/Thermexa"));
        writeFile(applicationFilePath);
    }

    void writeFile(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    QString besideExecutable(const char *name) const
    {
        return dir.filePath(QStringLiteral("my.app/") + QString::fromLatin1(name));
    }

    QTemporaryDir dir;
    QString applicationFilePath;
};

TEST_F(ModuleInstalledTest, NoModuleMeansNotInstalled)
{
    EXPECT_FALSE(isLanguageModuleInstalled(1031, applicationFilePath));
}

TEST_F(ModuleInstalledTest, ThreeLetterModuleCounts)
{
    writeFile(besideExecutable("Thermexa.DEU"));
    EXPECT_TRUE(isLanguageModuleInstalled(1031, applicationFilePath));
    EXPECT_FALSE(isLanguageModuleInstalled(1033, applicationFilePath));
}

TEST_F(ModuleInstalledTest, TwoLetterModuleCounts)
{
    writeFile(besideExecutable("Thermexa.EN"));
    EXPECT_TRUE(isLanguageModuleInstalled(1033, applicationFilePath));
    EXPECT_TRUE(isLanguageModuleInstalled(2057, applicationFilePath)) << "ENG falls back to EN";
    EXPECT_FALSE(isLanguageModuleInstalled(1031, applicationFilePath));
}

TEST_F(ModuleInstalledTest, FolderNamedLikeTheModuleDoesNotCount)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("my.app/Thermexa.DEU")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("my.app/Thermexa.DE")));
    EXPECT_FALSE(isLanguageModuleInstalled(1031, applicationFilePath));
}

TEST_F(ModuleInstalledTest, ModuleBesideTheFolderOfTheSameStemDoesNotCount)
{
    // "my.DEU" would be found if the folder name were cut at its dot.
    writeFile(dir.filePath(QStringLiteral("my.DEU")));
    EXPECT_FALSE(isLanguageModuleInstalled(1031, applicationFilePath));
}

TEST_F(ModuleInstalledTest, UnknownIdentifierIsNeverInstalled)
{
    writeFile(besideExecutable("Thermexa."));
    EXPECT_FALSE(isLanguageModuleInstalled(9999, applicationFilePath));
}

} // namespace
