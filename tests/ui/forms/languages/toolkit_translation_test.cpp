// The toolkit's own texts follow the active language: the print dialog behind Ctrl+P, the
// questions it asks (an existing file, a file that is not writable) and the key names the
// File menu shows beside its items, across a run of switches; a language without a toolkit
// translation shows them in English.
#include "language_fixture.h"

#include "i18n/shipped_languages.h"
#include "i18n/toolkit_translation.h"
#include "ui/controls/tflat_combo_box.h"
#include "ui/controls/tmenus.h"

#include "support/case_name.h"
#include "support/shipped_language_printer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>

namespace {

// Records the texts a menu measures its items by and the texts it paints them with; the key
// name of an item's shortcut stands after a tab ("&Drucken…\tStrg+P").
class MenuTextRecorder final : public QProxyStyle
{
public:
    MenuTextRecorder() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    mutable QStringList measured;
    mutable QStringList painted;

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            item && type == CT_MenuItem)
            measured.append(item->text);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            item && element == CE_MenuItem)
            painted.append(item->text);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

#if !defined(Q_OS_WIN)
// The title of the dialog Ctrl+P opens; the dialog is cancelled at once.
QString printDialogTitle(StartedProgram &program)
{
    QString title = QStringLiteral("<no dialog>");
    QTimer poll;
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->reject();
            poll.stop();
        } else if (++tries > 200) {
            poll.stop();
        }
    });
    // The key works in the active window; a menu or dialog closed before may have left none.
    program.main().activateWindow();
    if (!QTest::qWaitForWindowActive(&program.main()))
        return QStringLiteral("<main window not active>");
    poll.start(20);
    QTest::keyClick(program.main().findChild<TFlatComboBox *>(QStringLiteral("cmbDL")), Qt::Key_P,
                    Qt::ControlModifier);
    return title;
}
#endif

struct ToolkitTexts
{
    const char *language;
    qint32 lcid;
    QString printItem; // the File menu's print item with the key name after the tab
    QString dialogTitle;
    QString fileExists;
    QString notWritable;
};

// What the print dialog asks before it overwrites a file and when it cannot write one.
const char fileExistsSource[] = "%1 already exists.\nDo you want to overwrite it?";
const char notWritableSource[] = "File %1 is not writable.\nPlease choose a different file name.";

QString toolkitText(const char *source)
{
    return QCoreApplication::translate("QPrintDialog", source);
}

// Every shipped language beside the program as the build stages it: its line in the language
// list (followed by `moreLines`), its module and, on Windows, Qt's translation that goes with it.
void placeShippedLanguages(const ProgramFolder &folder, const QByteArray &moreLines = {})
{
    QByteArray list = "[SPRACHEN]\n";
    for (const ShippedLanguage &language : shippedLanguages()) {
        list += QByteArray::number(language.localeIdentifier) + '=' + language.menuName + '\n';
        copyModule(folder, QString::fromLatin1(language.abbreviation));
#if defined(Q_OS_WIN)
        // The toolkit's translations stand beside the Windows program.
        if (*language.toolkitTranslation) {
            const QString name =
                QStringLiteral("qtbase_%1.qm").arg(QLatin1StringView(language.toolkitTranslation));
            folder.writeFile(name, readAll(QStringLiteral(THERMEXA_MODULE_DIR "/") + name));
        }
#endif
    }
    folder.writeFile(QStringLiteral("Language.ini"), list + moreLines);
}

using ToolkitTranslationTest = LanguageTest;

