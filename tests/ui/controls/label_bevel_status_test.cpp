// Labels (auto-size, layout, colours, focus buddy), bevel lines and the status bar.

#include "ui/pixel_support.h"

#include "ui/controls/qm_border_panel.h"
#include "ui/controls/tbevel.h"
#include "ui/controls/tflat_combo_box.h"
#include "ui/controls/tlabel.h"
#include "ui/controls/tstatus_bar.h"
#include "ui/foundation/draw_text.h"
#include "ui/foundation/font_cell.h"

#include <memory>

namespace {

const QColor kShadow(0x80, 0x80, 0x80);
const QColor kHighlight(0xFF, 0xFF, 0xFF);
const QColor kBtnFace(0xD4, 0xD0, 0xC8);

// A plain panel (no bevel) to hold controls, with a colour of its own.
std::unique_ptr<TQmBorderPanel> hostPanel(TColor color = Colors::clWhite, int w = 300, int h = 200)
{
    auto panel = std::make_unique<TQmBorderPanel>();
    panel->setBevelOuter(Vcl::bvNone);
    panel->setColor(color);
    panel->EnhBevelAdjustments()->setColorArea(color);
    panel->setBounds(0, 0, w, h);
    return panel;
}

int textWidth(const TLabel *label, const QString &text)
{
    return TextDraw::measure(label->Font()->toQFont(), {0, 0, 1000, 1000}, text, 0).width();
}

} // namespace

TEST(Label, AutoSizeKeepsTheEdgeItsAlignmentNames)
{
    struct Case
    {
        const char *name;
        Vcl::TAlignment alignment;
    };
    const Case cases[] = {{"left-aligned keeps its left edge", Vcl::taLeftJustify},
                          {"right-aligned keeps its right edge", Vcl::taRightJustify},
                          {"centred keeps its centre", Vcl::taCenter}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto panel = hostPanel();
        auto *label = new TLabel(panel.get());
        label->setBounds(111, 144, 80, 16);
        label->setAlignment(c.alignment);
        const QString caption = QStringLiteral("150,000 mm");
        label->setCaption(caption);
        const int w = textWidth(label, caption);
        const int h = fontCell(label->Font()->toQFont()).height();
        EXPECT_EQ(label->Width(), w);
        EXPECT_EQ(label->Height(), h);
        switch (c.alignment) {
        case Vcl::taLeftJustify:
            EXPECT_EQ(label->Left(), 111);
            break;
        case Vcl::taRightJustify:
            EXPECT_EQ(label->Left() + label->Width(), 191);
            break;
        case Vcl::taCenter:
            EXPECT_EQ(label->Left(), 111 + (80 - w) / 2);
            break;
        }
        // A longer text grows the same way.
        const int before = label->Left() + label->Width();
        label->setCaption(QStringLiteral("12345,678 mm"));
        switch (c.alignment) {
        case Vcl::taLeftJustify:
            EXPECT_EQ(label->Left(), 111);
            break;
        case Vcl::taRightJustify:
            EXPECT_EQ(label->Left() + label->Width(), before) << "right edge moved";
            break;
        case Vcl::taCenter:
            EXPECT_EQ(label->Left(), 111 + (80 - label->Width()) / 2) << "centre moved";
            break;
        }
    }
}

TEST(Label, FixedSizeAndLoadingHoldTheStoredBounds)
{
    auto panel = hostPanel();
    auto *fixed = new TLabel(panel.get());
    fixed->setAutoSize(false);
    fixed->setBounds(8, 80, 337, 33);
    fixed->setCaption(QStringLiteral("Thermexa"));
    EXPECT_EQ(fixed->geometry(), QRect(8, 80, 337, 33));

    auto *loading = new TLabel(panel.get());
    loading->beginLoading();
    loading->setBounds(44, 12, 66, 13);
    loading->setAlignment(Vcl::taCenter);
    loading->setCaption(QStringLiteral("Düsenlänge"));
    loading->Font()->setStyle(Vcl::fsBold);
    EXPECT_EQ(loading->geometry(), QRect(44, 12, 66, 13)) << "no sizing while loading";
    loading->loaded();
    const int w = textWidth(loading, QStringLiteral("Düsenlänge"));
    EXPECT_EQ(loading->Width(), w);
    EXPECT_EQ(loading->Left(), 44 + (66 - w) / 2) << "sized once, around the stored centre";
}

