// The window base (client area, border, show and close events, tab order, colour and font
// inheritance), menus and actions, and the component registration used by the reader.

#include "ui/pixel_support.h"

#include "ui/controls/qm_border_panel.h"
#include "ui/controls/tactions.h"
#include "ui/controls/tflat_combo_box.h"
#include "ui/controls/tform.h"
#include "ui/controls/tlabel.h"
#include "ui/controls/tmenus.h"
#include "ui/controls/tstatus_bar.h"
#include "ui/description/component_registry.h"
#include "ui/description/control_classes.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyleOption>
#include <QTest>

TEST(Form, ClientAreaLiesBelowTheMenuAndHoldsTheAlignedControls)
{
    TForm form;
    form.setBorderStyle(Vcl::bsSingle);
    form.setClientWidth(742);
    form.setClientHeight(449);
    auto *menu = new TMainMenu(&form);
    auto *file = new TMenuItem(menu);
    file->setCaption(QStringLiteral("&Datei"));
    form.setMenu(menu);
    auto *column = new TQmBorderPanel(form.clientArea());
    column->setBounds(0, 0, 154, 422);
    column->setAlign(Vcl::alLeft);
    auto *bar = new TStatusBar(form.clientArea());
    bar->setBounds(0, 422, 742, 27);
    auto *rest = new TQmBorderPanel(form.clientArea());
    rest->setAlign(Vcl::alClient);
    form.loaded();
    const int menuHeight = form.menuBar()->height();
    EXPECT_GT(menuHeight, 0);
    EXPECT_EQ(form.menuBar()->geometry(), QRect(0, 0, 742, menuHeight));
    EXPECT_EQ(form.clientArea()->geometry(), QRect(0, menuHeight, 742, 449));
    EXPECT_EQ(form.size(), QSize(742, 449 + menuHeight));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "a single border is not resizable";
    EXPECT_EQ(column->geometry(), QRect(0, 0, 154, 422));
    EXPECT_EQ(bar->geometry(), QRect(0, 422, 742, 27));
    EXPECT_EQ(rest->geometry(), QRect(154, 0, 588, 422));
    EXPECT_EQ(form.Menu(), menu);
}

TEST(Form, BorderStyleAndIconsBecomeWindowFlags)
{
    struct Case
    {
        const char *name;
        Vcl::TFormBorderStyle style;
        Vcl::TBorderIcons icons;
        Qt::WindowFlags present;
        Qt::WindowFlags absent;
        bool fixed;
    };
    const Case cases[] = {
        {"single with system menu and minimise", Vcl::bsSingle, Vcl::biSystemMenu | Vcl::biMinimize,
         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint,
         Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint, true},
        {"none", Vcl::bsNone, Vcl::biSystemMenu, Qt::FramelessWindowHint, Qt::WindowTitleHint,
         true},
        {"sizeable with all icons", Vcl::bsSizeable,
         Vcl::biSystemMenu | Vcl::biMinimize | Vcl::biMaximize,
         Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint, Qt::FramelessWindowHint,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TForm form;
        form.setClientWidth(100);
        form.setClientHeight(80);
        form.setBorderStyle(c.style);
        form.setBorderIcons(c.icons);
        EXPECT_EQ(form.windowFlags() & c.present, c.present);
        EXPECT_EQ(form.windowFlags() & c.absent, Qt::WindowFlags());
        EXPECT_EQ(form.minimumSize() == form.maximumSize(), c.fixed);
    }
}

TEST(Form, OnShowComesBeforeEachShowingAndOnCloseOnEveryClose)
{
    TForm form;
    form.setClientWidth(120);
    form.setClientHeight(90);
    form.setPosition(Vcl::poScreenCenter);
    QStringList events;
    QObject::connect(&form, &TForm::OnShow, [&](QObject *sender) {
        EXPECT_EQ(sender, &form);
        events.append(form.isVisible() ? QStringLiteral("show (visible)") : QStringLiteral("show"));
    });
    QObject::connect(&form, &TForm::OnClose, [&] { events.append(QStringLiteral("close")); });
    QObject::connect(&form, &TForm::OnCreate, [&] { events.append(QStringLiteral("create")); });
    form.doCreate();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.show(); // already shown: nothing new
    form.close();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.close();
    EXPECT_EQ(events, (QStringList{"create", "show", "close", "show", "close"}));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NEAR(form.pos().x() + form.width() / 2, screen.center().x(), 1);
    EXPECT_NEAR(form.pos().y() + form.height() / 2, screen.center().y(), 1);
}

TEST(Form, TabOrderFollowsTabOrderWithinEachContainer)
{
    TForm form;
    form.setClientWidth(300);
    form.setClientHeight(200);
    // Second container first in creation order, but TabOrder 1.
    auto *results = new TQmBorderPanel(form.clientArea());
    results->setTabOrderIndex(1);
    auto *selections = new TQmBorderPanel(form.clientArea());
    selections->setTabOrderIndex(0);
    const auto list = [](QWidget *parent, const char *name, int order) {
        auto *combo = new TFlatComboBox(parent);
        combo->setObjectName(QString::fromLatin1(name));
        combo->setTabOrderIndex(order);
        return combo;
    };
    list(results, "late", 0);
    list(selections, "cmbTD", 4);
    list(selections, "cmbDL", 0);
    list(selections, "cmbVH", 3);
    list(selections, "cmbPA", 1);
    list(selections, "cmbAP", 2);
    new TLabel(selections); // not focusable
    form.loaded();
    QStringList names;
    for (QWidget *w : form.tabOrderControls())
        names.append(w->objectName());
    EXPECT_EQ(names, (QStringList{"cmbDL", "cmbPA", "cmbAP", "cmbVH", "cmbTD", "late"}));
    // Qt's focus chain visits them in the same order (skipping what takes no Tab focus).
    const QList<QWidget *> controls = form.tabOrderControls();
    for (qsizetype i = 0; i + 1 < controls.size(); ++i) {
        QWidget *next = controls[i]->nextInFocusChain();
        while (next != controls[i] && !(next->focusPolicy() & Qt::TabFocus && !next->isWindow() &&
                                        controls.contains(next)))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, controls[i + 1]) << "Qt's focus chain after " << names[i].toStdString();
    }
}

