// The language submenu, the remembered language at start and at closing, and the
// recommendation link that every language choice shows or hides.
#include "language_fixture.h"

#include "core/main_tables.h"
#include "core/text_ids.h"
#include "core/text_resources.h"
#include "ui/controls/tlabel.h"
#include "ui/controls/tmenus.h"

#include "support/case_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using LanguageMenuTest = LanguageTest;

TEST_F(LanguageMenuTest, ItemsFollowTheListAndAreGreyedWithoutAModule)
{
    ProgramFolder folder;
    folder.copyTables();
    folder.writeFile(QStringLiteral("Language.ini"),
                     "; languages of the menu\n[Other]\n1049=Russkij\n"
                     "[sprachen]\n1031=Deutsch\n 1033 = \"&English\" \nabc=Kaputt\n"
                     "1036=Français\n$410=Italiano\n9999=Unbekannt\n1031=Noch einmal\n");
    copyModule(folder, QStringLiteral("DEU"));
    copyModule(folder, QStringLiteral("ENU"));
    copyModule(folder, QStringLiteral("ITA"));
    StartedProgram program(folder);

    // The bad key is reported once and skipped; start-up goes on.
    EXPECT_EQ(program.takeErrors(), QStringList({"'abc' ist kein gültiger Integerwert"}));
    EXPECT_NE(program.main().tables(), nullptr);

    struct Expected
    {
        QString caption;
        int tag;
        bool enabled;
    };
    const QList<Expected> expected = {{"Deutsch", 1031, true},    {"&English", 1033, true},
                                      {"Français", 1036, false},  {"Italiano", 1040, true},
                                      {"Unbekannt", 9999, false}, {"Noch einmal", 1031, true}};
    const QList<TMenuItem *> items = program.languageItems();
    ASSERT_EQ(items.size(), expected.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(expected[i].caption.toStdString());
        EXPECT_EQ(items[i]->Caption(), expected[i].caption);
        EXPECT_EQ(items[i]->Tag(), expected[i].tag);
        EXPECT_EQ(items[i]->Enabled(), expected[i].enabled);
        EXPECT_EQ(items[i]->GroupIndex(), 1);
        EXPECT_TRUE(items[i]->RadioItem());
        EXPECT_FALSE(items[i]->Checked()) << "checked before the submenu was opened";
        EXPECT_TRUE(items[i]->objectName().isEmpty());
    }

    // Opening the submenu marks the active language; of two items of the same language the
    // later one keeps the mark.
    program.openLanguageMenu();
    QList<bool> checked;
    for (TMenuItem *item : items)
        checked << item->Checked();
    EXPECT_EQ(checked, QList<bool>({false, false, false, false, false, true}));

    // A greyed item cannot be clicked.
    items[2]->qAction()->trigger();
    EXPECT_EQ(program.main().CurrentLanguage(), 1031);
    EXPECT_EQ(program.takeErrors(), QStringList());

    program.choose(1040);
    program.openLanguageMenu();
    checked.clear();
    for (TMenuItem *item : items)
        checked << item->Checked();
    EXPECT_EQ(checked, QList<bool>({false, false, false, true, false, false}));
}

TEST_F(LanguageMenuTest, WithoutALanguageListTheSubmenuIsEmpty)
{
    ProgramFolder folder;
    folder.copyTables();
    copyModule(folder, QStringLiteral("DEU"));
    StartedProgram program(folder);
    EXPECT_EQ(program.takeErrors(), QStringList());
    EXPECT_TRUE(program.languageItems().isEmpty());
    // Opening the empty menu (its click) does nothing.
    program.main().mniSpracheClick(nullptr);
    EXPECT_EQ(program.main().CurrentLanguage(), 1031);
}

// The start language: the remembered one unless nothing usable is remembered, then the
// system's (German under the tests' locale).
struct Remembered
{
    const char *name;
    const char *stored; // the stored text; none: nothing stored
    qint32 expectedLanguage;
};

class RememberedLanguageTest : public LanguageTest, public testing::WithParamInterface<Remembered>
{
};

TEST_P(RememberedLanguageTest, DecidesTheStartLanguage)
{
    ProgramFolder folder;
    folder.copyTables();
    copyModule(folder, QStringLiteral("DEU"));
    copyModule(folder, QStringLiteral("ENU"));
    if (GetParam().stored)
        folder.remember(GetParam().stored);
    StartedProgram program(folder);

    EXPECT_EQ(program.takeErrors(), QStringList());
    EXPECT_EQ(program.main().CurrentLanguage(), GetParam().expectedLanguage);
    EXPECT_EQ(ActiveResourceModule::get()->languageId(), GetParam().expectedLanguage);
    EXPECT_EQ(LoadText(TextId::ErrorTitle), GetParam().expectedLanguage == 1033
                                                ? QStringLiteral("Error")
                                                : QStringLiteral("Fehler"));
}