TEST(Label, PaintsItsParentsColourUnlessTransparentAndCentresVertically)
{
    const QColor gray(0x80, 0x80, 0x80);
    auto panel = hostPanel(Colors::clGray);
    panel->EnhBevelAdjustments()->setColorArea(Colors::clWhite); // only painted
    auto *opaque = new TLabel(panel.get());
    opaque->setAutoSize(false);
    opaque->setBounds(10, 10, 50, 30);
    auto *transparent = new TLabel(panel.get());
    transparent->setAutoSize(false);
    transparent->setTransparent(true);
    transparent->setBounds(100, 10, 50, 30);
    auto *centred = new TLabel(panel.get());
    centred->setAutoSize(false);
    centred->setTransparent(true);
    centred->setLayout(Vcl::tlCenter);
    centred->setCaption(QStringLiteral("K="));
    centred->setBounds(200, 10, 50, 30);
    EXPECT_TRUE(opaque->ParentColor());
    EXPECT_EQ(opaque->Color(), Colors::clGray) << "a label takes its parent's Color";
    showAndWait(panel.get());
    const QImage shot = grabImage(panel.get());
    EXPECT_TRUE(areaIs(shot, QRect(10, 10, 50, 30), gray)) << "opaque label in the parent's Color";
    EXPECT_TRUE(areaIs(shot, QRect(100, 10, 50, 30), Qt::white))
        << "transparent label shows the area";
    const QRect ink = inkBounds(shot, Qt::white, QRect(200, 10, 50, 30));
    ASSERT_FALSE(ink.isEmpty());
    const int lineHeight = QFontMetrics(centred->Font()->toQFont()).height();
    const int boxTop = 10 + (30 - lineHeight) / 2;
    EXPECT_GE(ink.top(), boxTop) << "ink " << rectText(ink);
    EXPECT_LT(ink.bottom(), boxTop + lineHeight) << "ink " << rectText(ink);

    // A later colour change of the parent reaches the label that follows it.
    panel->setColor(Colors::clBlue);
    EXPECT_EQ(opaque->Color(), Colors::clBlue);
    opaque->setColor(Colors::clRed);
    EXPECT_FALSE(opaque->ParentColor()) << "an own colour ends following the parent";
    panel->setColor(Colors::clWhite);
    EXPECT_EQ(opaque->Color(), Colors::clRed);
}

TEST(Label, FollowsTheParentFontUntilItsOwnIsSet)
{
    auto panel = hostPanel();
    panel->Font()->setName(QStringLiteral("Tahoma"));
    panel->Font()->setHeight(-11);
    auto *inherits = new TLabel(panel.get());
    auto *own = new TLabel(panel.get());
    own->Font()->setStyle(Vcl::fsBold);
    EXPECT_FALSE(own->ParentFont());
    panel->Font()->setHeight(-13);
    EXPECT_EQ(inherits->Font()->Height(), -13);
    EXPECT_TRUE(inherits->ParentFont());
    EXPECT_EQ(own->Font()->Height(), -11);
    EXPECT_EQ(inherits->Font()->Size(), 10) << "13 pixels are 10 points";
}

