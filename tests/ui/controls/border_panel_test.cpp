// The bordered panel: its settings objects, the inner rectangle for children and the
// painted pixels of bevels, area and caption.

#include "ui/pixel_support.h"

#include "ui/controls/qm_border_panel.h"
#include "ui/foundation/font_cell.h"

#include <QPainter>

#include <memory>
#include <stdexcept>

namespace {

const QColor kBtnFace(0xD4, 0xD0, 0xC8);
const QColor kBtnHighlight(0xFF, 0xFF, 0xFF);
const QColor kBlack(0, 0, 0);
const QColor kBeige(0xEF, 0xED, 0xDE);

struct PanelSetup
{
    int width = 154;
    int height = 422;
    Vcl::TBevelCut outer = Vcl::bvLowered;
    Vcl::TBevelCut inner = Vcl::bvNone;
    int bevelWidth = 1;
    Vcl::TBevelAreas area = Vcl::baClientRect;
    TColor color = Colors::clBtnFace;
    TColor colorArea = Colors::clBtnFace;
    TColor colorTop = Colors::clBtnHighlight;
    TColor colorBottom = Colors::clBtnShadow;
    Vcl::TBevelSides outerSides = TBevelAdjustment::kAllSides;
    Vcl::TBevelSides innerSides = TBevelAdjustment::kAllSides;
    int left = 0, right = 0, top = 0, bottom = 0, unique = -1;
};

// A window holding one panel configured through its ordinary setters, in the order a
// window description applies them.
class PanelWindow
{
public:
    explicit PanelWindow(const PanelSetup &setup) : m_window(std::make_unique<QWidget>())
    {
        m_window->resize(setup.width + 20, setup.height + 20);
        panel = new TQmBorderPanel(m_window.get());
        panel->setBounds(0, 0, setup.width, setup.height);
        panel->setBevelOuter(setup.outer);
        panel->setBevelInner(setup.inner);
        panel->setBevelWidth(setup.bevelWidth);
        panel->setColor(setup.color);
        TBevelAdjustment *bevels = panel->EnhBevelAdjustments();
        bevels->setDrawArea(setup.area);
        bevels->setColorArea(setup.colorArea);
        bevels->setColorTop(setup.colorTop);
        bevels->setColorBottom(setup.colorBottom);
        bevels->setDrawInnerBevelSides(setup.innerSides);
        bevels->setDrawOuterBevelSides(setup.outerSides);
        TBorderWidths *borders = panel->BorderWidth();
        borders->setLeft(setup.left);
        borders->setRight(setup.right);
        borders->setTop(setup.top);
        borders->setBottom(setup.bottom);
        borders->setUnique(setup.unique);
        child = new TQmBorderPanel(panel);
        child->setAlign(Vcl::alClient);
    }

    QImage grab()
    {
        showAndWait(m_window.get());
        // The child would paint over the panel's area; the panel's own pixels are wanted.
        child->setShown(false);
        QImage image = grabImage(panel);
        child->setShown(true);
        return image;
    }

