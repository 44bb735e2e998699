// What assistive technology is told about the windows: every label is a static text named by
// its caption, every symbol label labels its list, and the result fields read their whole
// line and say what they hold, in every language. (What a screen reader reads of the lists:
// screen_reader_test.cpp.)

#include "window_fixture.h"

#include "i18n/language_module.h"
#include "i18n/shipped_languages.h"
#include "ui/controls/tflat_combo_box.h"
#include "ui/controls/tlabel.h"
#include "ui/description/description_reader.h"
#include "ui/foundation/draw_text.h"

#include "support/case_name.h"
#include "support/read_result_text.h"
#include "support/shipped_language_printer.h"

#include <QAccessible>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

struct LabelledList
{
    const char *list;
    const char *label;
    const char *name;
};

const LabelledList labelledLists[] = {
    {"cmbDL", "lblL", "L:"},    {"cmbPA", "Label8", "PA°:"}, {"cmbAP", "Label9", "ØD:"},
    {"cmbVH", "Label10", "H:"}, {"cmbTD", "Label11", "T:"},
};

struct ResultField
{
    const char *field;
    const char *germanDescription;
    const char *symbol; // what every language's description names
    const char *line;   // what the name holds before the value
};

const ResultField resultFields[] = {
    {"lblDL", "Düsenlänge L", "L", "+ L: "},
    {"lblDiffL", "Längenausdehnung ΔL der Düse", "ΔL", "ΔL: "},
    {"lblResultK", "Luftspalt K im kalten Werkzeug", "K", "K = "},
    {"lblResultL", "Düsenlänge L + ΔL im kalten Werkzeug", "L + ΔL", "ΔL + L: "},
};

bool isResultField(const TLabel *label)
{
    for (const ResultField &r : resultFields) {
        if (label->objectName() == QLatin1String(r.field))
            return true;
    }
    return false;
}

class Accessibility : public testing::Test
{
protected:
    void SetUp() override { folder.copyTables(); }
    ProgramFolder folder;
};

TEST_F(Accessibility, EveryLabelIsAStaticTextNamedByItsCaption)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    for (TForm *window :
         {static_cast<TForm *>(&program.main()), static_cast<TForm *>(&program.info())}) {
        const QList<TLabel *> labels = window->findChildren<TLabel *>();
        ASSERT_GT(labels.size(), 15) << window->objectName().toStdString();
        for (TLabel *label : labels) {
            // Named by their whole lines: ResultFieldsReadTheirWholeLineAndSayWhatTheyHold.
            if (isResultField(label))
                continue;
            SCOPED_TRACE(window->objectName().toStdString() + "." +
                         label->objectName().toStdString());
            QAccessibleInterface *iface = accessible(label);
            ASSERT_NE(iface, nullptr);
            EXPECT_EQ(iface->role(), QAccessible::StaticText);
            EXPECT_EQ(iface->text(QAccessible::Name), TextDraw::stripAccelerator(label->Caption()));
            EXPECT_TRUE(label->accessibleName().isEmpty()) << "an explicit name hides the text";
        }
    }
}

TEST_F(Accessibility, EverySymbolLabelLabelsItsList)
{
    StartedProgram program(folder);
    for (const LabelledList &entry : labelledLists) {
        SCOPED_TRACE(entry.list);
        auto *list = component<TFlatComboBox>(&program.main(), QString::fromLatin1(entry.list));
        auto *label = component<TLabel>(&program.main(), QString::fromLatin1(entry.label));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->FocusControl(), list);
        EXPECT_EQ(label->buddy(), list);
        QAccessibleInterface *iface = accessible(list);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::ComboBox);
        EXPECT_EQ(accessible(label)->text(QAccessible::Name), QString::fromUtf8(entry.name));
        // The label says which list it labels; the list names itself (screen_reader_test.cpp).
        bool labelsIt = false;
        for (const auto &relation : accessible(label)->relations(QAccessible::Labelled))
            labelsIt |= relation.first->object() == list;
        EXPECT_TRUE(labelsIt) << entry.label << " does not name the list it labels";
    }
}

