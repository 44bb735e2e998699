// The main window in use: the first focus and its hint, the opened lists that start-up leaves
// unbuilt, Tab and arrow keys, what a change of one list recalculates, the window without its
// tables, result fields growing to the left, and the label that the selection column covers.

#include "window_fixture.h"

#include "ui/controls/tflat_combo_box.h"
#include "ui/controls/tlabel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

namespace {

struct ListHint
{
    const char *list;
    const char *hint;
};

// The lists in tab order with the hints their arrival shows.
const ListHint tabOrder[] = {
    {"cmbDL", "Bitte wählen Sie die Düsenlänge aus ..."},
    {"cmbPA", "Bitte wählen Sie den Spitzenwinkel der Düse aus ..."},
    {"cmbAP", "Bitte wählen Sie den Angusspunktdurchmesser aus ..."},
    {"cmbVH", "Bitte wählen Sie die Verteilerhöhe aus ..."},
    {"cmbTD", "Bitte wählen Sie die Temperaturänderung aus ..."},
};

const char *const resultFields[] = {"lblDL", "lblDiffL", "lblResultK", "lblResultL"};

QString focusedName()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("<nothing>");
}

// The results the window shows, in the order of resultFields.
QStringList shownResults(const TfrmMain &window)
{
    QStringList texts;
    for (const char *name : resultFields)
        texts.append(component<TLabel>(&window, QString::fromLatin1(name))->Caption());
    return texts;
}

class MainWindowBehaviour : public testing::Test
{
protected:
    void SetUp() override { folder.copyTables(); }

    TFlatComboBox *list(StartedProgram &program, const char *name)
    {
        return component<TFlatComboBox>(&program.main(), QString::fromLatin1(name));
    }

    ProgramFolder folder;
};

TEST_F(MainWindowBehaviour, FocusStartsOnTheNozzleLengthWithItsHint)
{
    StartedProgram program(folder);
    EXPECT_EQ(statusText(program.main()), QString()) << "empty until a list is entered";
    ASSERT_TRUE(program.showMain());
    EXPECT_EQ(focusedName(), "cmbDL");
    EXPECT_EQ(statusText(program.main()), QString::fromUtf8(tabOrder[0].hint));
}

// Start-up fills the five lists and chooses an entry in each, and shows the window, without
// building any list's opened list: that is built when the list first opens.
TEST_F(MainWindowBehaviour, StartsWithoutBuildingAnyOpenedList)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    for (const ListHint &entry : tabOrder) {
        SCOPED_TRACE(entry.list);
        TFlatComboBox *combo = list(program, entry.list);
        ASSERT_NE(combo, nullptr);
        EXPECT_GT(combo->count(), 1);
        EXPECT_NE(combo->Text(), QString()) << "no entry chosen";
        EXPECT_TRUE(combo->findChildren<QAbstractItemView *>().isEmpty())
            << "the opened list was built at start-up";
    }
}

TEST_F(MainWindowBehaviour, TabVisitsTheListsTopToBottomAndStartsAgain)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    ASSERT_EQ(focusedName(), "cmbDL");
    // Five steps from L: PA, ØD, H, T, and back to L; every arrival replaces the hint.
    constexpr int lists = int(std::size(tabOrder));
    for (int step = 1; step <= lists; ++step) {
        const ListHint &expected = tabOrder[step % lists];
        SCOPED_TRACE(expected.list);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusedName(), expected.list);
        EXPECT_EQ(statusText(program.main()), QString::fromUtf8(expected.hint));
    }
}