INSTANTIATE_TEST_SUITE_P(Values, RememberedLanguageTest,
                         testing::Values(Remembered{"English", "1033", 1033},
                                         Remembered{"Missing", nullptr, 1031},
                                         Remembered{"Zero", "0", 1031},
                                         Remembered{"Text", "English", 1031},
                                         Remembered{"BeyondThirtyTwoBits", "1099511627776", 1031},
                                         Remembered{"List", "1033, 1031", 1031}),
                         CaseName());

TEST_F(LanguageMenuTest, SystemLanguageOfTheTestsIsGerman)
{
    // The cases above rely on it: the test main pins a German system locale.
    ProgramFolder folder;
    folder.copyTables();
    copyModule(folder, QStringLiteral("ENU"));
    StartedProgram program(folder);
    // No German module: the start tries 1031 and says so, then German is the current one.
    EXPECT_EQ(program.takeErrors(), QStringList({"Language file not found!"}));
    EXPECT_EQ(program.main().CurrentLanguage(), 1031);
}

TEST_F(LanguageMenuTest, RememberedLanguageWithoutModuleFallsBackToGerman)
{
    ProgramFolder folder;
    folder.copyTables();
    copyModule(folder, QStringLiteral("DEU"));
    folder.remember("1040");
    {
        StartedProgram program(folder);
        EXPECT_EQ(program.takeErrors(), QStringList({"Language file not found!"}));
        EXPECT_EQ(program.main().CurrentLanguage(), 1031);
        program.main().close();
        EXPECT_EQ(program.takeErrors(), QStringList());
    }
    EXPECT_EQ(folder.rememberedLanguage(), 1031);
}

TEST_F(LanguageMenuTest, FailedChoiceKeepsTheLanguageWhoseTextsAreShown)
{
    ProgramFolder folder;
    folder.copyTables();
    folder.writeFile(QStringLiteral("Language.ini"),
                     "[SPRACHEN]\n1031=Deutsch\n1033=English\n1036=Français\n");
    copyModule(folder, QStringLiteral("DEU"));
    copyModule(folder, QStringLiteral("ENU"));
    folder.writeFile(QStringLiteral("Thermexa.FRA"), "damaged");
    folder.writeFile(QStringLiteral("empfehlung_l_de.html"), "<p>de</p>");
    StartedProgram program(folder);
    program.choose(1033);
    const auto english = ActiveResourceModule::get();

    program.choose(1036);
    EXPECT_EQ(program.takeErrors(), QStringList({"Language file not found!"}));
    EXPECT_EQ(ActiveResourceModule::get(), english);
    EXPECT_EQ(program.main().CurrentLanguage(), 1033);
    EXPECT_EQ(settingOf(&program.main(), QStringLiteral("lblDuesenlaenge"), "Caption"),
              QStringLiteral("Nozzle length"));
    // The English texts stay, so the German document is not offered.
    auto *link = program.main().findChild<TLabel *>(QStringLiteral("lblEmpfehlungen"));
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->Visible());

    program.main().close();
    EXPECT_EQ(folder.rememberedLanguage(), 1033);
}

// The closing step stores the current language; a store that fails is reported and the
// window closes all the same.
TEST_F(LanguageMenuTest, ClosingStoresTheCurrentLanguage)
{
    ProgramFolder folder;
    folder.copyTables();
    folder.writeFile(QStringLiteral("Language.ini"), "[SPRACHEN]\n1031=Deutsch\n1033=English\n");
    copyModule(folder, QStringLiteral("DEU"));
    copyModule(folder, QStringLiteral("ENU"));
    folder.remember("not a number");
    StartedProgram program(folder);
    program.choose(1033);
    program.main().close();
    EXPECT_EQ(program.takeErrors(), QStringList());
    EXPECT_EQ(program.main().tables(), nullptr);
    EXPECT_EQ(readAll(folder.settingsPath()), QByteArray("[General]\nLanguage=1033\n"));
}