TEST(Label, FocusControlIsTheBuddyAndItsAcceleratorFocusesIt)
{
    auto panel = hostPanel();
    auto *label = new TLabel(panel.get());
    auto *list = new TFlatComboBox(panel.get());
    list->setBounds(49, 30, 50, 21);
    label->setCaption(QStringLiteral("&L:"));
    label->setFocusControl(list);
    EXPECT_EQ(label->FocusControl(), list);
    EXPECT_EQ(label->buddy(), list);
    showAndWait(panel.get());
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    QTest::keyClick(panel.get(), Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(list->hasFocus()) << "Alt+L focuses the label's control";
    EXPECT_EQ(TextDraw::stripAccelerator(QStringLiteral("&L:")), QStringLiteral("L:"));
    EXPECT_EQ(TextDraw::stripAccelerator(QStringLiteral("A&&B")), QStringLiteral("A&B"));
}

TEST(Bevel, LinesLieAlongTheNamedEdge)
{
    struct Line
    {
        QRect rect;
        QColor color;
    };
    struct Case
    {
        const char *name;
        Vcl::TBevelShape shape;
        Vcl::TBevelStyle style;
        QSize size;
        std::vector<Line> lines;
        QRect untouched;
    };
    const std::vector<Case> cases = {
        {"lowered bottom line (the sum rule 150 x 4)",
         Vcl::bsBottomLine,
         Vcl::bsLowered,
         {150, 4},
         {{QRect(0, 2, 150, 1), kShadow}, {QRect(0, 3, 150, 1), kHighlight}},
         QRect(0, 0, 150, 2)},
        {"lowered right line (4 x 55)",
         Vcl::bsRightLine,
         Vcl::bsLowered,
         {4, 55},
         {{QRect(2, 0, 1, 55), kShadow}, {QRect(3, 0, 1, 55), kHighlight}},
         QRect(0, 0, 2, 55)},
        {"raised top line",
         Vcl::bsTopLine,
         Vcl::bsRaised,
         {30, 5},
         {{QRect(0, 0, 30, 1), kHighlight}, {QRect(0, 1, 30, 1), kShadow}},
         QRect(0, 2, 30, 3)},
        {"lowered left line",
         Vcl::bsLeftLine,
         Vcl::bsLowered,
         {6, 20},
         {{QRect(0, 0, 1, 20), kShadow}, {QRect(1, 0, 1, 20), kHighlight}},
         QRect(2, 0, 4, 20)},
    };
    const QColor back(0x12, 0x34, 0x56);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto panel = hostPanel(TColor(0x563412), 300, 300);
        auto *bevel = new TBevel(panel.get());
        bevel->setBounds(50, 164, c.size.width(), c.size.height());
        bevel->setShape(c.shape);
        bevel->setStyle(c.style);
        showAndWait(panel.get());
        const QImage shot = grabImage(panel.get());
        for (const Line &line : c.lines)
            EXPECT_TRUE(areaIs(shot, line.rect.translated(50, 164), line.color));
        EXPECT_TRUE(areaIs(shot, c.untouched.translated(50, 164), back)) << "rest shows through";
    }
}

TEST(StatusBar, PanelsFillTheBarInsideItsMarginAndTheLastReachesTheEnd)
{
    struct Case
    {
        const char *name;
        std::vector<int> widths;
        bool sizeGrip;
        std::vector<QRect> expected;
    };
    const std::vector<Case> cases = {
        {"one panel of width 50", {50}, false, {QRect(4, 4, 734, 19)}},
        {"two panels", {50, 100}, false, {QRect(4, 4, 50, 19), QRect(56, 4, 682, 19)}},
        {"three panels",
         {50, 100, 10},
         false,
         {QRect(4, 4, 50, 19), QRect(56, 4, 100, 19), QRect(158, 4, 580, 19)}},
        {"size grip keeps its corner", {50}, true, {QRect(4, 4, 722, 19)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto *bar = new TStatusBar(&window);
        bar->setBounds(0, 422, 742, 27);
        bar->setSizeGrip(c.sizeGrip);
        bar->Panels()->clear();
        for (int width : c.widths)
            static_cast<TStatusPanel *>(bar->Panels()->add())->setWidth(width);
        EXPECT_EQ(bar->Panels()->count(), int(c.widths.size()));
        const QList<QRect> rects = bar->panelRects();
        ASSERT_EQ(rects.size(), qsizetype(c.expected.size()));
        for (qsizetype i = 0; i < rects.size(); ++i)
            EXPECT_EQ(rects[i], c.expected[i]) << "panel " << i << " at " << rectText(rects[i]);
    }
}

TEST(StatusBar, ShowsTheTextSetByCodeInsideThePanel)
{
    QWidget window;
    window.resize(742, 449);
    auto *bar = new TStatusBar(&window);
    bar->setBounds(0, 422, 742, 27);
    bar->setSizeGrip(false);
    static_cast<TStatusPanel *>(bar->Panels()->add())->setBevel(Vcl::pbNone);
    EXPECT_EQ(bar->Align(), Vcl::alBottom);
    EXPECT_EQ(bar->panel(1), nullptr);
    showAndWait(&window);
    EXPECT_EQ(inkBounds(grabImage(bar), kBtnFace), QRect()) << "an empty bar shows nothing";
    bar->panel(0)->setText(QStringLiteral("Bitte wählen Sie die Düsenlänge aus ..."));
    const QRect ink = inkBounds(grabImage(bar), kBtnFace);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 4);
    EXPECT_LE(ink.left(), 8) << "left-aligned text starts near the panel's left edge";
    EXPECT_GE(ink.top(), 4);
    EXPECT_LE(ink.bottom(), 22);
    bar->Panels()->clear();
    EXPECT_EQ(bar->Panels()->count(), 0);
    EXPECT_EQ(bar->panel(0), nullptr);
}
