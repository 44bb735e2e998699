// The main window's components where the layout tables put them, in window client
// coordinates; the inner rectangles of the result blocks; the drawing on its white area.

#include "window_fixture.h"

#include "ui/controls/qm_border_panel.h"
#include "ui/controls/tlabel.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// How a component's rectangle is fixed: entirely by the description, or by its text (an
// auto-sized label keeps the edge its alignment names, its top and its one-line cell
// height, and is as wide as its text, which the bundled Tahoma-metric face may draw one
// pixel narrower or wider than the original face).
enum class Fit { Fixed, LeftEdge, RightEdge, Centre };

struct Placement
{
    const char *name;
    QRect window;
    Fit fit = Fit::Fixed;
};

// x, y, width, height in the window's client area.
const Placement mainWindowPlacements[] = {
    {"Label5", {123, 46, 16, 13}, Fit::LeftEdge},
    {"pnlSelections", {0, 0, 154, 422}},
    {"stbMain", {0, 422, 742, 27}},
    {"QmBorderPanel1", {154, 0, 588, 422}},
    {"pnlResults", {154, 4, 255, 418}},
    {"pnlResultK", {154, 4, 251, 145}},
    {"pnlResultL", {154, 149, 251, 273}},
    {"QmBorderPanel5", {409, 4, 329, 418}},
    {"imgAssembly", {410, 5, 327, 416}},
    // Selection column: the panel's coordinates equal the window's.
    {"lblDuesenlaenge", {44, 12, 66, 13}, Fit::Centre},
    {"lblL", {32, 34, 9, 13}, Fit::RightEdge},
    {"cmbDL", {49, 30, 50, 21}},
    {"lblMM2", {106, 34, 16, 13}, Fit::LeftEdge},
    {"Label1", {38, 60, 78, 13}, Fit::Centre},
    {"Label8", {19, 82, 22, 13}, Fit::RightEdge},
    {"cmbPA", {49, 78, 50, 21}},
    {"lblGrad", {106, 82, 5, 13}, Fit::LeftEdge},
    {"Label2", {40, 108, 74, 13}, Fit::Centre},
    {"Label9", {22, 130, 19, 13}, Fit::RightEdge},
    {"cmbAP", {49, 126, 50, 21}},
    {"lblMM1", {106, 130, 16, 13}, Fit::LeftEdge},
    {"Label4", {39, 164, 77, 13}, Fit::Centre},
    {"Label10", {30, 186, 11, 13}, Fit::RightEdge},
    {"cmbVH", {49, 182, 50, 21}},
    {"Label6", {106, 186, 16, 13}, Fit::LeftEdge},
    {"Label3", {18, 220, 118, 13}, Fit::Centre},
    {"Label11", {31, 242, 10, 13}, Fit::RightEdge},
    {"cmbTD", {49, 238, 50, 21}},
    {"Label7", {106, 242, 12, 13}, Fit::LeftEdge},
    {"FlatSpeedButton2", {32, 276, 90, 65}},
    {"FlatSpeedButton1", {32, 348, 90, 65}},
    // K block, at (154, 4) in the window.
    {"pnlResultKTitel", {159, 5, 241, 21}},
    {"QmBorderPanel2", {159, 26, 241, 80}},
    {"lblDescDeltaK", {163, 30, 233, 72}},
    {"Label15", {241, 114, 16, 16}},
    {"lblResultK", {265, 114, 64, 16}, Fit::RightEdge},
    // L block, at (154, 149) in the window.
    {"QmBorderPanel3", {159, 150, 241, 21}},
    {"Label13", {159, 150, 173, 21}},
    {"imgKleinerGleich", {332, 150, 15, 21}},
    {"Label12", {347, 150, 46, 21}},
    {"QmBorderPanel4", {159, 171, 241, 79}},
    {"Label14", {163, 175, 233, 71}},
    {"imgDelta", {225, 269, 15, 15}},
    {"Label16", {241, 269, 16, 16}, Fit::RightEdge},
    {"lblDiffL", {281, 269, 64, 16}, Fit::RightEdge},
    {"Label18", {217, 293, 40, 16}, Fit::LeftEdge},
    {"lblDL", {265, 293, 80, 16}, Fit::RightEdge},
    {"Bevel1", {204, 313, 150, 4}},
    {"Image1", {193, 325, 15, 15}},
    {"Label20", {209, 325, 48, 16}, Fit::LeftEdge},
    {"lblResultL", {265, 325, 80, 16}, Fit::RightEdge},
    {"lblEmpfehlungen", {178, 381, 203, 26}, Fit::LeftEdge},
};

