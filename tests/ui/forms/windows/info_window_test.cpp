// The information window: where its components lie, what its stripe paints, the texts it
// fills each time it opens (table versions and dates included), its modality, and the main
// window's focus and hint once it has closed.

#include "window_fixture.h"

#include "core/text_ids.h"
#include "core/text_resources.h"
#include "ui/controls/tflat_buttons.h"
#include "ui/controls/tflat_combo_box.h"
#include "ui/controls/tlabel.h"

#include "support/case_name.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include <thermexa_version.h>

namespace {

enum class Fit { Fixed, LeftEdge, RightEdge };

struct Placement
{
    const char *name;
    QRect inPage; // relative to QmBorderPanel2, the white page at x = 57
    Fit fit = Fit::Fixed;
};

const Placement infoPlacements[] = {
    {"Label1", {19, 202, 57, 13}, Fit::RightEdge},
    {"Label2", {8, 221, 68, 13}, Fit::RightEdge},
    {"Label3", {40, 240, 35, 13}, Fit::RightEdge},
    {"lblProductName", {8, 80, 337, 33}},
    {"lblProductVersion", {10, 114, 335, 13}},
    {"Image1", {57, 8, 239, 40}},
    {"Label4", {8, 53, 337, 13}},
    {"Label5", {10, 131, 335, 13}},
    {"lblProgrammer", {10, 160, 335, 13}},
    {"Label6", {88, 202, 50, 13}, Fit::LeftEdge},
    {"Label7", {160, 202, 51, 13}, Fit::LeftEdge},
    {"Label8", {232, 202, 58, 13}, Fit::LeftEdge},
    {"lblLVersion", {88, 221, 16, 13}, Fit::LeftEdge},
    {"lblKVersion", {160, 221, 16, 13}, Fit::LeftEdge},
    {"lblPAVersion", {232, 221, 16, 13}, Fit::LeftEdge},
    {"Bevel1", {149, 200, 4, 55}},
    {"Bevel2", {221, 200, 4, 55}},
    {"lblLDate", {88, 240, 56, 13}, Fit::LeftEdge},
    {"lblKDate", {160, 240, 56, 13}, Fit::LeftEdge},
    {"lblPADate", {232, 240, 56, 13}, Fit::LeftEdge},
    {"Label9", {9, 281, 341, 91}},
    {"FlatButton1", {136, 395, 80, 25}},
};

// Runs `whileOpen` once the information window is up, then returns what actInfoExecute
// left behind. `whileOpen` must end the modal display (or the test fails after a while).
void openInfo(StartedProgram &program, const std::function<void()> &whileOpen)
{
    bool ran = false;
    QTimer::singleShot(0, &program.info(), [&] {
        ran = true;
        if (!QTest::qWaitForWindowExposed(&program.info()))
            ADD_FAILURE() << "the information window did not appear";
        whileOpen();
        // Whatever happened, never leave the modal loop running.
        if (program.info().ModalResult() == 0)
            program.info().setModalResult(Vcl::mrCancel);
    });
    program.main().actInfoExecute(&program.main());
    EXPECT_TRUE(ran);
}

void clickOk(StartedProgram &program)
{
    auto *ok = component<TFlatButton>(&program.info(), QStringLiteral("FlatButton1"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
}

QString caption(const TfrmInfo &info, const char *name)
{
    return component<TLabel>(&info, QString::fromLatin1(name))->Caption();
}

TEST(InfoWindowLayout, ComponentsLieWhereTheTableSays)
{
    ProgramFolder folder;
    folder.copyTables();
    StartedProgram program(folder);
    TfrmInfo &info = program.info();
    EXPECT_EQ(info.clientArea()->size(), QSize(416, 432));
    EXPECT_EQ(clientRect(info, component<QWidget>(&info, QStringLiteral("QmBorderPanel1"))),
              QRect(0, 0, 57, 432));
    EXPECT_EQ(clientRect(info, component<QWidget>(&info, QStringLiteral("QmBorderPanel2"))),
              QRect(57, 0, 359, 432));
    for (const Placement &p : infoPlacements) {
        SCOPED_TRACE(p.name);
        const auto *control = component<QWidget>(&info, QString::fromLatin1(p.name));
        ASSERT_NE(control, nullptr);
        const QRect actual = clientRect(info, control);
        const QRect expected = p.inPage.translated(57, 0);
        EXPECT_EQ(actual.top(), expected.top()) << testing::PrintToString(actual);
        EXPECT_EQ(actual.height(), expected.height()) << testing::PrintToString(actual);
        // The bundled face may draw a text one pixel narrower or wider than the original.
        EXPECT_LE(std::abs(actual.width() - expected.width()), p.fit == Fit::Fixed ? 0 : 1)
            << testing::PrintToString(actual);
        switch (p.fit) {
        case Fit::Fixed:
        case Fit::LeftEdge:
            EXPECT_EQ(actual.left(), expected.left()) << testing::PrintToString(actual);
            break;
        case Fit::RightEdge:
            EXPECT_EQ(actual.right(), expected.right()) << testing::PrintToString(actual);
            break;
        }
    }
}

TEST(InfoWindowLayout, StripeAndPagePaintTheirColours)
{
    ProgramFolder folder;
    folder.copyTables();
    StartedProgram program(folder);
    program.info().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.info()));
    const QImage image = grabClient(program.info());
    const struct
    {
        QPoint at;
        QRgb colour;
        const char *what;
    } pixels[] = {
        {{0, 0}, 0xFFFFFF, "white margin"},
        {{3, 200}, 0xFFFFFF, "white margin"},
        {{4, 4}, 0x000000, "lowered line, top-left"},
        {{4, 427}, 0x000000, "left line bottom"},
        {{52, 4}, 0x000000, "top line right end"},
        {{52, 427}, 0xFFFFFF, "bottom-right line"},
        {{5, 5}, 0x1C3280, "stripe"},
        {{51, 426}, 0x1C3280, "stripe"},
        {{57, 0}, 0xFFFFFF, "page"},
        {{415, 431}, 0xFFFFFF, "page"},
    };
    for (const auto &p : pixels) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(image.pixel(p.at) & 0xFFFFFF, p.colour)
            << "pixel (" << p.at.x() << ", " << p.at.y() << ")";
    }
    program.info().hide();
}