    TQmBorderPanel *panel = nullptr;
    TQmBorderPanel *child = nullptr;

private:
    std::unique_ptr<QWidget> m_window;
};

PanelSetup selectionColumn()
{
    PanelSetup setup;
    setup.colorArea = TColor(14609903);
    setup.colorBottom = Colors::clBlack;
    setup.left = 4;
    setup.right = 4;
    setup.top = 4;
    setup.bottom = 0;
    return setup;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Settings objects

TEST(BorderWidths, SideWritesNotifyOnlyOnChangeAndSwitchToPerSide)
{
    struct Step
    {
        const char *name;
        std::function<void(TBorderWidths &)> action;
        int notifications;
        int unique;
        int left, right, top, bottom;
    };
    const std::vector<Step> steps = {
        {"Left 0 on a fresh object is no change", [](auto &b) { b.setLeft(0); }, 0, -1, 0, 0, 0, 0},
        {"Left 5", [](auto &b) { b.setLeft(5); }, 1, -1, 5, 0, 0, 0},
        {"Left 5 again", [](auto &b) { b.setLeft(5); }, 0, -1, 5, 0, 0, 0},
        {"Right, Top, Bottom",
         [](auto &b) {
             b.setRight(6);
             b.setTop(7);
             b.setBottom(8);
         },
         3, -1, 5, 6, 7, 8},
        {"Unique 4 overrides, sides stay stored", [](auto &b) { b.setUnique(4); }, 1, 4, 5, 6, 7,
         8},
        {"Unique 4 again", [](auto &b) { b.setUnique(4); }, 0, 4, 5, 6, 7, 8},
        {"Left rewritten with its value keeps Unique", [](auto &b) { b.setLeft(5); }, 0, 4, 5, 6, 7,
         8},
        {"Left 9 switches to per-side", [](auto &b) { b.setLeft(9); }, 1, -1, 9, 6, 7, 8},
        {"Unique -7 is stored as -1",
         [](auto &b) {
             b.setUnique(3);
             b.setUnique(-7);
         },
         2, -1, 9, 6, 7, 8},
        {"Unique 0 keeps the sides", [](auto &b) { b.setUnique(0); }, 1, 0, 9, 6, 7, 8},
        {"indexed write outside 0..3 does nothing",
         [](auto &b) {
             b.setWidth(4, 3);
             b.setWidth(-1, 3);
         },
         0, 0, 9, 6, 7, 8},
    };
    TBorderWidths borders;
    int notifications = 0;
    QObject::connect(&borders, &TBorderWidths::OnChange, [&](QObject *sender) {
        EXPECT_EQ(sender, &borders) << "OnChange must name the object itself";
        ++notifications;
    });
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        notifications = 0;
        step.action(borders);
        EXPECT_EQ(notifications, step.notifications) << "notifications";
        EXPECT_EQ(borders.Unique(), step.unique) << "Unique";
        EXPECT_EQ(borders.Left(), step.left) << "Left";
        EXPECT_EQ(borders.Right(), step.right) << "Right";
        EXPECT_EQ(borders.Top(), step.top) << "Top";
        EXPECT_EQ(borders.Bottom(), step.bottom) << "Bottom";
    }
    EXPECT_EQ(borders.width(7), 0) << "an index outside 0..3 reads as 0";
}

TEST(BorderWidths, ResetClearsSidesAndNotifiesForUniqueAndOnceMore)
{
    struct Case
    {
        const char *name;
        int unique;
        int expectedNotifications;
    };
    for (const Case &c : {Case{"from Unique 4", 4, 2}, Case{"from per-side widths", -1, 1}}) {
        SCOPED_TRACE(c.name);
        TBorderWidths borders;
        borders.setLeft(1);
        borders.setRight(2);
        borders.setTop(3);
        borders.setBottom(4);
        borders.setUnique(c.unique);
        int notifications = 0;
        QObject::connect(&borders, &TBorderWidths::OnChange, [&] { ++notifications; });
        EXPECT_TRUE(borders.Reset());
        EXPECT_EQ(notifications, c.expectedNotifications);
        EXPECT_EQ(borders.Unique(), -1);
        for (int side = 0; side < 4; ++side)
            EXPECT_EQ(borders.width(side), 0) << "side " << side;
    }
}

TEST(BorderWidths, ResetSwallowsAThrowingNotificationAndReportsFalse)
{
    TBorderWidths borders;
    QObject::connect(&borders, &TBorderWidths::OnChange,
                     [] { throw std::runtime_error("handler failed"); });
    EXPECT_FALSE(borders.Reset());
    TBevelAdjustment bevels;
    QObject::connect(&bevels, &TBevelAdjustment::OnChange,
                     [] { throw std::runtime_error("handler failed"); });
    EXPECT_FALSE(bevels.Reset());
}

TEST(BevelAdjustment, EveryEffectiveChangeNotifiesOnceAndResetRestoresDefaults)
{
    TBevelAdjustment bevels;
    int notifications = 0;
    QObject::connect(&bevels, &TBevelAdjustment::OnChange, [&] { ++notifications; });
    struct Step
    {
        const char *name;
        std::function<void()> action;
        int notifications;
    };
    const std::vector<Step> steps = {
        {"DrawArea default", [&] { bevels.setDrawArea(Vcl::baBasic); }, 0},
        {"DrawArea changed", [&] { bevels.setDrawArea(Vcl::baClientRect); }, 1},
        {"ColorArea default", [&] { bevels.setColorArea(Colors::clBtnFace); }, 0},
        {"ColorArea changed", [&] { bevels.setColorArea(TColor(14609903)); }, 1},
        {"ColorTop default", [&] { bevels.setColorTop(Colors::clBtnHighlight); }, 0},
        {"ColorTop changed", [&] { bevels.setColorTop(Colors::clSilver); }, 1},
        {"ColorBottom default", [&] { bevels.setColorBottom(Colors::clBtnShadow); }, 0},
        {"ColorBottom changed", [&] { bevels.setColorBottom(Colors::clBlack); }, 1},
        {"inner sides unchanged",
         [&] { bevels.setDrawInnerBevelSides(TBevelAdjustment::kAllSides); }, 0},
        {"inner sides changed", [&] { bevels.setDrawInnerBevelSides(Vcl::bsTop); }, 1},
        {"outer sides changed", [&] { bevels.setDrawOuterBevelSides({}); }, 1},
        {"outer sides again", [&] { bevels.setDrawOuterBevelSides({}); }, 0},
        {"Reset", [&] { EXPECT_TRUE(bevels.Reset()); }, 1},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        notifications = 0;
        step.action();
        EXPECT_EQ(notifications, step.notifications);
    }
    EXPECT_EQ(bevels.DrawArea(), Vcl::baBasic);
    EXPECT_EQ(bevels.ColorArea(), Colors::clBtnFace);
    EXPECT_EQ(bevels.ColorTop(), Colors::clBtnHighlight);
    EXPECT_EQ(bevels.ColorBottom(), Colors::clBtnShadow);
    EXPECT_EQ(bevels.DrawInnerBevelSides(), TBevelAdjustment::kAllSides);
    EXPECT_EQ(bevels.DrawOuterBevelSides(), TBevelAdjustment::kAllSides);
}

TEST(QmBorderPanel, NewPanelHasTheBaseDefaults)
{
    TQmBorderPanel panel;
    EXPECT_EQ(panel.width(), 185);
    EXPECT_EQ(panel.height(), 41);
    EXPECT_EQ(panel.Color(), Colors::clBtnFace);
    EXPECT_EQ(panel.Alignment(), Vcl::taCenter);
    EXPECT_EQ(panel.BevelOuter(), Vcl::bvRaised);
    EXPECT_EQ(panel.BevelInner(), Vcl::bvNone);
    EXPECT_EQ(panel.BevelWidth(), 1);
    EXPECT_FALSE(panel.ParentColor());
    EXPECT_EQ(panel.BorderWidth()->Unique(), -1);
    EXPECT_EQ(panel.EnhBevelAdjustments()->DrawArea(), Vcl::baBasic);
    EXPECT_TRUE(panel.Caption().isEmpty());
}

// ---------------------------------------------------------------------------------------
// Inner rectangle

TEST(QmBorderPanel, InnerRectangleFollowsBorderWidthsAndBevels)
{
    struct Case
    {
        const char *name;
        PanelSetup setup;
        TRect expected;
    };
    std::vector<Case> cases;
    cases.push_back({"selection column", selectionColumn(), {5, 5, 149, 421}});
    {
        PanelSetup s = selectionColumn();
        s.unique = 0;
        cases.push_back({"Unique 0 overrides the sides", s, {1, 1, 153, 421}});
    }
    {
        PanelSetup s;
        s.outer = Vcl::bvRaised;
        s.inner = Vcl::bvLowered;
        s.bevelWidth = 2;
        s.unique = 3;
        cases.push_back({"both bevels of width 2 with Unique 3", s, {7, 7, 147, 415}});
    }
    {
        PanelSetup s;
        s.outer = Vcl::bvRaised;
        s.outerSides = {};
        s.area = Vcl::baBasic;
        cases.push_back({"empty side set still insets by the bevel", s, {1, 1, 153, 421}});
    }
    {
        PanelSetup s;
        s.outer = Vcl::bvNone;
        s.area = Vcl::baBasic;
        s.left = 0;
        s.right = 4;
        s.top = 4;
        cases.push_back({"baBasic without bevels uses the border widths", s, {0, 4, 150, 422}});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PanelWindow window(c.setup);
        const TRect inner = window.panel->alignRect();
        EXPECT_EQ(inner, c.expected) << "got (" << inner.left << ", " << inner.top << ", "
                                     << inner.right << ", " << inner.bottom << ")";
        EXPECT_EQ(window.child->geometry(), c.expected.toQRect())
            << "client child at " << rectText(window.child->geometry());
    }
}

TEST(QmBorderPanel, SettingsChangesReAlignTheChildren)
{
    PanelWindow window(selectionColumn());
    EXPECT_EQ(window.child->geometry(), QRect(5, 5, 144, 416));
    window.panel->BorderWidth()->setUnique(10);
    EXPECT_EQ(window.child->geometry(), QRect(11, 11, 132, 400));
    window.panel->setBevelOuter(Vcl::bvNone);
    EXPECT_EQ(window.child->geometry(), QRect(10, 10, 134, 402));
    window.panel->setBevelInner(Vcl::bvRaised);
    window.panel->setBevelWidth(3);
    EXPECT_EQ(window.child->geometry(), QRect(13, 13, 128, 396));
    window.panel->setBounds(0, 0, 100, 50);
    EXPECT_EQ(window.child->geometry(), QRect(13, 13, 74, 24));
}

// ---------------------------------------------------------------------------------------
// Painting

TEST(QmBorderPanel, PaintsTheSelectionColumnExample)
{
    PanelWindow window(selectionColumn());
    const QImage image = window.grab();
    // Button face outside the border rectangle: left, top and right strips.
    EXPECT_TRUE(areaIs(image, QRect(0, 0, 154, 4), kBtnFace));
    EXPECT_TRUE(areaIs(image, QRect(0, 0, 4, 422), kBtnFace));
    EXPECT_TRUE(areaIs(image, QRect(150, 0, 4, 422), kBtnFace));
    // Lowered: black top and left lines, highlight bottom and right lines.
    EXPECT_TRUE(areaIs(image, QRect(4, 4, 146, 1), kBlack)) << "top line y = 4";
    EXPECT_TRUE(areaIs(image, QRect(4, 4, 1, 418), kBlack)) << "left line x = 4";
    EXPECT_TRUE(areaIs(image, QRect(149, 5, 1, 417), kBtnHighlight)) << "right line x = 149";
    EXPECT_TRUE(areaIs(image, QRect(5, 421, 145, 1), kBtnHighlight)) << "bottom line y = 421";
    // Corners where the lines meet take the top-and-left colour.
    EXPECT_TRUE(pixelIs(image, 149, 4, kBlack)) << "top-right corner";
    EXPECT_TRUE(pixelIs(image, 4, 421, kBlack)) << "bottom-left corner";
    EXPECT_TRUE(pixelIs(image, 149, 421, kBtnHighlight)) << "bottom-right corner";
    // The area (5, 5, 149, 421).
    EXPECT_TRUE(areaIs(image, QRect(5, 5, 144, 416), kBeige));
}

TEST(QmBorderPanel, PaintsBevelAndAreaVariants)
{
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0), yellow(255, 255, 0);
    struct Expect
    {
        QRect area;
        QColor color;
    };
    struct Case
    {
        const char *name;
        PanelSetup setup;
        std::vector<Expect> expectations;
    };
    std::vector<Case> cases;
    {
        PanelSetup s;
        s.width = 60;
        s.height = 40;
        s.colorTop = Colors::clBlack;
        s.colorBottom = Colors::clBlack;
        s.colorArea = Colors::clWhite;
        cases.push_back({"one-pixel black frame around white",
                         s,
                         {{QRect(0, 0, 60, 1), kBlack},
                          {QRect(0, 39, 60, 1), kBlack},
                          {QRect(0, 0, 1, 40), kBlack},
                          {QRect(59, 0, 1, 40), kBlack},
                          {QRect(1, 1, 58, 38), Qt::white}}});
    }
    {
        PanelSetup s;
        s.width = 50;
        s.height = 30;
        s.outer = Vcl::bvRaised;
        s.bevelWidth = 2;
        s.area = Vcl::baBasic;
        s.color = TColor(0x00FFFF);
        s.colorTop = TColor(0x0000FF);
        s.colorBottom = TColor(0xFF0000);
        s.colorArea = TColor(0x00FF00);
        s.outerSides = Vcl::bsTop | Vcl::bsBottom;
        cases.push_back({"width 2 on top and bottom only",
                         s,
                         {{QRect(0, 0, 50, 2), red},
                          {QRect(0, 28, 50, 2), blue},
                          {QRect(0, 2, 50, 26), green}}});
    }
    {
        PanelSetup s;
        s.width = 50;
        s.height = 30;
        s.outer = Vcl::bvSpace;
        s.area = Vcl::baBasic;
        s.colorTop = TColor(0x0000FF);
        s.colorBottom = TColor(0xFF0000);
        s.colorArea = TColor(0x00FF00);
        cases.push_back({"bvSpace painted like bvRaised",
                         s,
                         {{QRect(0, 0, 50, 1), red},
                          {QRect(0, 0, 1, 30), red},
                          {QRect(49, 1, 1, 29), blue},
                          {QRect(1, 29, 49, 1), blue},
                          {QRect(1, 1, 48, 28), green}}});
    }
    {
        PanelSetup s;
        s.width = 50;
        s.height = 30;
        s.outer = Vcl::bvRaised;
        s.outerSides = {};
        s.area = Vcl::baBasic;
        s.color = TColor(0x00FFFF);
        s.colorArea = TColor(0x00FF00);
        cases.push_back(
            {"empty side set: no lines, area fills everything", s, {{QRect(0, 0, 50, 30), green}}});
    }
    {
        PanelSetup s;
        s.width = 50;
        s.height = 30;
        s.outer = Vcl::bvNone;
        s.area = Vcl::baBasic;
        s.color = TColor(0x00FFFF);
        s.colorArea = TColor(0x00FF00);
        s.left = 3;
        s.right = 4;
        s.top = 5;
        s.bottom = 6;
        cases.push_back(
            {"baBasic ignores border widths in painting", s, {{QRect(0, 0, 50, 30), green}}});
    }
    {
        PanelSetup s;
        s.width = 50;
        s.height = 30;
        s.outer = Vcl::bvNone;
        s.area = Vcl::baClientRect;
        s.color = TColor(0x00FFFF);
        s.colorArea = TColor(0x00FF00);
        s.unique = 4;
        cases.push_back({"baClientRect shows Color in the border strips",
                         s,
                         {{QRect(0, 0, 50, 4), yellow},
                          {QRect(0, 26, 50, 4), yellow},
                          {QRect(0, 0, 4, 30), yellow},
                          {QRect(46, 0, 4, 30), yellow},
                          {QRect(4, 4, 42, 22), green}}});
    }
    {
        PanelSetup s;
        s.width = 20;
        s.height = 20;
        s.outer = Vcl::bvNone;
        s.area = Vcl::baClientRect;
        s.color = TColor(0x00FFFF);
        s.colorArea = TColor(0x00FF00);
        s.unique = 15;
        cases.push_back({"border wider than the panel: inverted area paints nothing",
                         s,
                         {{QRect(0, 0, 20, 20), yellow}}});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PanelWindow window(c.setup);
        const QImage image = window.grab();
        for (const Expect &e : c.expectations)
            EXPECT_TRUE(areaIs(image, e.area, e.color));
    }
}

