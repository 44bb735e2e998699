// Alignment of children inside a container: order of the alignments, order by position
// within one alignment, unaligned and hidden children.

#include "ui/pixel_support.h"

#include "ui/controls/qm_border_panel.h"

#include <map>
#include <memory>

namespace {

struct ChildSpec
{
    const char *name;
    Vcl::TAlign align;
    QRect initial;
};

struct AlignCase
{
    const char *name;
    std::vector<ChildSpec> children; // in creation order
    std::map<std::string, QRect> expected;
};

std::unique_ptr<TQmBorderPanel> containerPanel()
{
    auto panel = std::make_unique<TQmBorderPanel>();
    panel->setBevelOuter(Vcl::bvNone);
    panel->setBounds(0, 0, 200, 100);
    return panel;
}

} // namespace

TEST(Alignment, PlacesTopBottomThenLeftRightThenClientByPosition)
{
    const std::vector<AlignCase> cases = {
        {"one of each, created out of order",
         {{"client", Vcl::alClient, {0, 0, 5, 5}},
          {"left", Vcl::alLeft, {0, 0, 30, 5}},
          {"bottom", Vcl::alBottom, {0, 0, 5, 20}},
          {"top", Vcl::alTop, {0, 0, 5, 10}},
          {"right", Vcl::alRight, {0, 0, 40, 5}},
          {"none", Vcl::alNone, {7, 7, 11, 13}}},
         {{"top", {0, 0, 200, 10}},
          {"bottom", {0, 80, 200, 20}},
          {"left", {0, 10, 30, 70}},
          {"right", {160, 10, 40, 70}},
          {"client", {30, 10, 130, 70}},
          {"none", {7, 7, 11, 13}}}},
        {"two tops: the upper one first, whatever the creation order",
         {{"lower", Vcl::alTop, {0, 50, 5, 15}}, {"upper", Vcl::alTop, {0, 0, 5, 25}}},
         {{"upper", {0, 0, 200, 25}}, {"lower", {0, 25, 200, 15}}}},
        {"two lefts: the leftmost first",
         {{"first", Vcl::alLeft, {10, 0, 50, 5}}, {"second", Vcl::alLeft, {120, 0, 20, 5}}},
         {{"first", {0, 0, 50, 100}}, {"second", {50, 0, 20, 100}}}},
        {"a control aligned later goes first among equals",
         {{"earlier", Vcl::alLeft, {0, 0, 50, 5}}, {"later", Vcl::alLeft, {0, 0, 20, 5}}},
         {{"later", {0, 0, 20, 100}}, {"earlier", {20, 0, 50, 100}}}},
        {"two bottoms: the one nearest the bottom first",
         {{"upper", Vcl::alBottom, {0, 10, 5, 10}}, {"lowest", Vcl::alBottom, {0, 80, 5, 20}}},
         {{"lowest", {0, 80, 200, 20}}, {"upper", {0, 70, 200, 10}}}},
        {"result block: title bar and text panel on top, the rest left alone",
         {{"label", Vcl::alNone, {87, 110, 16, 16}},
          {"title", Vcl::alTop, {5, 1, 241, 21}},
          {"text", Vcl::alTop, {5, 22, 241, 80}}},
         {{"label", {87, 110, 16, 16}}, {"title", {0, 0, 200, 21}}, {"text", {0, 21, 200, 80}}}},
    };
    for (const AlignCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto panel = containerPanel();
        std::map<std::string, TQmBorderPanel *> children;
        for (const ChildSpec &spec : c.children) {
            auto *child = new TQmBorderPanel(panel.get());
            child->setObjectName(QString::fromLatin1(spec.name));
            child->setBounds(spec.initial.x(), spec.initial.y(), spec.initial.width(),
                             spec.initial.height());
            child->setAlign(spec.align);
            children[spec.name] = child;
        }
        for (const auto &[name, rect] : c.expected) {
            const QRect actual = children.at(name)->geometry();
            EXPECT_EQ(actual, rect)
                << name << " is at " << rectText(actual) << ", expected " << rectText(rect);
        }
    }
}

TEST(Alignment, WhileLoadingTheStoredPositionsDecideTheOrder)
{
    // Read from a description: children arrive in any order with their stored positions,
    // and alignment waits for loaded().
    auto panel = containerPanel();
    panel->beginLoading();
    const ChildSpec specs[] = {{"second", Vcl::alLeft, {120, 0, 20, 5}},
                               {"first", Vcl::alLeft, {10, 0, 50, 5}},
                               {"bottom", Vcl::alBottom, {0, 90, 5, 10}},
                               {"top2", Vcl::alTop, {0, 30, 5, 10}},
                               {"top1", Vcl::alTop, {0, 0, 5, 20}}};
    std::map<std::string, TQmBorderPanel *> children;
    for (const ChildSpec &spec : specs) {
        auto *child = new TQmBorderPanel(panel.get());
        child->setBounds(spec.initial.x(), spec.initial.y(), spec.initial.width(),
                         spec.initial.height());
        child->setAlign(spec.align);
        children[spec.name] = child;
    }
    EXPECT_EQ(children["second"]->geometry(), QRect(120, 0, 20, 5))
        << "nothing moves before loaded()";
    panel->loaded();
    const std::map<std::string, QRect> expected = {{"top1", {0, 0, 200, 20}},
                                                   {"top2", {0, 20, 200, 10}},
                                                   {"bottom", {0, 90, 200, 10}},
                                                   {"first", {0, 30, 50, 60}},
                                                   {"second", {50, 30, 20, 60}}};
    for (const auto &[name, rect] : expected)
        EXPECT_EQ(children[name]->geometry(), rect)
            << name << " is at " << rectText(children[name]->geometry());
}

TEST(Alignment, HiddenChildrenLeaveTheirRoomAndComeBackWhenShown)
{
    auto panel = containerPanel();
    auto *top = new TQmBorderPanel(panel.get());
    top->setHeight(30);
    top->setAlign(Vcl::alTop);
    auto *client = new TQmBorderPanel(panel.get());
    client->setAlign(Vcl::alClient);
    EXPECT_EQ(client->geometry(), QRect(0, 30, 200, 70));
    top->setShown(false);
    EXPECT_FALSE(top->Visible());
    EXPECT_EQ(client->geometry(), QRect(0, 0, 200, 100));
    top->setShown(true);
    EXPECT_EQ(client->geometry(), QRect(0, 30, 200, 70));
    // Hiding through Qt directly re-aligns as well.
    top->hide();
    EXPECT_EQ(client->geometry(), QRect(0, 0, 200, 100));
    delete top;
    EXPECT_EQ(client->geometry(), QRect(0, 0, 200, 100));
}

TEST(Alignment, NestedContainersFollowTheirParentsSize)
{
    auto panel = containerPanel();
    auto *column = new TQmBorderPanel(panel.get());
    column->setBevelOuter(Vcl::bvNone);
    column->BorderWidth()->setRight(4);
    column->setWidth(60);
    column->setAlign(Vcl::alLeft);
    auto *inner = new TQmBorderPanel(column);
    inner->setAlign(Vcl::alClient);
    EXPECT_EQ(column->geometry(), QRect(0, 0, 60, 100));
    EXPECT_EQ(inner->geometry(), QRect(0, 0, 56, 100));
    panel->setHeight(150);
    EXPECT_EQ(inner->geometry(), QRect(0, 0, 56, 150));
}
