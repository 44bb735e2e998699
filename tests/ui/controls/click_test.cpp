// Labels and pictures have no button of their own: a left-button press and its release inside
// the control make one OnClick; other gestures make none.

#include "ui/pixel_support.h"

#include "ui/controls/timage.h"
#include "ui/controls/tlabel.h"

#include <QSignalSpy>

#include <functional>
#include <vector>

namespace {

struct MouseStep
{
    bool press; // false: release
    Qt::MouseButton button;
    QPoint at; // in the control's coordinates; the control is 40 x 20
};

struct Gesture
{
    const char *name;
    std::vector<MouseStep> steps;
    int clicks;
};

const QPoint kInside(10, 10);
const QPoint kOutside(60, 10);

const std::vector<Gesture> kGestures = {
    {"left press and release inside",
     {{true, Qt::LeftButton, kInside}, {false, Qt::LeftButton, kInside}},
     1},
    {"released at the far corner still inside",
     {{true, Qt::LeftButton, kInside}, {false, Qt::LeftButton, QPoint(39, 19)}},
     1},
    {"released outside", {{true, Qt::LeftButton, kInside}, {false, Qt::LeftButton, kOutside}}, 0},
    {"right button", {{true, Qt::RightButton, kInside}, {false, Qt::RightButton, kInside}}, 0},
    {"right press, left release",
     {{true, Qt::RightButton, kInside}, {false, Qt::LeftButton, kInside}},
     0},
    {"release without a press", {{false, Qt::LeftButton, kInside}}, 0},
    {"a second release after a click",
     {{true, Qt::LeftButton, kInside},
      {false, Qt::LeftButton, kInside},
      {false, Qt::LeftButton, kInside}},
     1},
    {"two clicks",
     {{true, Qt::LeftButton, kInside},
      {false, Qt::LeftButton, kInside},
      {true, Qt::LeftButton, kInside},
      {false, Qt::LeftButton, kInside}},
     2},
};

// Plays every gesture on a fresh control made by `make` inside a shown window and counts the
// OnClick signals it sends.
template <class Control> void checkGestures(const std::function<Control *(QWidget *)> &make)
{
    for (const Gesture &g : kGestures) {
        SCOPED_TRACE(g.name);
        QWidget window;
        window.resize(100, 40);
        Control *control = make(&window);
        control->setBounds(0, 0, 40, 20);
        showAndWait(&window);
        QSignalSpy clicks(control, &Control::OnClick);
        for (const MouseStep &step : g.steps) {
            if (step.press)
                QTest::mousePress(control, step.button, {}, step.at);
            else
                QTest::mouseRelease(control, step.button, {}, step.at);
        }
        EXPECT_EQ(clicks.count(), g.clicks) << "OnClick signals";
        for (const QList<QVariant> &click : clicks)
            EXPECT_EQ(click.at(0).value<QObject *>(), control) << "the sender handed on";
    }
}

} // namespace

TEST(Click, LabelReportsOneClickPerPressAndReleaseInside)
{
    checkGestures<TLabel>([](QWidget *parent) {
        auto *label = new TLabel(parent);
        label->setAutoSize(false);
        label->setCaption(QStringLiteral("Label"));
        return label;
    });
}

TEST(Click, ImageReportsOneClickPerPressAndReleaseInside)
{
    checkGestures<TImage>([](QWidget *parent) { return new TImage(parent); });
}