TEST_F(Accessibility, ResultFieldsReadTheirWholeLineAndSayWhatTheyHold)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    for (const ResultField &r : resultFields) {
        SCOPED_TRACE(r.field);
        auto *field = component<TLabel>(&program.main(), QString::fromLatin1(r.field));
        QAccessibleInterface *iface = accessible(field);
        ASSERT_NE(iface, nullptr);
        EXPECT_TRUE(field->Caption().endsWith(" mm")) << "calculated before";
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(r.line) + field->Caption());
        EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(r.germanDescription));
        EXPECT_EQ(field->property("AccessibleDescription").toString(),
                  QString::fromUtf8(r.germanDescription));
    }
}

TEST_F(Accessibility, WindowsAreAFrameAndADialogNamedByTheirCaptions)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    struct Window
    {
        const char *name;
        QWidget *window;
        QAccessible::Role role;
        QString caption;
    };
    const Window windows[] = {
        {"main window", &program.main(), QAccessible::Window, QStringLiteral(" Thermexa")},
        {"information window", &program.info(), QAccessible::Dialog,
         QStringLiteral("Thermexa - Information")},
    };
    for (const Window &w : windows) {
        SCOPED_TRACE(w.name);
        QAccessibleInterface *iface = accessible(w.window);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), w.role) << "role " << int(iface->role());
        EXPECT_EQ(iface->text(QAccessible::Name), w.caption);
    }
}

TEST(LabelAccessibleName, IsTheCaptionWithoutAcceleratorMarks)
{
    const struct
    {
        const char *name;
        QString caption;
        bool showAccelChar;
        bool withBuddy;
        QString expected;
    } cases[] = {
        {"mark, no buddy", "Daten&datei:", true, false, "Datendatei:"},
        {"mark, buddy", "Daten&datei:", true, true, "Datendatei:"},
        {"doubled mark, buddy", "A&&B", true, true, "A&B"},
        {"marks shown as typed, no buddy", "A&B", false, false, "A&B"},
        {"marks shown as typed, buddy", "A&B", false, true, "A&B"},
        {"plain", "L:", true, true, "L:"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        auto *label = new TLabel(&parent);
        auto *list = new TFlatComboBox(&parent);
        label->setShowAccelChar(c.showAccelChar);
        label->setCaption(c.caption);
        if (c.withBuddy)
            label->setFocusControl(list);
        EXPECT_EQ(accessible(label)->text(QAccessible::Name), c.expected);
        // Setting the buddy first and the caption afterwards gives the same name.
        auto *late = new TLabel(&parent);
        late->setShowAccelChar(c.showAccelChar);
        if (c.withBuddy)
            late->setFocusControl(list);
        late->setCaption(c.caption);
        EXPECT_EQ(accessible(late)->text(QAccessible::Name), c.expected);
    }
}

class TranslatedDescriptions : public testing::TestWithParam<ShippedLanguage>
{
};

TEST_P(TranslatedDescriptions, ModulesTranslateTheResultFieldDescriptions)
{
    ProgramFolder folder;
    folder.copyTables();
    StartedProgram program(folder);
    QFile built(QStringLiteral(THERMEXA_MODULE_DIR "/Thermexa.%1")
                    .arg(QString::fromLatin1(GetParam().abbreviation)));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << built.fileName().toStdString();
    const LanguageModuleRead module = parseLanguageModule(built.readAll(), built.fileName());
    ASSERT_TRUE(module.module) << module.error.toStdString();
    const ModuleDescription *mainWindow = module.module->description(QStringLiteral("TfrmMain"));
    ASSERT_NE(mainWindow, nullptr);
    const DescriptionReadResult read =
        readDescription(&program.main(), mainWindow->text, DescriptionReadMode::AsInherited);
    ASSERT_TRUE(read.ok) << show(read);
    QStringList descriptions;
    for (const ResultField &r : resultFields) {
        SCOPED_TRACE(r.field);
        auto *field = component<TLabel>(&program.main(), QString::fromLatin1(r.field));
        const QString description = field->property("AccessibleDescription").toString();
        EXPECT_NE(description, QString::fromUtf8(r.germanDescription)) << "left in German";
        EXPECT_TRUE(description.contains(QString::fromUtf8(r.symbol)))
            << description.toStdString() << " does not name " << r.symbol;
        EXPECT_EQ(accessible(field)->text(QAccessible::Description), description);
        descriptions.append(description);
    }
    descriptions.removeDuplicates();
    EXPECT_EQ(descriptions.size(), 4) << "two fields described alike";
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedDescriptions,
                         testing::ValuesIn(translatedLanguages()),
                         CaseNameBy<&ShippedLanguage::abbreviation>());

} // namespace