struct TableColumns
{
    const char *name;
    const char *missingFile; // nullptr: all three tables present
    const char *version[3];  // L, K, PA
    const char *date[3];
};

class InfoWindowTexts : public testing::TestWithParam<TableColumns>
{
};

TEST_P(InfoWindowTexts, OpeningFillsNameVersionCreditAndTableColumns)
{
    const TableColumns &c = GetParam();
    ProgramFolder folder;
    folder.copyTables();
    if (c.missingFile)
        QFile::remove(folder.filePath(QString::fromLatin1(c.missingFile)));
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    TfrmInfo &info = program.info();
    // Stale texts, so that only the opening can have filled them.
    const char *const filled[] = {
        "lblProductName", "lblProductVersion", "lblProgrammer", "Label6",       "Label7",
        "Label8",         "lblLVersion",       "lblKVersion",   "lblPAVersion", "lblLDate",
        "lblKDate",       "lblPADate"};
    for (const char *name : filled)
        component<TLabel>(&info, QString::fromLatin1(name))->setCaption(QStringLiteral("stale"));

    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        QStringList shown;
        openInfo(program, [&] {
            for (const char *name : filled)
                shown.append(caption(info, name));
            clickOk(program);
        });
        EXPECT_EQ(shown, QStringList({LoadText(TextId::ProductName), "Version: " THERMEXA_VERSION,
                                      LoadText(TextId::CreditLine), "DeltaL.tab", "DeltaK.tab",
                                      "DeltaPA.tab", c.version[0], c.version[1], c.version[2],
                                      c.date[0], c.date[1], c.date[2]}));
    }
    EXPECT_EQ(LoadText(TextId::ProductName), "Thermexa");
    EXPECT_FALSE(LoadText(TextId::CreditLine).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tables, InfoWindowTexts,
                         testing::Values(TableColumns{"all_tables",
                                                      nullptr,
                                                      {"2.1", "2.1", "2.1"},
                                                      {"15.12.2026", "15.12.2026", "15.12.2026"}},
                                         TableColumns{"nozzle_length_table_missing",
                                                      "DeltaL.tab",
                                                      {"", "2.1", "2.1"},
                                                      {"", "15.12.2026", "15.12.2026"}},
                                         TableColumns{"tip_angle_table_missing",
                                                      "DeltaPA.tab",
                                                      {"2.1", "2.1", ""},
                                                      {"15.12.2026", "15.12.2026", ""}}),
                         CaseName());

TEST(InfoWindowModality, MainWindowTakesNoInputAndKeepsFocusAndHintAfterwards)
{
    ProgramFolder folder;
    folder.copyTables();
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    TfrmMain &window = program.main();
    // Move to the gate diameter list, whose hint then shows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *cmbAP = component<TFlatComboBox>(&window, QStringLiteral("cmbAP"));
    ASSERT_EQ(QApplication::focusWidget(), cmbAP);
    const QString hint = statusText(window);
    ASSERT_EQ(hint, "Bitte wählen Sie den Angusspunktdurchmesser aus ...");

    QList<std::shared_ptr<QSignalSpy>> enters;
    for (TFlatComboBox *list : window.findChildren<TFlatComboBox *>())
        enters.append(std::make_shared<QSignalSpy>(list, &TFlatComboBox::OnEnter));
    auto *cmbTD = component<TFlatComboBox>(&window, QStringLiteral("cmbTD"));
    const auto *quit = component<QWidget>(&window, QStringLiteral("FlatSpeedButton1"));

    openInfo(program, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &program.info());
        EXPECT_TRUE(program.info().isVisible());
        // Clicks on the main window's lists and buttons do nothing while it is open. They
        // go through the window system, as the user's clicks do.
        for (const QWidget *target : {static_cast<const QWidget *>(cmbTD), quit}) {
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                              target->mapTo(&window, target->rect().center()));
        }
        EXPECT_FALSE(cmbTD->isPopupOpen());
        EXPECT_TRUE(window.isVisible()) << "the quit button closed the window";
        clickOk(program);
    });

    EXPECT_FALSE(program.info().isVisible());
    EXPECT_EQ(program.info().ModalResult(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), cmbAP);
    EXPECT_EQ(statusText(window), hint);
    for (const auto &spy : enters)
        EXPECT_EQ(spy->count(), 0) << "a list was entered again";
}

} // namespace