TEST(Form, ControlsTakeTheWindowsFontAndColour)
{
    TForm form;
    form.setClientWidth(200);
    form.setClientHeight(100);
    form.Font()->setName(QStringLiteral("Tahoma"));
    form.Font()->setHeight(-11);
    auto *panel = new TQmBorderPanel(form.clientArea());
    auto *inner = new TLabel(panel);
    auto *direct = new TLabel(form.clientArea());
    auto *bar = new TStatusBar(form.clientArea());
    form.Font()->setHeight(-13);
    form.Font()->setStyle(Vcl::fsBold);
    EXPECT_EQ(panel->Font()->Height(), -13);
    EXPECT_EQ(inner->Font()->Height(), -13) << "through the panel";
    EXPECT_EQ(inner->Font()->Style(), Vcl::TFontStyles(Vcl::fsBold));
    EXPECT_EQ(bar->Font()->Height(), -11) << "the status bar keeps the system font";
    form.setColor(Colors::clWhite);
    EXPECT_EQ(direct->Color(), Colors::clWhite) << "a label on the window takes its colour";
    EXPECT_EQ(panel->Color(), Colors::clBtnFace) << "a panel keeps its own colour";
}

TEST(Menu, ItemsJoinTheirMenusAndRunTheirActions)
{
    TForm form;
    form.setClientWidth(200);
    form.setClientHeight(100);
    auto *menu = new TMainMenu(&form);
    auto *actions = new TActionList(&form);
    auto *actExit = new TAction(actions);
    actExit->setCaption(QStringLiteral("&Beenden"));
    auto *datei = new TMenuItem(menu);
    datei->setCaption(QStringLiteral("&Datei"));
    auto *beenden = new TMenuItem(datei);
    beenden->setAction(actExit);
    auto *extras = new TMenuItem(menu);
    extras->setCaption(QStringLiteral("E&xtras"));
    form.setMenu(menu);

    EXPECT_EQ(beenden->Caption(), QStringLiteral("&Beenden")) << "caption from the action";
    actExit->setCaption(QStringLiteral("&Exit"));
    EXPECT_EQ(beenden->Caption(), QStringLiteral("&Exit")) << "follows the action";
    EXPECT_EQ(beenden->qAction()->text(), QStringLiteral("&Exit"));
    QStringList barTitles;
    for (QAction *a : form.menuBar()->actions())
        barTitles.append(a->text());
    EXPECT_EQ(barTitles, (QStringList{"&Datei", "E&xtras"}));
    EXPECT_EQ(datei->items(), QList<TMenuItem *>{beenden});

    int executed = 0;
    QObject *executedSender = nullptr;
    QObject::connect(actExit, &TAction::OnExecute, [&](QObject *sender) {
        ++executed;
        executedSender = sender;
    });
    int dateiOpened = 0;
    QObject::connect(datei, &TMenuItem::OnClick, [&] { ++dateiOpened; });
    beenden->qAction()->trigger();
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(executedSender, actExit);
    emit datei->submenu()->aboutToShow();
    EXPECT_EQ(dateiOpened, 1) << "a submenu's click is its opening";
    actExit->setEnabled(false);
    EXPECT_FALSE(beenden->qAction()->isEnabled());
    beenden->click();
    EXPECT_EQ(executed, 1) << "a disabled action does not run";
}