TEST_F(MainWindowBehaviour, ArrowKeysInAClosedListRecalculateOncePerStep)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    TFlatComboBox *cmbDL = list(program, "cmbDL");
    const auto *lblDL = component<TLabel>(&program.main(), QStringLiteral("lblDL"));
    ASSERT_GE(cmbDL->count(), 4);
    const int start = cmbDL->ItemIndex();
    ASSERT_EQ(start, 0) << "the shortest nozzle is the default";
    QSignalSpy changes(cmbDL, &TFlatComboBox::OnChange);
    // The sample tables' nozzle lengths start 40, 50, 63, 80; L shows under German settings.
    const struct
    {
        Qt::Key key;
        int index;
        const char *shown;
    } steps[] = {
        {Qt::Key_Down, 1, "50,000 mm"}, {Qt::Key_Down, 2, "63,000 mm"},
        {Qt::Key_Down, 3, "80,000 mm"}, {Qt::Key_Up, 2, "63,000 mm"},
        {Qt::Key_Up, 1, "50,000 mm"},   {Qt::Key_Up, 0, "40,000 mm"},
    };
    int expectedChanges = 0;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.index);
        QTest::keyClick(cmbDL, step.key);
        ++expectedChanges;
        EXPECT_EQ(cmbDL->ItemIndex(), step.index);
        EXPECT_EQ(changes.count(), expectedChanges);
        EXPECT_EQ(lblDL->Caption(), QString::fromUtf8(step.shown));
    }
    // At the first entry Up changes nothing and computes nothing.
    QTest::keyClick(cmbDL, Qt::Key_Up);
    EXPECT_EQ(changes.count(), expectedChanges);
}

TEST_F(MainWindowBehaviour, ChangingOnlyTheGateDiameterChangesOnlyTheElongationResults)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    TFlatComboBox *cmbAP = list(program, "cmbAP");
    cmbAP->setFocus(Qt::TabFocusReason);
    // Defaults L 40, ØD 0.8, T 100, H 36, PA 55 (no correction); then ØD 1.0. L, ΔL, K, L + ΔL
    // from the sample tables.
    EXPECT_EQ(shownResults(program.main()),
              (QStringList{"40,000 mm", "0,399 mm", "0,022 mm", "40,399 mm"}));
    QTest::keyClick(cmbAP, Qt::Key_Down);
    EXPECT_EQ(cmbAP->Text(), QStringLiteral("1.0"));
    EXPECT_EQ(shownResults(program.main()),
              (QStringList{"40,000 mm", "0,240 mm", "0,022 mm", "40,240 mm"}));
}

TEST_F(MainWindowBehaviour, EachListOpensBelowItsFieldWithAtMostEightEntries)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    for (const ListHint &entry : tabOrder) {
        SCOPED_TRACE(entry.list);
        TFlatComboBox *combo = list(program, entry.list);
        ASSERT_GT(combo->count(), 0);
        combo->showPopup();
        QWidget *popup = combo->view()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        const QRect field(combo->mapToGlobal(QPoint(0, 0)), combo->size());
        const QRect opened(popup->mapToGlobal(QPoint(0, 0)), popup->size());
        const int visible = qMin(combo->count(), 8);
        EXPECT_EQ(opened, QRect(field.left(), field.bottom() + 1, 50, visible * 13 + 2))
            << "opened at (" << opened.x() << ", " << opened.y() << ") " << opened.width() << "x"
            << opened.height() << ", field at (" << field.x() << ", " << field.y() << ")";
        EXPECT_EQ(combo->view()->viewport()->height() / 13, visible);
        combo->hidePopup();
        EXPECT_FALSE(popup->isVisible());
    }
    // The nozzle lengths are the list with more entries than fit: it scrolls.
    TFlatComboBox *cmbDL = list(program, "cmbDL");
    ASSERT_EQ(cmbDL->count(), 10);
    cmbDL->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cmbDL->view()->window()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cmbDL->view()->verticalScrollBar()->isVisible(); }))
        << "no scroll bar beside the eight nozzle lengths";
    cmbDL->hidePopup();
}

