/*
 * Checks which recommendation document belongs to a language and how it is opened.
 * GetRecommendationFile turns the application path and the language into the full path of an
 * existing document or an empty string; openRecommendationDocument hands such a path and the
 * program folder to a DocumentOpener. The tests put small documents into a temporary program
 * folder and use an opener that only records its calls. Documents are looked up anew at each call,
 * so tests may add or remove them in between.
 */
#include "i18n/recommendation_document.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString germanDocument = QStringLiteral("empfehlung_l_de.html");
const QString englishDocument = QStringLiteral("empfehlung_l_en.html");

class RecommendationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The dot, blanks, dollar sign, parentheses and semicolon show that the folder name passes
        // through unchanged. The final slash lets a file name be appended directly, and the opener
        // is expected to get the folder with it.
        exeDir = dir.path() + QStringLiteral("/my.app ($x; y)/");
        ASSERT_TRUE(QDir().mkpath(exeDir));
        // Just a path: the executable itself is not created, so the lookup must not depend on its
        // presence.
        applicationFilePath = exeDir + QStringLiteral("Thermexa");
    }

    void createDocument(const QString &name)
    {
        QFile file(exeDir + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("<html></html>");
    }

    QTemporaryDir dir;
    QString exeDir;
    QString applicationFilePath;
};

struct DocumentCase
{
    const char *name;
    qint32 currentLanguage;
    bool germanPresent;
    bool englishPresent;
    const char *expected; // document name, or nullptr for none
};

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in
// testing::Test a second time.
class RecommendationFileTest : public RecommendationTest,
                               public testing::WithParamInterface<DocumentCase>
{
};

TEST_P(RecommendationFileTest, ChoosesTheDocumentOfTheLanguage)
{
    const DocumentCase &c = GetParam();
    if (c.germanPresent)
        createDocument(germanDocument);
    if (c.englishPresent)
        createDocument(englishDocument);
    // No document means an empty result; QString treats a null and an empty string as equal here.
    const QString expected = c.expected ? exeDir + QString::fromLatin1(c.expected) : QString();
    EXPECT_EQ(GetRecommendationFile(applicationFilePath, c.currentLanguage), expected)
        << "language " << c.currentLanguage;
}

// In these rows 1031 alone takes the German document, and the other identifiers take the English
// one, even 2055 and 3079. Neither document stands in for the other: 1031 with just the English
// one present gives nothing.
const DocumentCase documentCases[] = {
    {"GermanWithBoth", 1031, true, true, "empfehlung_l_de.html"},
    {"GermanWithOnlyEnglish", 1031, false, true, nullptr},
    {"GermanWithOnlyGerman", 1031, true, false, "empfehlung_l_de.html"},
    {"EnglishWithBoth", 1033, true, true, "empfehlung_l_en.html"},
    {"EnglishWithOnlyGerman", 1033, true, false, nullptr},
    {"SwissGermanGetsEnglish", 2055, true, true, "empfehlung_l_en.html"},
    {"AustrianGermanGetsEnglish", 3079, true, true, "empfehlung_l_en.html"},
    {"FrenchGetsEnglish", 1036, true, true, "empfehlung_l_en.html"},
    {"NoLanguageYetGetsEnglish", 0, true, true, "empfehlung_l_en.html"},
    {"NoDocuments", 1033, false, false, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, RecommendationFileTest, testing::ValuesIn(documentCases),
                         CaseName());

TEST_F(RecommendationTest, FolderNamedLikeTheDocumentIsNoDocument)
{
    ASSERT_TRUE(QDir(exeDir).mkdir(englishDocument));
    EXPECT_EQ(GetRecommendationFile(applicationFilePath, 1033), QString());
}

TEST_F(RecommendationTest, DocumentAddedOrRemovedLaterIsSeenAtTheNextCall)
{
    EXPECT_EQ(GetRecommendationFile(applicationFilePath, 1031), QString());
    createDocument(germanDocument);
    EXPECT_EQ(GetRecommendationFile(applicationFilePath, 1031), exeDir + germanDocument);
    ASSERT_TRUE(QFile::remove(exeDir + germanDocument));
    EXPECT_EQ(GetRecommendationFile(applicationFilePath, 1031), QString());
}

#if !defined(Q_OS_WIN)
TEST_F(RecommendationTest, BackslashInTheExecutableNameIsNoFolderDelimiter)
{
    // The document is looked for in the program's folder, as the tables are, even when the
    // executable's name holds a backslash (an ordinary character of a name here).
    createDocument(germanDocument);
    // Cutting at the backslash would give a folder whose path ends in Ther, where no document
    // lies.
    EXPECT_EQ(GetRecommendationFile(exeDir + QStringLiteral("Ther\\mexa"), 1031),
              exeDir + germanDocument);
}
#endif

TEST_F(RecommendationTest, DocumentIsLookedForBesideTheExecutableNotInTheWorkingFolder)
{
    createDocument(englishDocument);
    EXPECT_EQ(GetRecommendationFile(applicationFilePath, 1033), exeDir + englishDocument);
    // The document lies one level below this program path, so the lookup must not search
    // subfolders either.
    EXPECT_EQ(GetRecommendationFile(dir.path() + QStringLiteral("/Thermexa"), 1033), QString())
        << "the document lies in another folder";
}

struct OpenCall
{
    QString path;
    QString workingFolder;
};

class FakeOpener final : public DocumentOpener
{
public:
    void openDocument(const QString &path, const QString &workingFolder) override
    {
        calls.append({path, workingFolder});
    }

    QList<OpenCall> calls;
};

TEST_F(RecommendationTest, OpenerReceivesThePathAndTheExecutableFolder)
{
    createDocument(englishDocument);
    FakeOpener opener;
    openRecommendationDocument(opener, applicationFilePath, 1033);
    ASSERT_EQ(opener.calls.size(), 1);
    EXPECT_EQ(opener.calls[0].path, exeDir + englishDocument);
    EXPECT_EQ(opener.calls[0].workingFolder, exeDir);
}

TEST_F(RecommendationTest, MissingDocumentOpensNothing)
{
    createDocument(englishDocument); // present, but not the one of German
    FakeOpener opener;
    openRecommendationDocument(opener, applicationFilePath, 1031);
    // The message is built only when the expectation fails, that is when calls has an element, so
    // calls[0] is valid there.
    EXPECT_TRUE(opener.calls.isEmpty()) << "opened " << opener.calls[0].path.toStdString();
}

TEST_F(RecommendationTest, DocumentRemovedAfterTheLinkWasShownOpensNothing)
{
    createDocument(germanDocument);
    ASSERT_FALSE(GetRecommendationFile(applicationFilePath, 1031).isEmpty());
    ASSERT_TRUE(QFile::remove(exeDir + germanDocument));
    FakeOpener opener;
    // Takes the program path and the language, not the path found above, so the document is looked
    // up again and its removal is noticed.
    openRecommendationDocument(opener, applicationFilePath, 1031);
    EXPECT_TRUE(opener.calls.isEmpty());
}

} // namespace