TEST(QmBorderPanel, FrameKeepsClientChildOnePixelIn)
{
    PanelSetup s;
    s.width = 60;
    s.height = 40;
    s.colorTop = Colors::clBlack;
    s.colorBottom = Colors::clBlack;
    s.colorArea = Colors::clWhite;
    PanelWindow window(s);
    EXPECT_EQ(window.child->geometry(), QRect(1, 1, 58, 38));
}

TEST(QmBorderPanel, CaptionStaysInTheOneLineBoxWithItsAlignment)
{
    PanelSetup s;
    s.width = 200;
    s.height = 41;
    s.outer = Vcl::bvNone;
    s.area = Vcl::baBasic;
    s.colorArea = Colors::clWhite;
    const int lineHeight = [] {
        TFont font;
        return fontCell(font.toQFont()).height();
    }();
    const int boxTop = (0 + 41 - lineHeight) / 2;
    struct Case
    {
        const char *name;
        Vcl::TAlignment alignment;
        QString caption;
    };
    const Case cases[] = {{"left", Vcl::taLeftJustify, QStringLiteral(" Luftspalt")},
                          {"centre", Vcl::taCenter, QStringLiteral("Luftspalt")},
                          {"right", Vcl::taRightJustify, QStringLiteral("Luftspalt")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PanelWindow window(s);
        window.panel->setAlignment(c.alignment);
        window.panel->setCaption(c.caption);
        const QImage image = window.grab();
        const QRect ink = inkBounds(image, Qt::white);
        ASSERT_FALSE(ink.isEmpty()) << "the caption drew nothing";
        EXPECT_GE(ink.top(), boxTop) << "ink " << rectText(ink);
        EXPECT_LT(ink.bottom(), boxTop + lineHeight) << "ink " << rectText(ink);
        const int textWidth =
            QFontMetrics(window.panel->Font()->toQFont()).horizontalAdvance(c.caption);
        switch (c.alignment) {
        case Vcl::taLeftJustify:
            EXPECT_GE(ink.left(),
                      QFontMetrics(window.panel->Font()->toQFont()).horizontalAdvance(' '));
            EXPECT_LE(ink.right(), textWidth + 1);
            break;
        case Vcl::taRightJustify:
            EXPECT_GE(ink.left(), 200 - textWidth - 1);
            EXPECT_LE(ink.right(), 199);
            break;
        case Vcl::taCenter:
            EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 100, 3) << "ink " << rectText(ink);
            break;
        }
    }
}

