// What a screen reader reads of the main window: each list named by its heading and symbol,
// its value and its entries with the chosen one selected, whatever changed the choice; the
// result fields' whole lines; in the language of the moment. (What the reader then says, and
// when, is heard end to end: tests/e2e/test_screen_reader.py.)

#include "window_fixture.h"

#include "ui/controls/tflat_combo_box.h"
#include "ui/controls/tlabel.h"
#include "ui/controls/tmenus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

struct NamedList
{
    const char *list;
    const char *label; // the symbol label beside it
    const char *german;
    const char *english;
};

const NamedList namedLists[] = {
    {"cmbDL", "lblL", "Düsenlänge L", "Nozzle length L"},
    {"cmbPA", "Label8", "Spitzenwinkel PA", "Tip angle PA"},
    {"cmbAP", "Label9", "Angusspunkt ØD", "Gate diameter ØD"},
    {"cmbVH", "Label10", "Verteilerhöhe H", "Manifold height H"},
    {"cmbTD", "Label11", "Temperaturdifferenz T", "Temperature difference T"},
};

// What the reader reads as the list's value, each way it may ask.
void expectReadValue(TFlatComboBox *list, const QString &expected)
{
    QAccessibleInterface *iface = accessible(list);
    EXPECT_EQ(iface->text(QAccessible::Value), expected);
    ASSERT_NE(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->textInterface()->text(0, -1), expected);
    EXPECT_EQ(iface->textInterface()->characterCount(), expected.size());
    ASSERT_EQ(iface->childCount(), list->count());
    QStringList selected;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *entry = iface->child(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->role(), QAccessible::ListItem);
        EXPECT_EQ(entry->text(QAccessible::Name), list->itemText(i));
        EXPECT_EQ(entry->parent(), iface);
        EXPECT_EQ(iface->indexOfChild(entry), i);
        if (entry->state().selected)
            selected.append(entry->text(QAccessible::Name));
    }
    EXPECT_EQ(selected, QStringList{expected}) << "the chosen entry alone is selected";
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QAccessibleSelectionInterface *selection = iface->selectionInterface();
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->selectedItemCount(), 1);
    EXPECT_EQ(selection->selectedItem(0), iface->child(list->ItemIndex()));
    EXPECT_TRUE(selection->isSelected(iface->child(list->ItemIndex())));
#endif
}

class ScreenReader : public testing::Test
{
protected:
    void SetUp() override { folder.copyTables(); }
    TFlatComboBox *list(StartedProgram &program, const char *name)
    {
        return component<TFlatComboBox>(&program.main(), QString::fromLatin1(name));
    }
    ProgramFolder folder;
};

TEST_F(ScreenReader, ListsAreNamedByHeadingAndSymbolAndReadTheirValue)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    for (const NamedList &entry : namedLists) {
        SCOPED_TRACE(entry.list);
        TFlatComboBox *combo = list(program, entry.list);
        ASSERT_NE(combo, nullptr);
        QAccessibleInterface *iface = accessible(combo);
        EXPECT_EQ(iface->role(), QAccessible::ComboBox);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(entry.german));
        // A screen reader speaks a label relation in place of the name.
        EXPECT_TRUE(iface->relations(QAccessible::Label).isEmpty());
        ASSERT_FALSE(combo->Text().isEmpty()) << "a default is chosen";
        expectReadValue(combo, combo->Text());
    }
}

TEST_F(ScreenReader, TheValueFollowsEveryChangeOfTheChoice)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    TFlatComboBox *combo = list(program, "cmbDL");
    ASSERT_TRUE(combo->hasFocus());
    const int first = combo->ItemIndex();
    ASSERT_LT(first + 2, combo->count());

    QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->ItemIndex(), first + 1) << "the user's step";
    expectReadValue(combo, combo->itemText(first + 1));

    combo->setItemIndex(first + 2);
    expectReadValue(combo, combo->itemText(first + 2));
}