TEST_F(ToolkitTranslationTest, PrintDialogItsQuestionsAndKeyNamesFollowEverySwitch)
{
    ProgramFolder folder;
    folder.copyTables();
    // Swedish has no toolkit translation. Its module here holds the German texts, so that the
    // switch from German changes no caption of the File menu and only the key names can tell
    // the menu to measure its items again.
    placeShippedLanguages(folder, "1053=Svenska\n");
    copyModule(folder, QStringLiteral("DEU"), folder.moduleName(QStringLiteral("SVE")));

    const ToolkitTexts german{"German",
                              1031,
                              QStringLiteral("&Drucken…\tStrg+P"),
                              QStringLiteral("Drucken"),
                              QStringLiteral("Die Datei %1 existiert bereits.\nSoll sie "
                                             "überschrieben werden?"),
                              QStringLiteral("Die Datei %1 ist schreibgeschützt.\nBitte wählen "
                                             "Sie einen anderen Dateinamen.")};
    const ToolkitTexts english{"English",
                               1033,
                               QStringLiteral("&Print…\tCtrl+P"),
                               QStringLiteral("Print"),
                               QString::fromLatin1(fileExistsSource),
                               QString::fromLatin1(notWritableSource)};
    // French puts a no-break space before "?".
    const ToolkitTexts french{"French",
                              1036,
                              QStringLiteral("&Imprimer…\tCtrl+P"),
                              QStringLiteral("Imprimer"),
                              QStringLiteral("%1 existe.\nVoulez-vous l'écraser\u00A0?"),
                              QStringLiteral("Impossible d'écrire dans le fichier %1.\nVeuillez "
                                             "choisir un nom de fichier différent.")};
    const ToolkitTexts italian{"Italian",
                               1040,
                               QStringLiteral("&Stampa…\tCtrl+P"),
                               QStringLiteral("Stampa"),
                               QStringLiteral("%1 esiste già.\nVuoi sostituirlo?"),
                               QStringLiteral("Il file %1 non è scrivibile.\nSeleziona un nome "
                                              "diverso per il file.")};
    ToolkitTexts swedish = english;
    swedish.language = "Swedish (no toolkit translation)";
    swedish.lcid = 1053;
    swedish.printItem = QStringLiteral("&Drucken…\tCtrl+P");

    // Declared before the program, so it outlives the menu that uses it.
    MenuTextRecorder recorder;
    StartedProgram program(folder);
    ASSERT_EQ(program.takeErrors(), QStringList());
    ASSERT_TRUE(program.showMain());
    auto *file = program.main().findChild<TMenuItem *>(QStringLiteral("Datei1"));
    ASSERT_TRUE(file && file->submenu());
    QPointer<QMenu> menu = file->submenu();
    menu->setStyle(&recorder);

    // German at start-up, then back and forth: each translation takes the place of the one
    // before (English after German would keep "Strg+P" beside it otherwise).
    for (const ToolkitTexts &expected :
         {german, english, german, french, italian, german, swedish, english}) {
        SCOPED_TRACE(expected.language);
        if (expected.lcid != program.main().CurrentLanguage())
            program.choose(expected.lcid);
        ASSERT_EQ(program.takeErrors(), QStringList());
        ASSERT_EQ(program.main().CurrentLanguage(), expected.lcid);
        // The windows hear of the toolkit's new language through posted events.
        QCoreApplication::sendPostedEvents();

        recorder.measured.clear();
        recorder.painted.clear();
        menu->popup(program.main().mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        menu->grab();
        menu->hide();
        EXPECT_TRUE(recorder.painted.contains(expected.printItem))
            << "painted: " << recorder.painted.join(u'|').toStdString();
        EXPECT_TRUE(recorder.measured.contains(expected.printItem))
            << "the menu's widths are those of: " << recorder.measured.join(u'|').toStdString();

#if !defined(Q_OS_WIN)
        // (Windows' print dialog is the system's own, in the system's language.)
        EXPECT_EQ(printDialogTitle(program).toStdString(), expected.dialogTitle.toStdString());
#endif
        EXPECT_EQ(toolkitText(fileExistsSource).toStdString(), expected.fileExists.toStdString());
        EXPECT_EQ(toolkitText(notWritableSource).toStdString(), expected.notWritable.toStdString());
    }
    menu->setStyle(nullptr);
}

class ShippedToolkitTranslation : public LanguageTest,
                                  public testing::WithParamInterface<ShippedLanguage>
{
};

// Each shipped language, chosen in the menu, puts in place the toolkit's translation its entry
// names, read here from the file itself: the print dialog's questions and the key names come
// from it, and they are not English (a language whose entry names none keeps them English).
TEST_P(ShippedToolkitTranslation, ChoosingTheLanguageBringsTheTranslationItsEntryNames)
{
    const ShippedLanguage &language = GetParam();
    QTranslator reference;
    if (*language.toolkitTranslation) {
        const QString file =
            QStringLiteral("qtbase_%1.qm").arg(QLatin1StringView(language.toolkitTranslation));
        const QString shipped =
            toolkitTranslationsFolder(QStringLiteral(THERMEXA_MODULE_DIR "/Thermexa"));
        ASSERT_TRUE(reference.load(file, shipped))
            << file.toStdString() << " in " << shipped.toStdString();
    }
    const auto expected = [&](const char *context, const char *source) {
        const QString translated = reference.translate(context, source);
        return translated.isEmpty() ? QString::fromLatin1(source) : translated;
    };

    ProgramFolder folder;
    folder.copyTables();
    placeShippedLanguages(folder);
    StartedProgram program(folder);
    ASSERT_EQ(program.takeErrors(), QStringList());
    // Chosen from another language, so that the choice loads the module and the translation.
    if (program.main().CurrentLanguage() == language.localeIdentifier) {
        const auto another = std::find_if(
            shippedLanguages().begin(), shippedLanguages().end(), [&](const ShippedLanguage &l) {
                return l.localeIdentifier != language.localeIdentifier;
            });
        ASSERT_NE(another, shippedLanguages().end());
        program.choose(another->localeIdentifier);
    }
    program.choose(language.localeIdentifier);
    ASSERT_EQ(program.takeErrors(), QStringList());
    ASSERT_EQ(program.main().CurrentLanguage(), language.localeIdentifier);

    for (const char *source : {fileExistsSource, notWritableSource}) {
        EXPECT_EQ(toolkitText(source).toStdString(),
                  expected("QPrintDialog", source).toStdString());
        EXPECT_EQ(toolkitText(source) == QString::fromLatin1(source), !*language.toolkitTranslation)
            << "English where the entry names a translation, or the other way round";
    }
    const QString keyName = QKeySequence(Qt::CTRL | Qt::Key_P).toString(QKeySequence::NativeText);
    EXPECT_EQ(keyName.toStdString(),
              (expected("QShortcut", "Ctrl") + QStringLiteral("+P")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedToolkitTranslation,
                         testing::ValuesIn(shippedLanguages()),
                         CaseNameBy<&ShippedLanguage::abbreviation>());

TEST_F(ToolkitTranslationTest, ALanguageWithoutTranslationOrWithoutNameLeavesTheToolkitEnglish)
{
    const QString english = QString::fromLatin1(fileExistsSource);
    // Where the built program finds them.
    const QString shipped =
        toolkitTranslationsFolder(QStringLiteral(THERMEXA_MODULE_DIR "/Thermexa"));
    EXPECT_TRUE(setToolkitLanguage(1031, shipped));
    EXPECT_NE(toolkitText(fileExistsSource), english);
    EXPECT_TRUE(setToolkitLanguage(3079, shipped))
        << "German (Austria) takes the German translation";
    EXPECT_NE(toolkitText(fileExistsSource), english);
    for (const qint32 lcid : {1053, 0, 999999}) {
        SCOPED_TRACE(lcid);
        ASSERT_TRUE(setToolkitLanguage(1031, shipped));
        EXPECT_FALSE(setToolkitLanguage(lcid, shipped));
        EXPECT_EQ(toolkitText(fileExistsSource), english);
    }
    // A folder without translations: English whatever the language.
    ASSERT_TRUE(setToolkitLanguage(1036, shipped));
    EXPECT_FALSE(setToolkitLanguage(1031, QStringLiteral("/nonexistent")));
    EXPECT_EQ(toolkitText(fileExistsSource), english);
}

} // namespace