TEST(Menu, ShortCutValuesGiveTheirKeyCombinations)
{
    struct Case
    {
        int shortCut;
        QKeySequence keys;
    };
    const Case cases[] = {
        {16464, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {16451, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {0x2000 | 0x4000 | 0x41, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)},
        {0x8000 | 0x70, QKeySequence(Qt::ALT | Qt::Key_F1)},
        {0x7B, QKeySequence(Qt::Key_F12)},
        {0x4000 | 0x30, QKeySequence(Qt::CTRL | Qt::Key_0)},
        {0x5A, QKeySequence(Qt::Key_Z)},
        {0, QKeySequence()},
        {0x4000, QKeySequence()},        // Ctrl alone is no combination
        {0x4000 | 0x0D, QKeySequence()}, // keys other than letters, digits and F1-F12
        {0x4000 | 0x61, QKeySequence()}, // 0x61 is the numeric pad's 1, not "a"
    };
    for (const Case &c : cases)
        EXPECT_EQ(keySequenceOfShortCut(c.shortCut), c.keys)
            << c.shortCut << " gave " << keySequenceOfShortCut(c.shortCut).toString().toStdString();
}

TEST(Menu, ItemShowsAndRunsByItsActionsShortCut)
{
    TForm form;
    form.setClientWidth(200);
    form.setClientHeight(100);
    auto *menu = new TMainMenu(&form);
    auto *actions = new TActionList(&form);
    auto *actPrint = new TAction(actions);
    actPrint->setCaption(QStringLiteral("&Drucken…"));
    actPrint->setShortCut(16464);
    auto *datei = new TMenuItem(menu);
    datei->setCaption(QStringLiteral("&Datei"));
    auto *drucken = new TMenuItem(datei);
    drucken->setAction(actPrint);
    form.setMenu(menu);
    EXPECT_EQ(drucken->qAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    actPrint->setShortCut(16451);
    EXPECT_EQ(drucken->qAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C))
        << "follows the action";

    int executed = 0;
    QObject::connect(actPrint, &TAction::OnExecute, [&] { ++executed; });
    showAndWait(&form);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(executed, 1) << "the combination runs the action from the window";
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(executed, 1) << "the old combination no longer does";
}

namespace {

const QColor kButtonFace(0xD4, 0xD0, 0xC8);
const QColor kSelection(0x0A, 0x24, 0x6A);

// How many pixels of the area are of the colour.
int pixelsOf(const QImage &image, const QRect &area, QColor colour)
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            found += (image.pixel(x, y) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF);
    return found;
}

// Pixels of light text (white, also smoothed at its edges) in the area.
int lightPixels(const QImage &image, const QRect &area)
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            found += qGray(image.pixel(x, y)) > 160;
    return found;
}

} // namespace

TEST(Menu, BarAndOpenedMenusUseTheClassicColours)
{
    TForm form;
    form.setClientWidth(300);
    form.setClientHeight(100);
    auto *menu = new TMainMenu(&form);
    auto *datei = new TMenuItem(menu);
    datei->setCaption(QStringLiteral("&Datei"));
    auto *beenden = new TMenuItem(datei);
    beenden->setCaption(QStringLiteral("&Beenden"));
    auto *info = new TMenuItem(datei);
    info->setCaption(QStringLiteral("In&fo"));
    form.setMenu(menu);
    showAndWait(&form);
    QMenuBar *bar = form.menuBar();

    QImage image = grabImage(bar);
    const QRect dateiBox = bar->actionGeometry(datei->qAction());
    const QRect empty(dateiBox.right() + 1, 0, bar->width() - dateiBox.right() - 1, bar->height());
    EXPECT_TRUE(areaIs(image, empty, kButtonFace)) << "the bar right of its items, bottom row too";
    EXPECT_TRUE(areaIs(image, QRect(0, bar->height() - 1, bar->width(), 1), kButtonFace))
        << "no line under the bar";

    bar->setActiveAction(datei->qAction());
    QMenu *opened = datei->submenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opened));
    opened->setActiveAction(info->qAction());
    image = grabImage(bar);
    EXPECT_GT(pixelsOf(image, dateiBox, kSelection), dateiBox.width() * dateiBox.height() / 2)
        << "the open title is highlighted in the selection colour";
    EXPECT_GT(lightPixels(image, dateiBox), 10) << "with white text";

    const QImage menuImage = grabImage(opened);
    const QRect chosen = opened->actionGeometry(info->qAction());
    const QRect other = opened->actionGeometry(beenden->qAction());
    const int chosenArea = chosen.width() * chosen.height();
    EXPECT_GT(pixelsOf(menuImage, chosen, kSelection), chosenArea * 3 / 4)
        << "the chosen entry: a flat bar in the selection colour, no gradient";
    EXPECT_GT(lightPixels(menuImage, chosen), 10) << "with white text";
    EXPECT_GT(pixelsOf(menuImage, other, kButtonFace), other.width() * other.height() / 2)
        << "the other entries on the button face";
    bar->setActiveAction(nullptr);
}

