// The list of shipped languages (resources/languages/shipped_languages.cmake) against what the
// build made of it and what the program does with it: every folder of module sources has its
// line, every language is staged under the names the program looks for and offered by the
// staged Language.ini as the program reads it, and the toolkit's translation each names is where
// the program looks for it.
#include "i18n/language_list.h"
#include "i18n/locale_identifiers.h"
#include "i18n/module_file_names.h"
#include "i18n/shipped_languages.h"
#include "i18n/toolkit_translations_folder.h"

#include "support/case_name.h"
#include "support/shipped_language_printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString stage = QStringLiteral(THERMEXA_STAGE_DIR "/");
const QString program = stage + QStringLiteral("Thermexa");

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ShippedLanguages, EveryFolderOfModuleSourcesHasItsLineAndEveryLineItsFolder)
{
    QStringList folders;
    const QDir sources(QStringLiteral(THERMEXA_LANGUAGE_SOURCES));
    for (const QString &name : sources.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (QFileInfo(sources.filePath(name + QStringLiteral("/strings.strings"))).isFile())
            folders.append(name);
    }
    QStringList listed;
    for (const ShippedLanguage &language : translatedLanguages())
        listed.append(QString::fromLatin1(language.abbreviation));
    listed.sort();
    EXPECT_EQ(folders.join(u' ').toStdString(), listed.join(u' ').toStdString())
        << "the folders of module sources in " << THERMEXA_LANGUAGE_SOURCES
        << " and the translated languages of shipped_languages.cmake differ";
}

// The staged list, read as the program reads it, offers exactly the shipped languages in their
// order, with their names (UTF-8, "Čeština" too), each with its module beside the program.
TEST(ShippedLanguages, TheStagedLanguageListOffersEachInOrderWithItsModule)
{
    const LanguageList read = readLanguageList(stage, program);
    EXPECT_EQ(read.invalidKeys, QStringList());
    QList<LanguageListItem> expected;
    for (const ShippedLanguage &language : shippedLanguages())
        expected.append({language.menuCaption(), language.localeIdentifier, true});
    ASSERT_EQ(read.items.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read.items[i].caption.toStdString(), expected[i].caption.toStdString());
        EXPECT_EQ(read.items[i].localeIdentifier, expected[i].localeIdentifier);
        EXPECT_TRUE(read.items[i].moduleInstalled) << expected[i].caption.toStdString();
    }
}

TEST(ShippedLanguages, EachToolkitTranslationNamedIsWhereTheProgramLooks)
{
    for (const ShippedLanguage &language : shippedLanguages()) {
        if (!*language.toolkitTranslation)
            continue; // the toolkit's own English
        const QString file = toolkitTranslationsFolder(program) + QStringLiteral("/qtbase_") +
                             QLatin1StringView(language.toolkitTranslation) + QStringLiteral(".qm");
        EXPECT_TRUE(QFileInfo(file).isFile())
            << language.abbreviation << ": " << file.toStdString();
    }
}

class ShippedLanguageTest : public testing::TestWithParam<ShippedLanguage>
{
};

// The program asks for the module by the abbreviation of the identifier, then by its first
// letters: both files are staged, with the same content.
TEST_P(ShippedLanguageTest, IsStagedUnderEveryNameTheProgramLooksFor)
{
    const ShippedLanguage &language = GetParam();
    EXPECT_EQ(abbreviatedLanguageName(language.localeIdentifier).toStdString(),
              language.abbreviation)
        << "the abbreviation the program gets for " << language.localeIdentifier;
    const QStringList candidates = languageModuleCandidates(language.localeIdentifier, program);
    ASSERT_EQ(candidates.size(), 2);
    EXPECT_EQ(candidates.first(), program + u'.' + QLatin1StringView(language.abbreviation));
    const QByteArray module = contentOf(candidates.first());
    EXPECT_FALSE(module.isEmpty()) << candidates.first().toStdString() << " is not staged";
    EXPECT_EQ(contentOf(candidates.last()), module)
        << candidates.last().toStdString() << " is not a copy of the module";
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguageTest, testing::ValuesIn(shippedLanguages()),
                         CaseNameBy<&ShippedLanguage::abbreviation>());

} // namespace