TEST_F(LanguageMenuTest, FailedStoreIsReportedAndTheWindowStillCloses)
{
    ProgramFolder folder;
    folder.copyTables();
    copyModule(folder, QStringLiteral("ENU"));
    folder.remember("1033");
    StartedProgram program(folder);
    ASSERT_EQ(program.main().CurrentLanguage(), 1033);

    // The settings file's folder is replaced by a plain file, so nothing can be written.
    const QString settingsFolder = QFileInfo(folder.settingsPath()).absolutePath();
    ASSERT_TRUE(QDir(settingsFolder).removeRecursively());
    {
        QFile blocker(settingsFolder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    program.main().show();
    ASSERT_TRUE(program.main().close());
    EXPECT_EQ(program.takeErrors(), QStringList({"Error setting data for 'Language'"}));
    EXPECT_FALSE(program.main().isVisible());
    EXPECT_EQ(program.main().tables(), nullptr);
}

// The recommendation document belongs to the current language: the German one to 1031 only.
struct Recommendation
{
    const char *name;
    qint32 language;
    QStringList documents; // present beside the executable
    QString expected;      // the document offered; empty: the link is hidden
};

class RecommendationTest : public LanguageTest, public testing::WithParamInterface<Recommendation>
{
};

TEST_P(RecommendationTest, LinkShowsAndOpensTheDocumentOfTheLanguage)
{
    const Recommendation &c = GetParam();
    ProgramFolder folder;
    folder.copyTables();
    for (const char *abbreviation : {"DEU", "ENU", "DES"})
        folder.writeFile(QStringLiteral("Thermexa.") + abbreviation,
                         moduleFile(QStringLiteral("1000=%1").arg(abbreviation), {}));
    for (const QString &document : c.documents)
        folder.writeFile(document, "<p>document</p>");
    folder.remember(QByteArray::number(c.language));
    StartedProgram program(folder);
    ASSERT_EQ(program.takeErrors(), QStringList());
    ASSERT_EQ(program.main().CurrentLanguage(), c.language);

    auto *link = program.main().findChild<TLabel *>(QStringLiteral("lblEmpfehlungen"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Visible(), !c.expected.isEmpty());
    EXPECT_EQ(program.main().GetRecommendationFile(),
              c.expected.isEmpty() ? QString() : folder.filePath(c.expected));

    program.main().lblEmpfehlungenClick(link);
    if (c.expected.isEmpty()) {
        EXPECT_TRUE(program.opener().requests.isEmpty());
        return;
    }
    ASSERT_EQ(program.opener().requests.size(), 1);
    EXPECT_EQ(program.opener().requests[0].path, folder.filePath(c.expected));
    EXPECT_EQ(program.opener().requests[0].workingFolder, folder.filePath(QString()));
}

const QString german = QStringLiteral("empfehlung_l_de.html");
const QString english = QStringLiteral("empfehlung_l_en.html");

INSTANTIATE_TEST_SUITE_P(
    Languages, RecommendationTest,
    testing::Values(Recommendation{"German", 1031, {german, english}, german},
                    Recommendation{"English", 1033, {german, english}, english},
                    Recommendation{"SwissGermanGetsEnglish", 2055, {german, english}, english},
                    Recommendation{"GermanWithoutItsDocument", 1031, {english}, QString()},
                    Recommendation{"EnglishWithoutItsDocument", 1033, {german}, QString()}),
    CaseName());

TEST_F(LanguageMenuTest, ChoosingTheActiveLanguageLoadsNothingButLooksForTheDocumentAgain)
{
    ProgramFolder folder;
    folder.copyTables();
    folder.writeFile(QStringLiteral("Language.ini"), "[SPRACHEN]\n1031=Deutsch\n1033=English\n");
    copyModule(folder, QStringLiteral("DEU"));
    copyModule(folder, QStringLiteral("ENU"));
    StartedProgram program(folder);
    program.choose(1033);
    auto *link = program.main().findChild<TLabel *>(QStringLiteral("lblEmpfehlungen"));
    ASSERT_NE(link, nullptr);
    ASSERT_FALSE(link->Visible());
    const auto active = ActiveResourceModule::get();
    // A text changed since the switch: a re-read would put the module's caption back.
    auto *title = program.main().findChild<TLabel *>(QStringLiteral("lblDuesenlaenge"));
    title->setCaption(QStringLiteral("changed"));

    folder.writeFile(english, "<p>added while running</p>");
    program.choose(1033);
    EXPECT_TRUE(link->Visible()) << "the document added while running is not offered";
    EXPECT_EQ(ActiveResourceModule::get(), active) << "a module was loaded again";
    EXPECT_EQ(title->Caption(), QStringLiteral("changed")) << "the window was re-read";
    EXPECT_EQ(program.takeErrors(), QStringList());

    // Removed again: the link stays until the next choice; a click then opens nothing.
    folder.removeFile(english);
    program.main().lblEmpfehlungenClick(link);
    EXPECT_TRUE(program.opener().requests.isEmpty());
    EXPECT_EQ(program.takeErrors(), QStringList());
    program.choose(1033);
    EXPECT_FALSE(link->Visible());
}

} // namespace