TEST(Menu, SeparatorIsOneUnbrokenLineWithoutItsCaption)
{
    TForm form;
    form.setClientWidth(300);
    form.setClientHeight(100);
    auto *menu = new TMainMenu(&form);
    auto *datei = new TMenuItem(menu);
    datei->setCaption(QStringLiteral("&Datei"));
    auto *drucken = new TMenuItem(datei);
    drucken->setCaption(QStringLiteral("&Drucken…"));
    auto *separator = new TMenuItem(datei);
    separator->setCaption(QStringLiteral("-"));
    auto *beenden = new TMenuItem(datei);
    beenden->setCaption(QStringLiteral("&Beenden"));
    form.setMenu(menu);
    showAndWait(&form);
    EXPECT_EQ(separator->Caption(), QStringLiteral("-")) << "the item keeps its caption";
    EXPECT_TRUE(separator->qAction()->isSeparator());

    QMenu *opened = datei->submenu();
    opened->popup(form.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opened));
    const QImage image = grabImage(opened);
    opened->hide();
    const QRect box = opened->actionGeometry(separator->qAction());
    ASSERT_FALSE(box.isEmpty());

    // Each column of the separator's box as the colours from its top to its bottom row;
    // the columns of a line are all alike, a glyph's differ from them.
    const auto columnAt = [&](int x) {
        QList<QRgb> colours;
        for (int y = box.top(); y <= box.bottom(); ++y)
            colours.append(image.pixel(x, y) & 0xFFFFFF);
        return colours;
    };
    const QList<QRgb> face = columnAt(box.left());
    const QList<QRgb> middle = columnAt(box.center().x());
    ASSERT_NE(middle, face) << "no line in the middle of the separator";
    int first = -1;
    int last = -1;
    for (int x = box.left(); x <= box.right(); ++x) {
        if (columnAt(x) == face)
            continue;
        if (first < 0)
            first = x;
        last = x;
    }
    QList<int> apart;
    for (int x = first; x <= last; ++x) {
        if (columnAt(x) != middle)
            apart.append(x - box.left());
    }
    EXPECT_EQ(apart, QList<int>()) << "columns of the separator from " << first - box.left()
                                   << " to " << last - box.left() << " unlike its line";
    EXPECT_LE(first - box.left(), 8) << "the line starts at the menu's left margin";
}

TEST(Menu, RadioItemsAreCheckedByCodeOnly)
{
    TMainMenu menu;
    auto *sprache = new TMenuItem(&menu);
    QList<TMenuItem *> languages;
    for (int tag : {1031, 1033, 1036}) {
        auto *item = new TMenuItem(sprache); // created by code, without a name
        item->setTag(tag);
        item->setRadioItem(true);
        item->setGroupIndex(1);
        languages.append(item);
    }
    auto *other = new TMenuItem(sprache);
    other->setRadioItem(true);
    other->setGroupIndex(2);
    other->setChecked(true);
    int clicks = 0;
    QObject *clickSender = nullptr;
    QObject::connect(languages[1], &TMenuItem::OnClick, [&](QObject *sender) {
        ++clicks;
        clickSender = sender;
    });
    languages[0]->setChecked(true);
    languages[1]->setChecked(true);
    EXPECT_FALSE(languages[0]->Checked()) << "one radio item per group";
    EXPECT_TRUE(languages[1]->Checked());
    EXPECT_TRUE(other->Checked()) << "another group is untouched";
    languages[2]->qAction()->trigger();
    EXPECT_FALSE(languages[2]->Checked()) << "a click does not check";
    EXPECT_FALSE(languages[2]->qAction()->isChecked());
    languages[1]->qAction()->trigger();
    EXPECT_TRUE(languages[1]->Checked()) << "a click does not clear either";
    EXPECT_TRUE(languages[1]->qAction()->isChecked());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickSender, languages[1]);
    EXPECT_EQ(sprache->count(), 4);
}