// The monospaced sum lines are exact to the pixel: 8 pixels per character.
bool isSumLine(const QString &name)
{
    static const QStringList names = {"Label16", "lblDiffL",   "Label18",   "lblDL",
                                      "Label20", "lblResultL", "lblResultK"};
    return names.contains(name);
}

class MainWindowLayout : public testing::Test
{
protected:
    void SetUp() override { folder.copyTables(); }

    ProgramFolder folder;
};

TEST_F(MainWindowLayout, EveryComponentLiesWhereTheTablesPutIt)
{
    // Built and laid out, not yet shown: the result fields still hold the description's
    // placeholders, whose widths the tables give.
    StartedProgram program(folder);
    TfrmMain &window = program.main();
    EXPECT_EQ(window.clientArea()->size(), QSize(742, 449));
    for (const Placement &p : mainWindowPlacements) {
        const QString name = QString::fromLatin1(p.name);
        SCOPED_TRACE(p.name);
        const auto *control = component<QWidget>(&window, name);
        ASSERT_NE(control, nullptr) << "no component " << p.name;
        const QRect actual = clientRect(window, control);
        const QRect &expected = p.window;
        const int widthSlack = p.fit == Fit::Fixed || isSumLine(name) ? 0 : 1;
        EXPECT_EQ(actual.top(), expected.top()) << "actual " << testing::PrintToString(actual);
        EXPECT_EQ(actual.height(), expected.height())
            << "actual " << testing::PrintToString(actual);
        EXPECT_LE(std::abs(actual.width() - expected.width()), widthSlack)
            << "actual " << testing::PrintToString(actual);
        switch (p.fit) {
        case Fit::Fixed:
            EXPECT_EQ(actual, expected);
            break;
        case Fit::LeftEdge:
            EXPECT_EQ(actual.left(), expected.left())
                << "actual " << testing::PrintToString(actual);
            break;
        case Fit::RightEdge:
            EXPECT_EQ(actual.left() + actual.width(), expected.left() + expected.width())
                << "actual " << testing::PrintToString(actual);
            break;
        case Fit::Centre:
            // Twice the centre, so half pixels count.
            EXPECT_LE(std::abs((2 * actual.left() + actual.width()) -
                               (2 * expected.left() + expected.width())),
                      1)
                << "actual " << testing::PrintToString(actual);
            break;
        }
    }
}

TEST_F(MainWindowLayout, ResultBlocksAlignTheirChildrenInsideTheirFrames)
{
    StartedProgram program(folder);
    const struct
    {
        const char *block;
        TRect inner;
    } cases[] = {{"pnlResultK", {5, 1, 246, 140}}, {"pnlResultL", {5, 1, 246, 272}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.block);
        const auto *block =
            component<TQmBorderPanel>(&program.main(), QString::fromLatin1(c.block));
        ASSERT_NE(block, nullptr);
        const TRect inner = block->alignRect();
        EXPECT_EQ(inner.toQRect(), c.inner.toQRect())
            << "inner " << testing::PrintToString(inner.toQRect());
    }
}

TEST_F(MainWindowLayout, DrawingIsCentredOnTheWhiteAreaOfItsFrame)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    const QImage image = grabClient(program.main());
    // The frame's inner area (410, 5)-(736, 420); the drawing (418, 39)-(727, 386).
    const QRect area(410, 5, 327, 416);
    const QRect drawing(QPoint(418, 39), QPoint(727, 386));
    int inkInside = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            if (drawing.contains(x, y)) {
                inkInside += pixel != 0xFFFFFF;
            } else if (pixel != 0xFFFFFF) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") outside the drawing is #"
                              << std::hex << pixel << ", expected white";
                return;
            }
        }
    }
    EXPECT_GT(inkInside, drawing.width() * drawing.height() / 20)
        << "the drawing shows hardly anything";
}

} // namespace