TEST(QmBorderPanel, CaptionWithLineBreakShowsOnlyTheFirstLineAndTabsExpand)
{
    PanelSetup s;
    s.width = 200;
    s.height = 41;
    s.outer = Vcl::bvNone;
    s.area = Vcl::baBasic;
    s.colorArea = Colors::clWhite;
    const auto captionImage = [&](const QString &caption, Vcl::TAlignment alignment) {
        PanelWindow window(s);
        window.panel->setAlignment(alignment);
        window.panel->setCaption(caption);
        return window.grab();
    };
    EXPECT_EQ(captionImage(QStringLiteral("Abc\r\nXyz"), Vcl::taLeftJustify),
              captionImage(QStringLiteral("Abc"), Vcl::taLeftJustify))
        << "the second line must be clipped away";
    EXPECT_EQ(inkBounds(captionImage(QString(), Vcl::taCenter), Qt::white), QRect())
        << "an empty caption draws nothing";

    // A tab moves the following text to the next stop of eight average character widths.
    TFont font;
    const QFontMetrics metrics(font.toQFont());
    const int tabStop = 8 * metrics.averageCharWidth();
    const QImage tabbed = captionImage(QStringLiteral("A\tB"), Vcl::taLeftJustify);
    const QRect afterA = inkBounds(
        tabbed, Qt::white,
        QRect(metrics.horizontalAdvance('A') + 1, 0, 200 - metrics.horizontalAdvance('A') - 1, 41));
    ASSERT_FALSE(afterA.isEmpty());
    EXPECT_GE(afterA.left(), tabStop) << "B starts at " << afterA.left();
    EXPECT_LE(afterA.left(), tabStop + 2) << "B starts at " << afterA.left();
}

TEST(QmBorderPanel, ParentColorIsAOneTimeCopyIntoColorAndArea)
{
    QWidget window;
    auto *outer = new TQmBorderPanel(&window);
    outer->setColor(Colors::clGray);
    auto *panel = new TQmBorderPanel(outer);
    int notifications = 0;
    QObject::connect(panel->EnhBevelAdjustments(), &TBevelAdjustment::OnChange,
                     [&] { ++notifications; });
    panel->setParentColor(true);
    EXPECT_EQ(panel->Color(), Colors::clGray);
    EXPECT_EQ(panel->EnhBevelAdjustments()->ColorArea(), Colors::clGray);
    EXPECT_EQ(notifications, 1) << "ColorArea notifies its panel";
    outer->setColor(Colors::clWhite);
    EXPECT_EQ(panel->Color(), Colors::clGray) << "later parent changes are not followed";
    panel->setParentColor(false);
    EXPECT_EQ(panel->Color(), Colors::clGray) << "clearing the flag restores nothing";
    EXPECT_FALSE(panel->ParentColor());
}