namespace {

// What a menu is told to draw for an item: a radio bullet (exclusive), a check box
// (non-exclusive) or nothing.
class MenuOptionProbe : public QMenu
{
public:
    QStyleOptionMenuItem::CheckType checkType(QAction *action)
    {
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        return option.checkType;
    }
};

} // namespace

TEST(Menu, RadioItemsShowRadioBulletsOtherTicksCheckBoxes)
{
    TMainMenu menu;
    auto *sprache = new TMenuItem(&menu);
    struct Case
    {
        const char *name;
        bool radio;
        bool checked;
        QStyleOptionMenuItem::CheckType expected;
    };
    const Case cases[] = {
        {"radio item, ticked", true, true, QStyleOptionMenuItem::Exclusive},
        {"radio item, not ticked", true, false, QStyleOptionMenuItem::Exclusive},
        {"plain item, ticked", false, true, QStyleOptionMenuItem::NonExclusive},
        {"plain item, not ticked", false, false, QStyleOptionMenuItem::NotCheckable},
    };
    MenuOptionProbe probe;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *item = new TMenuItem(sprache);
        item->setCaption(QString::fromLatin1(c.name));
        item->setGroupIndex(1);
        item->setRadioItem(c.radio);
        item->setChecked(c.checked);
        EXPECT_EQ(probe.checkType(item->qAction()), c.expected);
    }
    // Turning an item back into a plain one gives it a check box again.
    TMenuItem *first = sprache->items().first();
    first->setRadioItem(false);
    EXPECT_EQ(probe.checkType(first->qAction()), QStyleOptionMenuItem::NonExclusive);
}

TEST(Registry, EveryControlClassIsCreatedAttachedToItsEnclosingComponent)
{
    ComponentRegistry registry;
    registerControlClasses(registry);
    TForm form;
    struct Case
    {
        const char *className;
        const char *enclosingName;  // "form", "panel", "menu", "item", "actions"
        const char *expectedParent; // "client", "panel", "menu", "item", "actions", "form"
    };
    auto *panel = qobject_cast<TQmBorderPanel *>(registry.create("TQmBorderPanel", &form));
    ASSERT_NE(panel, nullptr);
    auto *menu = qobject_cast<TMainMenu *>(registry.create("TMainMenu", &form));
    ASSERT_NE(menu, nullptr);
    auto *item = qobject_cast<TMenuItem *>(registry.create("TMenuItem", menu));
    ASSERT_NE(item, nullptr);
    auto *actions = qobject_cast<TActionList *>(registry.create("TActionList", &form));
    ASSERT_NE(actions, nullptr);
    const std::map<std::string, QObject *> objects = {
        {"form", &form}, {"client", form.clientArea()}, {"panel", panel}, {"menu", menu},
        {"item", item},  {"actions", actions}};
    const Case cases[] = {
        {"TQmBorderPanel", "form", "client"},   {"TQmBorderPanel", "panel", "panel"},
        {"TLabel", "panel", "panel"},           {"TLabel", "form", "client"},
        {"TImage", "panel", "panel"},           {"TBevel", "panel", "panel"},
        {"TStatusBar", "form", "client"},       {"TFlatComboBox", "panel", "panel"},
        {"TFlatSpeedButton", "panel", "panel"}, {"TFlatButton", "panel", "panel"},
        {"TMenuItem", "menu", "menu"},          {"TMenuItem", "item", "item"},
        {"TAction", "actions", "actions"},      {"TImageList", "form", "form"},
        {"TMainMenu", "form", "form"},          {"TActionList", "form", "form"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.className) + " in " + c.enclosingName);
        QObject *created =
            registry.create(QString::fromLatin1(c.className), objects.at(c.enclosingName));
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(QString::fromLatin1(created->metaObject()->className()),
                  QString::fromLatin1(c.className));
        EXPECT_EQ(created->parent(), objects.at(c.expectedParent));
    }
    EXPECT_EQ(item->items().size(), 1) << "the item created under the item joined it";
    EXPECT_EQ(registry.create("TMenuItem", panel), nullptr) << "a menu item needs a menu";
    EXPECT_EQ(registry.create("TAction", &form), nullptr) << "an action needs an action list";
    EXPECT_EQ(registry.create("TUnknown", &form), nullptr);
    auto *label = qobject_cast<TLabel *>(registry.create("TLabel", panel));
    EXPECT_TRUE(label->isLoading()) << "built from a description: loading until loaded()";
}