TEST_F(ScreenReader, TheValueIsSelectedTextWhileTheClosedListHasTheFocus)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    TFlatComboBox *focused = list(program, "cmbDL");
    TFlatComboBox *other = list(program, "cmbPA");
    ASSERT_TRUE(focused->hasFocus());

    const auto selectedText = [](TFlatComboBox *combo) {
        QAccessibleTextInterface *text = accessible(combo)->textInterface();
        if (text->selectionCount() != 1)
            return QString();
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        return text->text(start, end);
    };
    // As it is drawn: the chosen entry in the selection colours.
    EXPECT_EQ(selectedText(focused), focused->Text());
    EXPECT_EQ(selectedText(other), QString());
    QAccessibleInterface *iface = accessible(focused);
    EXPECT_TRUE(iface->state().collapsed);
    EXPECT_TRUE(iface->child(0)->state().invisible) << "closed, no entry shows";

    focused->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(focused->view()->window()));
    EXPECT_EQ(selectedText(focused), QString()) << "the opened list marks its entry instead";
    EXPECT_TRUE(iface->state().expanded);
    QAccessibleInterface *chosen = iface->child(focused->ItemIndex());
    EXPECT_FALSE(chosen->state().invisible);
    EXPECT_FALSE(chosen->rect().isEmpty());
    focused->hidePopup();
}

// Before a change: accessibility_test.cpp, ResultFieldsReadTheirWholeLineAndSayWhatTheyHold.
TEST_F(ScreenReader, ResultFieldsCarryTheirWholeLinesAfterAChange)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    struct Line
    {
        const char *field;
        const char *prefix; // the window's symbols before the value, the Δ written out
    };
    const Line lines[] = {{"lblResultK", "K = "},
                          {"lblDiffL", "ΔL: "},
                          {"lblDL", "+ L: "},
                          {"lblResultL", "ΔL + L: "}};
    const auto expectLines = [&](const char *when) {
        for (const Line &line : lines) {
            SCOPED_TRACE(std::string(when) + ": " + line.field);
            auto *field = component<TLabel>(&program.main(), QString::fromLatin1(line.field));
            ASSERT_TRUE(field->Caption().endsWith(QStringLiteral(" mm")));
            EXPECT_EQ(accessible(field)->text(QAccessible::Name),
                      QString::fromUtf8(line.prefix) + field->Caption());
        }
    };
    const QString before =
        component<TLabel>(&program.main(), QStringLiteral("lblResultL"))->Caption();
    QTest::keyClick(list(program, "cmbDL"), Qt::Key_Down);
    ASSERT_NE(component<TLabel>(&program.main(), QStringLiteral("lblResultL"))->Caption(), before);
    expectLines("after a change");
}

// In every language: the names from the module's string table, the lines from its texts.
TEST_F(ScreenReader, NamesAndLinesFollowTheLanguage)
{
    folder.writeFile(QStringLiteral("Language.ini"),
                     "[SPRACHEN]\r\n1031=Deutsch\r\n1033=English\r\n");
    for (const char *abbreviation : {"DEU", "ENU"}) {
        QFile built(QStringLiteral(THERMEXA_MODULE_DIR "/Thermexa.") +
                    QString::fromLatin1(abbreviation));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << built.fileName().toStdString();
        folder.writeFile(folder.moduleName(QString::fromLatin1(abbreviation)), built.readAll());
    }
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    program.choose(1033);
    ASSERT_EQ(program.main().CurrentLanguage(), 1033);
    for (const NamedList &entry : namedLists) {
        SCOPED_TRACE(entry.list);
        EXPECT_EQ(accessible(list(program, entry.list))->text(QAccessible::Name),
                  QString::fromUtf8(entry.english));
    }
    auto *coldLength = component<TLabel>(&program.main(), QStringLiteral("lblResultL"));
    EXPECT_EQ(accessible(coldLength)->text(QAccessible::Name),
              QStringLiteral("ΔL + L: ") + coldLength->Caption());

    program.choose(1031);
    EXPECT_EQ(accessible(list(program, "cmbDL"))->text(QAccessible::Name),
              QStringLiteral("Düsenlänge L"));
}

// Opened, a submenu is named by its caption, as its item in the menu bar shows it.
TEST_F(ScreenReader, OpenedMenusAreNamedByTheirCaptions)
{
    StartedProgram program(folder);
    const struct
    {
        const char *item;
        const char *name;
    } menus[] = {{"Datei1", "Datei"}, {"Extras1", "Extras"}, {"N1", "?"}};
    for (const auto &menu : menus) {
        SCOPED_TRACE(menu.item);
        auto *item = component<TMenuItem>(&program.main(), QString::fromLatin1(menu.item));
        ASSERT_NE(item->submenu(), nullptr);
        EXPECT_EQ(accessible(item->submenu())->text(QAccessible::Name),
                  QString::fromUtf8(menu.name));
    }
}

} // namespace