TEST(MainWindowWithoutTables, ReportsEachFileInOrderAndShowsTheMarkNotZeros)
{
    ProgramFolder emptyFolder;
    StartedProgram program(emptyFolder);
    // No German module beside the executable: the start language reports its missing file
    // first, then each table file in the order they are loaded.
    EXPECT_EQ(program.errors(),
              QStringList({QStringLiteral("Language file not found!"),
                           QStringLiteral("Benötigte Datei 'DeltaL.tab' wurde nicht gefunden!"),
                           QStringLiteral("Benötigte Datei 'DeltaK.tab' wurde nicht gefunden!"),
                           QStringLiteral("Benötigte Datei 'DeltaPA.tab' wurde nicht gefunden!")}));
    for (const ListHint &entry : tabOrder) {
        SCOPED_TRACE(entry.list);
        const auto *list =
            component<TFlatComboBox>(&program.main(), QString::fromLatin1(entry.list));
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(list->Text(), QString());
    }
    ASSERT_TRUE(program.showMain());
    EXPECT_EQ(shownResults(program.main()), QStringList(4, QStringLiteral("– – – mm")));
}

TEST(MainWindowWithoutTables, ATableFileThatCannotBeReadIsReportedAsUnreadable)
{
    ProgramFolder folder;
    folder.copyTables();
#if defined(Q_OS_WIN)
    // Another program holds the table open for writing.
    QFile writer(folder.filePath(QStringLiteral("DeltaK.tab")));
    ASSERT_TRUE(writer.open(QIODevice::ReadWrite));
#else
    // A pipe of the table's name exists but is no file to read.
    folder.removeFile(QStringLiteral("DeltaK.tab"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("DeltaK.tab"))).constData(),
                       0644),
              0);
#endif
    StartedProgram program(folder);
    EXPECT_EQ(
        program.errors(),
        QStringList({QStringLiteral("Language file not found!"),
                     QStringLiteral("Benötigte Datei 'DeltaK.tab' konnte nicht gelesen werden!")}));
}

TEST_F(MainWindowBehaviour, ResultFieldsGrowToTheLeftKeepingTheirRightEdge)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    // Right edges in their block's coordinates; the sum lines' font is 8 pixels a character.
    const struct
    {
        const char *field;
        int right;
        int top;
    } fields[] = {{"lblDiffL", 191, 120},
                  {"lblDL", 191, 144},
                  {"lblResultL", 191, 176},
                  {"lblResultK", 175, 110}};
    const QString texts[] = {QStringLiteral("0,5 mm"), QStringLiteral("0,000 mm"),
                             QStringLiteral("150,000 mm"), QStringLiteral("12.345,678 mm"),
                             QStringLiteral("-0,113 mm")};
    for (const auto &f : fields) {
        auto *field = component<TLabel>(&program.main(), QString::fromLatin1(f.field));
        SCOPED_TRACE(f.field);
        // As the first calculation left it.
        EXPECT_EQ(field->Left() + field->Width(), f.right) << field->Caption().toStdString();
        for (const QString &text : texts) {
            SCOPED_TRACE(text.toStdString());
            field->setCaption(text);
            EXPECT_EQ(field->Left() + field->Width(), f.right);
            EXPECT_EQ(field->Top(), f.top);
            EXPECT_EQ(field->Width(), 8 * text.size());
            EXPECT_EQ(field->Height(), 16);
        }
    }
}

TEST_F(MainWindowBehaviour, Label5StaysCoveredByTheSelectionColumn)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    TfrmMain &window = program.main();
    const auto *label5 = component<TLabel>(&window, QStringLiteral("Label5"));
    const QRect area = clientRect(window, label5);
    ASSERT_FALSE(area.isEmpty());
    const QImage image = grabClient(window);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QWidget *top = window.clientArea()->childAt(x, y);
            ASSERT_NE(top, label5) << "Label5 reachable at (" << x << ", " << y << ")";
            // The beige area of the selection column shows there, nothing of "mm".
            ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0xEFEDDEu)
                << "pixel (" << x << ", " << y << ")";
        }
    }
}

} // namespace
