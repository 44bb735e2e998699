// Switching languages with both windows open: texts by id, captions and hints change in
// place; lists, choices, the language items and the window's position stay; a module that
// does not fit its windows changes nothing; module files are found by the naming rule.
#include "language_fixture.h"

#include "core/text_ids.h"
#include "core/text_resources.h"
#include "i18n/language_module.h"
#include "ui/controls/tflat_combo_box.h"
#include "ui/controls/tlabel.h"
#include "ui/controls/tmenus.h"
#include "ui/controls/tstatus_bar.h"
#include "ui/forms/language_switch.h"

#include "support/case_name.h"
#include "support/read_result_text.h"

#include <QLoggingCategory>

#include <functional>

#include <thermexa_version.h>

namespace {

const QByteArray germanEnglishList = "[SPRACHEN]\n1031=Deutsch\n1033=English\n";

// A folder with the tables, the language list above and the German and English modules.
void prepareGermanEnglish(const ProgramFolder &folder)
{
    folder.copyTables();
    folder.writeFile(QStringLiteral("Language.ini"), germanEnglishList);
    copyModule(folder, QStringLiteral("DEU"));
    copyModule(folder, QStringLiteral("ENU"));
}

// The English module with one change to its main window's description.
QByteArray englishWithMainForm(const QString &from, const QString &to)
{
    QString mainForm = builtDescription(QStringLiteral("ENU"), QStringLiteral("TfrmMain"));
    EXPECT_TRUE(mainForm.contains(from)) << from.toStdString();
    mainForm.replace(from, to);
    return moduleFile(moduleSource(QStringLiteral("ENU"), QStringLiteral("strings.strings")),
                      {{QStringLiteral("TfrmMain"), mainForm},
                       {QStringLiteral("TfrmInfo"),
                        builtDescription(QStringLiteral("ENU"), QStringLiteral("TfrmInfo"))}});
}

struct ShownText
{
    const char *window; // "main" or "info"
    const char *component;
    const char *property;
    QString german;
    QString english;
};

const ShownText shownTexts[] = {
    {"main", "lblDuesenlaenge", "Caption", QStringLiteral("Düsenlänge"),
     QStringLiteral("Nozzle length")},
    {"main", "Label1", "Caption", QStringLiteral("Spitzenwinkel"), QStringLiteral("Tip angle")},
    {"main", "Label4", "Caption", QStringLiteral("Verteilerhöhe"),
     QStringLiteral("Manifold height")},
    {"main", "pnlResultKTitel", "Caption", QStringLiteral(" Luftspalt im kalten Werkzeug"),
     QStringLiteral(" Air gap in the cold mould")},
    {"main", "FlatSpeedButton1", "Caption", QStringLiteral("&Beenden"), QStringLiteral("E&xit")},
    {"main", "Extras1", "Caption", QStringLiteral("E&xtras"), QStringLiteral("&Tools")},
    {"main", "mniSprache", "Caption", QStringLiteral("&Sprache"), QStringLiteral("&Language")},
    {"main", "actInfo", "Caption", QStringLiteral("In&fo"), QStringLiteral("&Info")},
    {"main", "Beenden1", "Caption", QStringLiteral("&Beenden"), QStringLiteral("E&xit")},
    {"main", "", "Caption", QStringLiteral(" Thermexa"), QStringLiteral(" Thermexa")},
    {"info", "Label1", "Caption", QStringLiteral("Datendatei:"), QStringLiteral("Data file:")},
    {"info", "Image1", "Hint", QStringLiteral("Besuchen Sie unsere Homepage ..."),
     QStringLiteral("Visit our homepage ...")},
    {"info", "Label4", "Hint", QStringLiteral("Besuchen Sie unsere Homepage ..."),
     QStringLiteral("Visit our homepage ...")},
};

struct TextById
{
    int id;
    QString german;
    QString english;
};

const TextById textsById[] = {
    {TextId::HintNozzleLength, QStringLiteral("Bitte wählen Sie die Düsenlänge aus ..."),
     QStringLiteral("Please select the nozzle length ...")},
    {TextId::TableFileMissing, QStringLiteral("Benötigte Datei '%s' wurde nicht gefunden!"),
     QStringLiteral("Required file '%s' was not found!")},
    {TextId::ErrorTitle, QStringLiteral("Fehler"), QStringLiteral("Error")},
};

void expectLanguage(StartedProgram &program, bool english, const char *when)
{
    SCOPED_TRACE(when);
    for (const ShownText &text : shownTexts) {
        QObject *window = QByteArrayView(text.window) == "main"
                              ? static_cast<QObject *>(&program.main())
                              : static_cast<QObject *>(&program.info());
        EXPECT_EQ(settingOf(window, QString::fromLatin1(text.component), text.property),
                  english ? text.english : text.german)
            << text.window << " " << text.component << "." << text.property;
    }
    for (const TextById &text : textsById)
        EXPECT_EQ(LoadText(text.id), english ? text.english : text.german) << "text " << text.id;

    // The information window fills its product name and credit line from texts 5000 and 5002
    // when it opens; the version line is fixed.
    program.info().show();
    EXPECT_EQ(settingOf(&program.info(), QStringLiteral("lblProductName"), "Caption"),
              QStringLiteral("Thermexa"));
    EXPECT_EQ(settingOf(&program.info(), QStringLiteral("lblProgrammer"), "Caption"),
              english ? QStringLiteral("Programming: Jürgen Wellendorf")
                      : QStringLiteral("Programmierung: Jürgen Wellendorf"));
    EXPECT_EQ(settingOf(&program.info(), QStringLiteral("lblProductVersion"), "Caption"),
              QStringLiteral("Version: " THERMEXA_VERSION));
    program.info().hide();
}

using LanguageSwitchTest = LanguageTest;

TEST_F(LanguageSwitchTest, GermanToEnglishAndBackSwitchesEveryTextInBothWindows)
{
    ProgramFolder folder;
    prepareGermanEnglish(folder);
    StartedProgram program(folder);
    ASSERT_EQ(program.takeErrors(), QStringList());
    ASSERT_EQ(program.main().CurrentLanguage(), 1031);
    expectLanguage(program, false, "at start-up (German module)");

    program.choose(1033);
    EXPECT_EQ(program.takeErrors(), QStringList());
    EXPECT_EQ(program.main().CurrentLanguage(), 1033);
    EXPECT_EQ(ActiveResourceModule::get()->languageId(), 1033);
    expectLanguage(program, true, "after choosing English");

    program.choose(1031);
    EXPECT_EQ(program.takeErrors(), QStringList());
    EXPECT_EQ(program.main().CurrentLanguage(), 1031);
    expectLanguage(program, false, "after choosing German again");
}

TEST_F(LanguageSwitchTest, ListsKeepEntriesAndChoiceAndResultsAreComputedAgain)
{
    ProgramFolder folder;
    prepareGermanEnglish(folder);
    StartedProgram program(folder);
    program.main().FormShow(&program.main());

    const QStringList lists = {"cmbDL", "cmbPA", "cmbAP", "cmbVH", "cmbTD"};
    const QStringList results = {"lblDL", "lblDiffL", "lblResultK", "lblResultL"};
    // A choice other than the default in every list, then the results of that choice.
    for (const QString &name : lists) {
        auto *list = program.main().findChild<TFlatComboBox *>(name);
        ASSERT_NE(list, nullptr) << name.toStdString();
        ASSERT_GE(list->Items().size(), 2) << name.toStdString() << " has too few entries";
        list->setItemIndex(list->ItemIndex() == 1 ? 0 : 1);
    }
    program.main().cmbAuswahlChange(nullptr);
    QMap<QString, QStringList> entries;
    QMap<QString, int> choices;
    for (const QString &name : lists) {
        auto *list = program.main().findChild<TFlatComboBox *>(name);
        entries[name] = list->Items();
        choices[name] = list->ItemIndex();
    }
    QMap<QString, QString> shown;
    for (const QString &name : results)
        shown[name] = settingOf(&program.main(), name, "Caption");

    int changeEvents = 0;
    for (const QString &name : lists)
        QObject::connect(program.main().findChild<TFlatComboBox *>(name), &TFlatComboBox::OnChange,
                         [&changeEvents](QObject *) { ++changeEvents; });

    for (const qint32 language : {1033, 1031}) {
        SCOPED_TRACE(language);
        program.choose(language);
        EXPECT_EQ(changeEvents, 0) << "the switch raised change events of the lists";
        for (const QString &name : lists) {
            auto *list = program.main().findChild<TFlatComboBox *>(name);
            EXPECT_EQ(list->Items(), entries[name]) << name.toStdString();
            EXPECT_EQ(list->ItemIndex(), choices[name]) << name.toStdString();
        }
        // The English description stores placeholders such as '150.000 mm'; the results of
        // the current choice, in German number format, must be shown instead.
        for (const QString &name : results)
            EXPECT_EQ(settingOf(&program.main(), name, "Caption"), shown[name])
                << name.toStdString();
    }
}

TEST_F(LanguageSwitchTest, StatusBarIsEmptyAfterASwitchAndLanguageItemsKeepTheirCaptions)
{
    ProgramFolder folder;
    prepareGermanEnglish(folder);
    StartedProgram program(folder);
    auto *list = program.main().findChild<TFlatComboBox *>(QStringLiteral("cmbDL"));
    auto *statusBar = program.main().findChild<TStatusBar *>(QStringLiteral("stbMain"));
    ASSERT_TRUE(list && statusBar);
    program.main().cmbAuswahlEnter(list);
    ASSERT_EQ(statusBar->panel(0)->Text(),
              QStringLiteral("Bitte wählen Sie die Düsenlänge aus ..."));

    program.choose(1033);
    ASSERT_EQ(statusBar->Panels()->count(), 1);
    EXPECT_EQ(statusBar->panel(0)->Text(), QString());
    QStringList captions;
    for (TMenuItem *item : program.languageItems())
        captions << item->Caption();
    EXPECT_EQ(captions, QStringList({"Deutsch", "English"}));

    // The next focus shows the hint in the new language.
    program.main().cmbAuswahlEnter(list);
    EXPECT_EQ(statusBar->panel(0)->Text(), QStringLiteral("Please select the nozzle length ..."));
}

TEST_F(LanguageSwitchTest, ModuleWithStringTableOnlySwitchesTextsByIdAndLeavesCaptions)
{
    ProgramFolder folder;
    prepareGermanEnglish(folder);
    folder.writeFile(
        folder.moduleName(QStringLiteral("ENU")),
        moduleFile(moduleSource(QStringLiteral("ENU"), QStringLiteral("strings.strings")), {}));
    StartedProgram program(folder);

    program.choose(1033);
    EXPECT_EQ(program.takeErrors(), QStringList());
    EXPECT_EQ(program.main().CurrentLanguage(), 1033);
    EXPECT_EQ(LoadText(TextId::HintNozzleLength),
              QStringLiteral("Please select the nozzle length ..."));
    EXPECT_EQ(settingOf(&program.main(), QStringLiteral("lblDuesenlaenge"), "Caption"),
              QStringLiteral("Düsenlänge"));
    EXPECT_EQ(settingOf(&program.info(), QStringLiteral("Label1"), "Caption"),
              QStringLiteral("Datendatei:"));
    program.info().show();
    EXPECT_EQ(settingOf(&program.info(), QStringLiteral("lblProgrammer"), "Caption"),
              QStringLiteral("Programming: Jürgen Wellendorf"));
    program.info().hide();
}

// A module that is not whole changes nothing: cut at a line end anywhere (even just before
// a window's description) or lacking a text of the built-in table, it is refused before
// anything of it is applied, and the German texts, windows and language stay.
struct IncompleteModule
{
    const char *name;
    std::function<QByteArray()> content;
};

class IncompleteModuleTest : public LanguageTest,
                             public testing::WithParamInterface<IncompleteModule>
{
};

// The built English module cut after the line end at or before `offset`.
QByteArray englishCutAtLineEnd(qsizetype offset)
{
    const QByteArray whole = builtModule(QStringLiteral("ENU"));
    return whole.first(whole.lastIndexOf('\n', offset) + 1);
}

TEST_P(IncompleteModuleTest, IsRefusedAndNothingChanges)
{
    ProgramFolder folder;
    prepareGermanEnglish(folder);
    folder.writeFile(folder.moduleName(QStringLiteral("ENU")), GetParam().content());
    StartedProgram program(folder);

    program.choose(1033);
    EXPECT_EQ(program.takeErrors(), QStringList({"Language file not found!"}));
    EXPECT_EQ(program.main().CurrentLanguage(), 1031);
    EXPECT_EQ(LoadText(TextId::HintNozzleLength),
              QStringLiteral("Bitte wählen Sie die Düsenlänge aus ..."));
    EXPECT_EQ(LoadText(65101), QStringLiteral("OK"));
    EXPECT_EQ(settingOf(&program.main(), QStringLiteral("lblDuesenlaenge"), "Caption"),
              QStringLiteral("Düsenlänge"));
    EXPECT_EQ(settingOf(&program.info(), QStringLiteral("Label1"), "Caption"),
              QStringLiteral("Datendatei:"));
}

INSTANTIATE_TEST_SUITE_P(
    Modules, IncompleteModuleTest,
    testing::Values(IncompleteModule{"CutAtALineEndEarly", [] { return englishCutAtLineEnd(500); }},
                    IncompleteModule{"CutJustBeforeTheInformationWindow",
                                     [] {
                                         const QByteArray whole =
                                             builtModule(QStringLiteral("ENU"));
                                         return whole.first(whole.indexOf("@DESCRIPTION TFRMINFO"));
                                     }},
                    IncompleteModule{"CutBeforeTheEndMarker",
                                     [] {
                                         const QByteArray whole =
                                             builtModule(QStringLiteral("ENU"));
                                         return whole.first(whole.indexOf("\n@END ") + 1);
                                     }},
                    IncompleteModule{"LacksTextsOfTheBuiltInTable",
                                     [] {
                                         return sealLanguageModule(
                                             QByteArray("THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n"
                                                        "1000=Please select the nozzle length ...\n"
                                                        "65100=Error\n65101=OK\n"));
                                     }}),
    CaseName());

// A description that does not fit its window: the switch is refused as a whole. The error
// is the reader's, in the language active at that moment (the one that stays active).
struct RejectedModule
{
    const char *name;
    QString from;
    QString to;
    QString expectedError;
};

class RejectedModuleTest : public LanguageTest, public testing::WithParamInterface<RejectedModule>
{
};

TEST_P(RejectedModuleTest, ChangesNothing)
{
    ProgramFolder folder;
    prepareGermanEnglish(folder);
    folder.writeFile(folder.moduleName(QStringLiteral("ENU")),
                     englishWithMainForm(GetParam().from, GetParam().to));
    StartedProgram program(folder);
    const auto activeBefore = ActiveResourceModule::get();
    ASSERT_EQ(activeBefore->languageId(), 1031);
    auto *caption = program.main().findChild<TLabel *>(QStringLiteral("lblDuesenlaenge"));
    ASSERT_NE(caption, nullptr);

    program.choose(1033);

    EXPECT_EQ(program.takeErrors(), QStringList({GetParam().expectedError}));
    EXPECT_EQ(ActiveResourceModule::get(), activeBefore) << "the rejected module became active";
    EXPECT_EQ(program.main().CurrentLanguage(), 1031);
    EXPECT_EQ(caption->Caption(), QStringLiteral("Düsenlänge"));
    EXPECT_EQ(settingOf(&program.main(), QStringLiteral("Extras1"), "Caption"),
              QStringLiteral("E&xtras"));
    EXPECT_EQ(settingOf(&program.info(), QStringLiteral("Label1"), "Caption"),
              QStringLiteral("Datendatei:"));
    EXPECT_EQ(LoadText(TextId::HintNozzleLength),
              QStringLiteral("Bitte wählen Sie die Düsenlänge aus ..."));
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, RejectedModuleTest,
    testing::Values(
        RejectedModule{"ComponentTheWindowLacks", QStringLiteral("object lblL: TLabel"),
                       QStringLiteral("object lblLaenge: TLabel"),
                       QStringLiteral("Vorfahr für 'lblLaenge' nicht gefunden")},
        RejectedModule{"UnknownSetting", QStringLiteral("Caption = 'Tip angle'"),
                       QStringLiteral("Captoin = 'Tip angle'"),
                       QStringLiteral("Fehler beim Lesen von Label1.Captoin: Eigenschaft "
                                      "Captoin existiert nicht")},
        // The fault lies after many settings that would already have been applied.
        RejectedModule{"FaultInTheLastEntry", QStringLiteral("object imlMain: TImageList"),
                       QStringLiteral("object imlHaupt: TImageList"),
                       QStringLiteral("Vorfahr für 'imlHaupt' nicht gefunden")}),
    CaseName());

TEST_F(LanguageSwitchTest, RejectedModuleLeavesTheActiveLanguageModuleActive)
{
    ProgramFolder folder;
    prepareGermanEnglish(folder);
    folder.writeFile(QStringLiteral("Language.ini"),
                     "[SPRACHEN]\n1031=Deutsch\n1033=English\n1036=Français\n");
    QString french = builtDescription(QStringLiteral("FRA"), QStringLiteral("TfrmInfo"));
    french.replace(QStringLiteral("object Label1: TLabel"),
                   QStringLiteral("object Label99: TLabel"));
    folder.writeFile(
        folder.moduleName(QStringLiteral("FRA")),
        moduleFile(moduleSource(QStringLiteral("FRA"), QStringLiteral("strings.strings")),
                   {{QStringLiteral("TfrmMain"),
                     builtDescription(QStringLiteral("FRA"), QStringLiteral("TfrmMain"))},
                    {QStringLiteral("TfrmInfo"), french}}));
    StartedProgram program(folder);
    program.choose(1033);
    const auto english = ActiveResourceModule::get();
    ASSERT_EQ(english->languageId(), 1033);

    program.choose(1036);
    EXPECT_EQ(program.takeErrors(), QStringList({"Ancestor for 'Label99' not found"}));
    EXPECT_EQ(ActiveResourceModule::get(), english);
    EXPECT_EQ(program.main().CurrentLanguage(), 1033);
    EXPECT_EQ(settingOf(&program.main(), QStringLiteral("lblDuesenlaenge"), "Caption"),
              QStringLiteral("Nozzle length"));
    program.openLanguageMenu();
    for (TMenuItem *item : program.languageItems())
        EXPECT_EQ(item->Checked(), item->Tag() == 1033) << item->Caption().toStdString();
}

TEST_F(LanguageSwitchTest, InformationWindowDescriptionIsCheckedBeforeTheWindowExists)
{
    // At start-up only the main window exists; a module whose information-window description
    // would fail the later creation of that window is refused then already.
    ProgramFolder folder;
    prepareGermanEnglish(folder);
    QString info = builtDescription(QStringLiteral("ENU"), QStringLiteral("TfrmInfo"));
    info.replace(QStringLiteral("object lblProgrammer: TLabel"),
                 QStringLiteral("object lblAuthor: TLabel"));
    folder.writeFile(
        folder.moduleName(QStringLiteral("ENU")),
        moduleFile(moduleSource(QStringLiteral("ENU"), QStringLiteral("strings.strings")),
                   {{QStringLiteral("TfrmMain"),
                     builtDescription(QStringLiteral("ENU"), QStringLiteral("TfrmMain"))},
                    {QStringLiteral("TfrmInfo"), info}}));
    folder.remember("1033");
    StartedProgram program(folder);

    EXPECT_EQ(program.takeErrors(), QStringList({"Vorfahr für 'lblAuthor' nicht gefunden"}));
    EXPECT_EQ(ActiveResourceModule::get()->languageId(), 1031);
    EXPECT_EQ(program.main().CurrentLanguage(), 1031);
    EXPECT_EQ(settingOf(&program.main(), QStringLiteral("lblDuesenlaenge"), "Caption"),
              QStringLiteral("Düsenlänge"));
    EXPECT_EQ(settingOf(&program.info(), QStringLiteral("Label1"), "Caption"),
              QStringLiteral("Datendatei:"));
    EXPECT_NE(program.main().tables(), nullptr) << "start-up did not go on";
}

TEST_F(LanguageSwitchTest, MainWindowStaysWhereTheUserPutIt)
{
    ProgramFolder folder;
    prepareGermanEnglish(folder);
    // A module whose description stores the window's position, as the built-in one does.
    folder.writeFile(folder.moduleName(QStringLiteral("ENU")),
                     englishWithMainForm(QStringLiteral("object frmMain: TfrmMain\n"),
                                         QStringLiteral("object frmMain: TfrmMain\n"
                                                        "  Left = 483\n  Top = 120\n")));
    StartedProgram program(folder);
    program.main().show();
    program.main().move(37, 58);
    const QPoint placed = program.main().pos();

    for (const qint32 language : {1033, 1031}) {
        program.choose(language);
        EXPECT_EQ(program.takeErrors(), QStringList());
        EXPECT_EQ(program.main().pos(), placed) << "after switching to " << language;
    }
    EXPECT_EQ(settingOf(&program.main(), QStringLiteral("lblDuesenlaenge"), "Caption"),
              QStringLiteral("Düsenlänge"));
}

// Which file of a language is loaded: the executable's name with the three-letter name in
// place of its extension, else the two-letter one; folder names are never changed.
struct ModuleNaming
{
    const char *name;
    QString executable;
    QStringList files; // written with distinct texts 1000, the first one expected to load
    QString loaded;    // the file whose text 1000 must be active; empty when none loads
};

class ModuleNamingTest : public LanguageTest, public testing::WithParamInterface<ModuleNaming>
{
};

TEST_P(ModuleNamingTest, LoadsTheExpectedFile)
{
    const ModuleNaming &naming = GetParam();
    ProgramFolder folder(naming.executable);
    folder.copyTables();
    folder.remember("1033");
    for (const QString &file : naming.files)
        folder.writeFile(file, moduleFile(QStringLiteral("1000=from %1").arg(file), {}));
    StartedProgram program(folder);

    if (naming.loaded.isEmpty()) {
        EXPECT_EQ(program.takeErrors(), QStringList({"Language file not found!"}));
        EXPECT_EQ(program.main().CurrentLanguage(), 1031);
        EXPECT_EQ(LoadText(TextId::HintNozzleLength),
                  QStringLiteral("Bitte wählen Sie die Düsenlänge aus ..."));
    } else {
        EXPECT_EQ(program.takeErrors(), QStringList());
        EXPECT_EQ(program.main().CurrentLanguage(), 1033);
        EXPECT_EQ(LoadText(TextId::HintNozzleLength), QStringLiteral("from ") + naming.loaded);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ModuleNamingTest,
    testing::Values(ModuleNaming{"ThreeLettersBeforeTwo",
                                 QStringLiteral("Thermexa"),
                                 {QStringLiteral("Thermexa.ENU"), QStringLiteral("Thermexa.EN")},
                                 QStringLiteral("Thermexa.ENU")},
                    ModuleNaming{"TwoLettersWhenThreeAreMissing",
                                 QStringLiteral("Thermexa"),
                                 {QStringLiteral("Thermexa.EN")},
                                 QStringLiteral("Thermexa.EN")},
                    ModuleNaming{"ExtensionReplaced",
                                 QStringLiteral("Thermexa.exe"),
                                 {QStringLiteral("Thermexa.ENU")},
                                 QStringLiteral("Thermexa.ENU")},
                    ModuleNaming{"NoExtensionInADottedFolder",
                                 QStringLiteral("my.tools/Thermexa"),
                                 {QStringLiteral("Thermexa.ENU")},
                                 QStringLiteral("Thermexa.ENU")},
                    ModuleNaming{"OnlyOtherLanguages",
                                 QStringLiteral("Thermexa"),
                                 {QStringLiteral("Thermexa.DEU"), QStringLiteral("Thermexa.FRA")},
                                 QString()},
                    ModuleNaming{"ExecutableNameIsUsedNotTheProductName",
                                 QStringLiteral("Rechner.exe"),
                                 {QStringLiteral("Thermexa.ENU")},
                                 QString()}),
    CaseName());

TEST_F(LanguageSwitchTest, DamagedThreeLetterModuleFallsBackToTwoLetterOne)
{
    ProgramFolder folder;
    folder.copyTables();
    folder.remember("1033");
    folder.writeFile(QStringLiteral("Thermexa.ENU"), "not a module");
    folder.writeFile(QStringLiteral("Thermexa.EN"), moduleFile(QStringLiteral("1000=two"), {}));
    StartedProgram program(folder);
    EXPECT_EQ(program.takeErrors(), QStringList());
    EXPECT_EQ(LoadText(TextId::HintNozzleLength), QStringLiteral("two"));
}

// Why a module was not taken reaches the log beside the error box: each candidate file with
// its fault, or the rejected module's file with the reader's error.
class LoggedReasons
{
public:
    LoggedReasons()
    {
        current() = this;
        QLoggingCategory::setFilterRules(QStringLiteral("thermexa.language.info=true"));
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &context, const QString &message) {
                if (QByteArrayView(context.category) == "thermexa.language")
                    current()->lines.append(message);
            });
    }
    ~LoggedReasons()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        current() = nullptr;
    }
    LoggedReasons(const LoggedReasons &) = delete;
    LoggedReasons &operator=(const LoggedReasons &) = delete;

    QStringList lines;

private:
    static LoggedReasons *&current()
    {
        static LoggedReasons *instance = nullptr;
        return instance;
    }
    QtMessageHandler m_previous = nullptr;
};

TEST_F(LanguageSwitchTest, ReasonsAModuleWasNotTakenAreLogged)
{
    ProgramFolder folder;
    prepareGermanEnglish(folder);
    folder.writeFile(QStringLiteral("Thermexa.FRA"), "not a module");
    folder.writeFile(folder.moduleName(QStringLiteral("ITA")),
                     englishWithMainForm(QStringLiteral("object lblL: TLabel"),
                                         QStringLiteral("object lblLaenge: TLabel")));
    StartedProgram program(folder);
    ASSERT_EQ(program.takeErrors(), QStringList());

    struct Case
    {
        qint32 lcid;
        QString shown;
        QStringList logged; // each logged line contains these, in order of the lines
    };
    const Case cases[] = {
        {1036,
         QStringLiteral("Language file not found!"),
         {folder.filePath(QStringLiteral("Thermexa.FRA")) + ": not a valid language module: ",
          folder.filePath(QStringLiteral("Thermexa.FR")) + ": not a valid language module: the "
                                                           "file does not exist"}},
        {1040,
         QStringLiteral("Vorfahr für 'lblLaenge' nicht gefunden"),
         {folder.filePath(QStringLiteral("Thermexa.ITA")) +
          ": Vorfahr für 'lblLaenge' nicht gefunden"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lcid);
        LoggedReasons log;
        program.main().SetLanguage(c.lcid);
        EXPECT_EQ(program.takeErrors(), QStringList({c.shown}));
        ASSERT_EQ(log.lines.size(), c.logged.size()) << log.lines.join(u'\n').toStdString();
        for (qsizetype i = 0; i < c.logged.size(); ++i) {
            EXPECT_TRUE(log.lines[i].startsWith(QStringLiteral("language %1: ").arg(c.lcid)))
                << log.lines[i].toStdString();
            EXPECT_TRUE(log.lines[i].contains(c.logged[i])) << log.lines[i].toStdString();
        }
        // A failed switch leaves German, whose texts stay active, as the current language.
        EXPECT_EQ(program.main().CurrentLanguage(), 1031);
    }

    // A module that is taken logs nothing.
    LoggedReasons log;
    program.main().SetLanguage(1033);
    EXPECT_EQ(program.takeErrors(), QStringList());
    EXPECT_EQ(log.lines, QStringList());
}

TEST_F(LanguageSwitchTest, BuiltInModuleIsReadLikeAnyOther)
{
    // Making the built-in module active and re-reading the windows brings back the built-in
    // texts and descriptions, as switching to a German module does.
    ProgramFolder folder;
    prepareGermanEnglish(folder);
    folder.remember("1033");
    StartedProgram program(folder);
    ASSERT_EQ(program.takeErrors(), QStringList());
    expectLanguage(program, true, "at start-up (English)");

    LanguageSwitch::SetResourceModule(nullptr);
    const DescriptionReadResult reread = LanguageSwitch::ReloadAllForms();
    ASSERT_TRUE(reread.ok) << show(reread);
    EXPECT_EQ(program.main().CurrentLanguage(), 1031);
    expectLanguage(program, false, "after the built-in module was made active");
}

} // namespace
