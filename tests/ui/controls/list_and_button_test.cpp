// The flat drop-down list (events, look) and the flat buttons (state colours, glyph
// placement, accelerators, modal results).

#include "ui/pixel_support.h"

#include "support/qt_printers.h"

#include "ui/controls/tflat_buttons.h"
#include "ui/controls/tflat_combo_box.h"
#include "ui/controls/tform.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

#include <functional>

namespace {

const QColor kArrowFace(0xD9, 0xD6, 0xC5);
const QColor kHover(0xEB, 0xEA, 0xE1);
const QColor kHighlight(0x0A, 0x24, 0x6A);

// A window with two lists; the first holds three entries.
struct ListWindow
{
    ListWindow()
    {
        form.setClientWidth(200);
        form.setClientHeight(100);
        first = new TFlatComboBox(form.clientArea());
        first->setBounds(49, 30, 50, 21);
        first->setTabOrderIndex(0);
        first->setItems({QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200")});
        second = new TFlatComboBox(form.clientArea());
        second->setBounds(49, 78, 50, 21);
        second->setTabOrderIndex(1);
        form.loaded();
        QObject::connect(first, &TFlatComboBox::OnChange, [this](QObject *sender) {
            EXPECT_EQ(sender, first);
            changes.append(first->Text());
        });
        QObject::connect(first, &TFlatComboBox::OnEnter, [this] { ++firstEntered; });
        QObject::connect(second, &TFlatComboBox::OnEnter, [this] { ++secondEntered; });
    }

    TForm form;
    TFlatComboBox *first = nullptr;
    TFlatComboBox *second = nullptr;
    QStringList changes; // the text shown when each OnChange came
    int firstEntered = 0;
    int secondEntered = 0;
};

QByteArray bitmapBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace

TEST(FlatComboBox, OnChangeOncePerUserStepAndNeverForCode)
{
    ListWindow w;
    showAndWait(&w.form);
    w.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form));
    w.first->setItemIndex(0);
    EXPECT_TRUE(w.changes.isEmpty()) << "choosing from code raises nothing";
    w.first->setFocus(Qt::TabFocusReason);
    struct Step
    {
        const char *name;
        Qt::Key key;
        QStringList changes;
    };
    const Step steps[] = {
        {"Down to 150", Qt::Key_Down, {QStringLiteral("150")}},
        {"Down to 200", Qt::Key_Down, {QStringLiteral("200")}},
        {"Down at the last entry changes nothing", Qt::Key_Down, {}},
        {"Up to 150", Qt::Key_Up, {QStringLiteral("150")}},
        {"Home to 100", Qt::Key_Home, {QStringLiteral("100")}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        w.changes.clear();
        QTest::keyClick(w.first, step.key);
        EXPECT_EQ(w.changes, step.changes);
    }
    w.changes.clear();
    w.first->setItemIndex(2);
    w.first->setItems({QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_TRUE(w.changes.isEmpty());
    EXPECT_EQ(w.first->ItemIndex(), -1) << "new entries leave nothing chosen";
    EXPECT_EQ(w.first->Text(), QString()) << "no entry chosen, no text";
}

TEST(FlatComboBox, ChoosingFromTheOpenListReportsOnlyRealChanges)
{
    ListWindow w;
    showAndWait(&w.form);
    w.first->setItemIndex(1);
    const auto chooseWithMouse = [&](int row) {
        w.first->showPopup();
        QAbstractItemView *view = w.first->view();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        const QRect item = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); })) << "the list stays open";
    };
    chooseWithMouse(1);
    EXPECT_TRUE(w.changes.isEmpty()) << "re-choosing the chosen entry is no change";
    chooseWithMouse(2);
    EXPECT_EQ(w.changes, QStringList{QStringLiteral("200")});
    EXPECT_FALSE(w.first->isPopupOpen());
}

TEST(FlatComboBox, OnEnterWhenFocusArrivesFromAnotherControlOrFirstActivation)
{
    ListWindow w;
    showAndWait(&w.form);
    w.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form));
    EXPECT_TRUE(w.first->hasFocus()) << "the first list in tab order takes the first focus";
    EXPECT_EQ(w.firstEntered, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(w.second->hasFocus());
    EXPECT_EQ(w.secondEntered, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(w.first->hasFocus()) << "Tab from the last list goes back to the first";
    EXPECT_EQ(w.firstEntered, 2);

    // Another window takes the activation and gives it back: the focus returns, but the
    // list is not entered again.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form));
    EXPECT_TRUE(w.first->hasFocus());
    EXPECT_EQ(w.firstEntered, 2);
    EXPECT_EQ(w.secondEntered, 1);
}

TEST(FlatComboBox, PaintsTheFlatLook)
{
    ListWindow w;
    w.first->setItemIndex(0);
    showAndWait(&w.form);
    const auto shot = [&] { return grabImage(w.first); };
    QImage image = shot();
    // Frame, field, arrow button (x 39..49 of 50), triangle pointing down.
    EXPECT_TRUE(areaIs(image, QRect(0, 0, 50, 1), Qt::black)) << "top frame";
    EXPECT_TRUE(areaIs(image, QRect(0, 20, 50, 1), Qt::black)) << "bottom frame";
    EXPECT_TRUE(areaIs(image, QRect(0, 0, 1, 21), Qt::black)) << "left frame";
    EXPECT_TRUE(areaIs(image, QRect(49, 0, 1, 21), Qt::black)) << "right frame";
    EXPECT_TRUE(areaIs(image, QRect(39, 0, 1, 21), Qt::black)) << "arrow button frame";
    EXPECT_TRUE(areaIs(image, QRect(40, 1, 9, 3), kArrowFace)) << "arrow face";
    EXPECT_TRUE(areaIs(image, QRect(42, 9, 5, 1), Qt::black)) << "triangle base row";
    EXPECT_TRUE(areaIs(image, QRect(44, 11, 1, 1), Qt::black)) << "triangle tip below";
    EXPECT_TRUE(pixelIs(image, 42, 11, kArrowFace)) << "beside the tip";
    EXPECT_TRUE(areaIs(image, QRect(1, 1, 38, 2), Qt::white)) << "field";
    EXPECT_TRUE(inkBounds(image, Qt::white, QRect(3, 3, 34, 15)).isValid()) << "entry text";

    w.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form));
    w.first->setFocus(Qt::TabFocusReason);
    image = shot();
    EXPECT_TRUE(pixelIs(image, 4, 4, kHighlight)) << "focused and closed: selection colours";
    EXPECT_TRUE(areaIs(image, QRect(1, 1, 38, 2), Qt::white)) << "field outside the selection";
}

namespace {

QStringList numberedEntries(int count)
{
    QStringList entries;
    for (int i = 1; i <= count; ++i)
        entries.append(QString::number(100 + 10 * i));
    return entries;
}

// The opened list's window (frame included) in screen coordinates.
QRect popupRect(TFlatComboBox *list)
{
    const QWidget *popup = list->view()->window();
    return QRect(popup->mapToGlobal(QPoint(0, 0)), popup->size());
}

// Rows of the opened list that show whole.
int visibleEntries(TFlatComboBox *list)
{
    return list->view()->viewport()->height() / list->ItemHeight();
}

// Whether the arrow button's triangle points up: its widest row is its lowest.
bool trianglePointsUp(const QImage &field)
{
    const QRect arrowFace(40, 1, 9, 19);
    const QRect ink = inkBounds(field, kArrowFace, arrowFace);
    if (!ink.isValid())
        return false;
    const auto rowWidth = [&](int y) {
        return inkBounds(field, kArrowFace, QRect(40, y, 9, 1)).width();
    };
    return rowWidth(ink.bottom()) > rowWidth(ink.top());
}

} // namespace

TEST(FlatComboBox, OpensBelowTheFieldAsWideAsItShowingAtMostEightEntries)
{
    struct Case
    {
        const char *name;
        int entries;
        int visible;
        bool scrollBar;
    };
    const Case cases[] = {
        {"three entries", 3, 3, false},
        {"eight entries", 8, 8, false},
        {"ten entries scroll", 10, 8, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListWindow w;
        w.first->setItems(numberedEntries(c.entries));
        w.first->setItemIndex(1);
        showAndWait(&w.form);
        w.first->showPopup();
        QWidget *popup = w.first->view()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        const QRect field(w.first->mapToGlobal(QPoint(0, 0)), w.first->size());
        const QRect opened = popupRect(w.first);
        EXPECT_EQ(opened.top(), field.bottom() + 1)
            << "the list opens on the row below the field: " << rectText(opened) << " field "
            << rectText(field);
        EXPECT_EQ(opened.left(), field.left());
        EXPECT_EQ(opened.width(), field.width()) << "as wide as the field";
        EXPECT_EQ(opened.height(), c.visible * 13 + 2) << "13-pixel entries in a one-pixel frame";
        EXPECT_EQ(visibleEntries(w.first), c.visible);
        // The view lays its entries out, and shows its scroll bar, once events run.
        const QScrollBar *bar = w.first->view()->verticalScrollBar();
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->isVisible() == c.scrollBar; }))
            << (c.scrollBar ? "no scroll bar" : "a scroll bar without need");

        const QImage image = grabImage(popup);
        EXPECT_TRUE(areaIs(image, QRect(0, 0, image.width(), 1), Qt::black)) << "frame top";
        EXPECT_TRUE(areaIs(image, QRect(0, image.height() - 1, image.width(), 1), Qt::black))
            << "frame bottom";
        EXPECT_TRUE(areaIs(image, QRect(0, 0, 1, image.height()), Qt::black)) << "frame left";
        EXPECT_TRUE(pixelIs(image, 2, 1 + 13 + 1, kHighlight)) << "the chosen entry, second row";
        EXPECT_TRUE(inkBounds(image, kHighlight, QRect(1, 14, 30, 13)).isValid())
            << "the chosen entry's text";
        EXPECT_TRUE(pixelIs(image, 30, 1 + 6, Qt::white)) << "an entry not chosen, first row";
        w.first->hidePopup();
    }
}

// The opened list scrolls with a bar wherever it was built: also when a change of font built
// it before the list's own style took over. The application's style would make it a menu,
// which scrolls by arrows at its ends and shows no scroll bar.
TEST(FlatComboBox, ScrollsWithABarWhereverItWasBuilt)
{
    QWidget host;
    QFont otherFont = host.font();
    otherFont.setPixelSize(20);
    host.setFont(otherFont);
    auto *list = new TFlatComboBox(&host);
    list->setGeometry(10, 10, 50, 21);
    list->setItems(numberedEntries(10));
    showAndWait(&host);
    list->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->view()->window()));
    EXPECT_EQ(visibleEntries(list), 8);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->view()->verticalScrollBar()->isVisible(); }))
        << "no scroll bar beside the eight entries";
    list->hidePopup();
}

// The opened list is drawn in the list's font, whether the font changed before the list
// first opened or after it had been open.
TEST(FlatComboBox, TheOpenedListTakesTheListsFont)
{
    struct Case
    {
        const char *name;
        bool openedBefore;
    };
    const Case cases[] = {{"changed before the first opening", false},
                          {"changed after an opening", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListWindow w;
        showAndWait(&w.form);
        if (c.openedBefore) {
            w.first->showPopup();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w.first->view()->window()));
            w.first->hidePopup();
        }
        w.first->Font()->setHeight(-17);
        w.first->Font()->setStyle(Vcl::TFontStyles(Vcl::fsBold));
        w.first->showPopup();
        QWidget *popup = w.first->view()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        EXPECT_EQ(w.first->font().pixelSize(), 17);
        EXPECT_EQ(popup->font(), w.first->font());
        EXPECT_EQ(w.first->view()->font(), w.first->font());
        w.first->hidePopup();
    }
}

// Setting up a list as start-up does (items, font, item height, style, an entry chosen by code)
// builds no opened list yet: that is made when the list first opens, and then has the list's
// scroll bar rule and shows the chosen entry as chosen.
TEST(FlatComboBox, BuildsItsOpenedListWhenItFirstOpens)
{
    ListWindow w;
    w.first->Font()->setHeight(-17);
    w.first->setItemHeight(20);
    w.first->QWidget::setStyle(w.first->style());
    w.second->setItems({QStringLiteral("10"), QStringLiteral("20")});
    w.second->setItemIndex(1);
    w.first->setItemIndex(0);
    w.first->setItemIndex(2);
    showAndWait(&w.form);
    for (const TFlatComboBox *list : {w.first, w.second})
        EXPECT_TRUE(list->findChildren<QAbstractItemView *>().isEmpty())
            << list->Text().toStdString() << ": the opened list was built before the list opened";
    EXPECT_EQ(w.first->ItemIndex(), 2);
    EXPECT_EQ(w.first->Text(), QStringLiteral("200"));

    w.first->showPopup();
    ASSERT_EQ(w.first->findChildren<QAbstractItemView *>().size(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.first->view()->window()));
    EXPECT_EQ(w.first->view()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(w.first->view()->currentIndex().row(), 2) << "the opened list's chosen entry";
    EXPECT_EQ(w.first->currentIndex(), 2);
    w.first->hidePopup();
    EXPECT_EQ(w.first->Text(), QStringLiteral("200"));
}

// A screen reader asks QComboBox itself for a list's entry: one that starts listening while
// the lists have not opened yet hears the entry code chose.
TEST(FlatComboBox, AScreenReaderThatStartsListeningHearsTheChosenEntry)
{
    ListWindow w;
    w.first->setItemIndex(1);
    showAndWait(&w.form);
    const auto stopListening = qScopeGuard([] { QAccessible::setActive(false); });
    QAccessible::setActive(true);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(w.first);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Value), QStringLiteral("150"));
    EXPECT_EQ(w.first->ItemIndex(), 1);
}

// The wheel steps through the list that has the focus; turned over another list it changes
// nothing, so that no value (and no result) changes where the user is not looking.
TEST(FlatComboBox, TheWheelTurnsOnlyTheListWithTheFocus)
{
    ListWindow w;
    w.second->setItems({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")});
    w.first->setItemIndex(0);
    w.second->setItemIndex(0);
    QStringList secondChanges;
    QObject::connect(w.second, &TFlatComboBox::OnChange,
                     [&] { secondChanges.append(w.second->Text()); });
    showAndWait(&w.form);
    w.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form));
    w.first->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(w.first->hasFocus());
    const auto turnDown = [](TFlatComboBox *list) {
        const QPointF inside(10, 10);
        QWheelEvent wheel(inside, list->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    };

    turnDown(w.second);
    EXPECT_EQ(w.second->Text(), QStringLiteral("10")) << "the list without the focus turned";
    EXPECT_EQ(secondChanges, QStringList());

    turnDown(w.first);
    EXPECT_EQ(w.first->Text(), QStringLiteral("150")) << "the list with the focus keeps turning";
    EXPECT_EQ(w.changes, QStringList{QStringLiteral("150")});
}

TEST(FlatComboBox, OpensAboveTheFieldWhenTheScreenHasNoRoomBelow)
{
    ListWindow w;
    w.first->setItems(numberedEntries(10));
    showAndWait(&w.form);
    const QRect screen = w.form.screen()->availableGeometry();
    // The field's bottom 40 pixels above the screen's bottom: the 106-pixel list cannot fit.
    // The window is moved by the distance, whatever frame the platform gives it.
    const int fieldBottom = screen.bottom() - 40;
    const auto shownFieldBottom = [&] { return w.first->mapToGlobal(QPoint(0, 20)).y(); };
    w.form.move(w.form.pos() + QPoint(0, fieldBottom - shownFieldBottom()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownFieldBottom() == fieldBottom; }))
        << "the field's bottom at y " << shownFieldBottom() << ", not " << fieldBottom;
    w.first->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.first->view()->window()));
    const QRect field(w.first->mapToGlobal(QPoint(0, 0)), w.first->size());
    const QRect opened = popupRect(w.first);
    EXPECT_EQ(opened.bottom(), field.top() - 1) << rectText(opened) << " field " << rectText(field);
    EXPECT_EQ(opened.height(), 8 * 13 + 2);
    EXPECT_EQ(opened.left(), field.left());
    w.first->hidePopup();
}

TEST(FlatComboBox, TrianglePointsUpWhileTheListIsOpenHoweverItCloses)
{
    struct Case
    {
        const char *name;
        std::function<void(TFlatComboBox *)> close;
    };
    const Case cases[] = {
        {"closed from code", [](TFlatComboBox *list) { list->hidePopup(); }},
        {"closed with Escape",
         [](TFlatComboBox *list) { QTest::keyClick(list->view(), Qt::Key_Escape); }},
        {"an entry chosen with Return",
         [](TFlatComboBox *list) { QTest::keyClick(list->view(), Qt::Key_Return); }},
        {"the popup closed by the platform (a click elsewhere)",
         [](TFlatComboBox *list) { list->view()->window()->hide(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListWindow w;
        showAndWait(&w.form);
        ASSERT_FALSE(trianglePointsUp(grabImage(w.first))) << "closed: the triangle points down";
        w.first->showPopup();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.first->view()->window()));
        EXPECT_TRUE(trianglePointsUp(grabImage(w.first))) << "open: the triangle points up";
        c.close(w.first);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.first->view()->window()->isVisible(); }))
            << "the list stays open";
        EXPECT_FALSE(trianglePointsUp(grabImage(w.first))) << "closed again: pointing down";
    }
}

TEST(FlatSpeedButton, FaceFollowsHoverAndPressAndContentMovesWhilePressed)
{
    TForm form;
    form.setClientWidth(200);
    form.setClientHeight(150);
    auto *button = new TFlatSpeedButton(form.clientArea());
    button->setBounds(32, 20, 90, 65);
    button->setCaption(QStringLiteral("&Beenden"));
    button->setColor(Colors::clWhite);
    button->setColorFocused(TColor(14805739));
    button->setColorDown(TColor(12965593));
    button->setColorBorder(Colors::clBlack);
    button->setColorHighLight(Colors::clBlack);
    button->setColorShadow(Colors::clBlack);
    // Glyph: 8 x 6 red with a green bottom-left pixel, which is transparent.
    QImage glyph(8, 6, QImage::Format_RGB32);
    glyph.fill(QColor(255, 0, 0));
    glyph.setPixel(0, 5, qRgb(0, 255, 0));
    button->Glyph()->setData(bitmapBytes(glyph));
    form.loaded();
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    showAndWait(&form);

    const QSize text = [&] {
        const QRect c = button->captionRect();
        return c.size();
    }();
    const int total = 6 + 4 + text.height();
    const QRect expectedGlyph((90 - 8 + 1) / 2, (65 - total + 1) / 2, 8, 6);
    EXPECT_EQ(button->glyphRect(), expectedGlyph) << rectText(button->glyphRect());
    EXPECT_EQ(button->captionRect().top(), expectedGlyph.bottom() + 1 + 4)
        << "4 pixels between glyph and caption";

    const QColor red(255, 0, 0);
    struct State
    {
        const char *name;
        QColor face;
        QPoint offset;
    };
    const auto check = [&](const State &state) {
        SCOPED_TRACE(state.name);
        const QImage image = grabImage(button);
        EXPECT_TRUE(areaIs(image, QRect(0, 0, 90, 1), Qt::black)) << "frame";
        EXPECT_TRUE(areaIs(image, QRect(89, 0, 1, 65), Qt::black)) << "frame";
        EXPECT_TRUE(pixelIs(image, 3, 3, state.face)) << "face";
        const QRect redInk = inkBounds(image, state.face, QRect(1, 1, 88, 30));
        EXPECT_EQ(redInk.size(), QSize(8, 6)) << rectText(redInk);
        EXPECT_EQ(redInk.topLeft(), expectedGlyph.topLeft() + state.offset) << rectText(redInk);
        EXPECT_TRUE(pixelIs(image, expectedGlyph.left() + state.offset.x(),
                            expectedGlyph.bottom() + state.offset.y(), state.face))
            << "the glyph's bottom-left colour is transparent";
    };
    check({"at rest", Qt::white, {0, 0}});
    QTest::mouseMove(button, QPoint(10, 10));
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->isHovered(); })) << "not under the mouse";
    check({"under the mouse", kHover, {0, 0}});
    QSignalSpy clicks(button, &TFlatButtonBase::OnClick);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    check({"pressed", kArrowFace, {1, 1}});
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).value<QObject *>(), button);
}

TEST(FlatSpeedButton, PressedAndDraggedOffShowsItsNormalFaceAndReleasingOutsideDoesNothing)
{
    TForm form;
    form.setClientWidth(200);
    form.setClientHeight(150);
    auto *button = new TFlatSpeedButton(form.clientArea());
    button->setBounds(32, 20, 90, 65);
    button->setColor(Colors::clWhite);
    button->setColorFocused(TColor(14805739));
    button->setColorDown(TColor(12965593));
    form.loaded();
    showAndWait(&form);
    QSignalSpy clicks(button, &TFlatButtonBase::OnClick);
    // The pointer is grabbed while the button is held: only moves arrive, no leave.
    const auto moveHeld = [&](QPoint to) {
        QMouseEvent move(QEvent::MouseMove, to, button->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
    };
    QTest::mouseMove(button, QPoint(10, 10));
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->isHovered(); })) << "not under the mouse";
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    struct Step
    {
        const char *name;
        QPoint to;
        QColor face;
    };
    const Step steps[] = {
        {"dragged off to the right", {120, 10}, Qt::white},
        {"dragged off below", {10, 90}, Qt::white},
        {"back on the button", {20, 20}, kArrowFace},
        {"off again", {-5, 30}, Qt::white},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        moveHeld(step.to);
        EXPECT_TRUE(pixelIs(grabImage(button), 3, 3, step.face));
    }
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, 30));
    EXPECT_EQ(clicks.count(), 0) << "released outside: no click";
    EXPECT_TRUE(pixelIs(grabImage(button), 3, 3, Qt::white)) << "released outside: normal face";
}

TEST(FlatSpeedButton, AltAcceleratorClicksWithoutTakingFocus)
{
    TForm form;
    form.setClientWidth(200);
    form.setClientHeight(150);
    auto *list = new TFlatComboBox(form.clientArea());
    list->setBounds(10, 10, 50, 21);
    auto *info = new TFlatSpeedButton(form.clientArea());
    info->setCaption(QStringLiteral("In&fo"));
    info->setBounds(32, 40, 90, 65);
    auto *exit = new TFlatSpeedButton(form.clientArea());
    exit->setCaption(QStringLiteral("&Beenden"));
    exit->setBounds(32, 110, 90, 30);
    form.loaded();
    showAndWait(&form);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(list->hasFocus());
    QSignalSpy infoClicks(info, &TFlatButtonBase::OnClick);
    QSignalSpy exitClicks(exit, &TFlatButtonBase::OnClick);
    QTest::keyClick(&form, Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return exitClicks.count() == 1; }))
        << exitClicks.count() << " clicks of Beenden";
    QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return infoClicks.count() == 1; }))
        << infoClicks.count() << " clicks of Info";
    EXPECT_EQ(exitClicks.count(), 1);
    EXPECT_TRUE(list->hasFocus()) << "the buttons never take the focus";
}

TEST(FlatButton, ClickSetsTheWindowsModalResultAndEndsShowModal)
{
    TForm dialog;
    dialog.setBorderStyle(Vcl::bsNone);
    dialog.setClientWidth(416);
    dialog.setClientHeight(432);
    auto *ok = new TFlatButton(dialog.clientArea());
    ok->setBounds(136, 395, 80, 25);
    ok->setCaption(QStringLiteral("OK"));
    ok->setModalResult(1);
    EXPECT_EQ(ok->focusPolicy(), Qt::StrongFocus);
    int closes = 0;
    int shows = 0;
    QObject::connect(&dialog, &TForm::OnClose, [&] { ++closes; });
    QObject::connect(&dialog, &TForm::OnShow, [&] { ++shows; });
    struct Case
    {
        const char *name;
        std::function<void()> finish;
        int result;
    };
    const Case cases[] = {
        {"OK button", [&] { QTest::mouseClick(ok, Qt::LeftButton); }, 1},
        {"space bar on the focused button",
         [&] {
             ok->setFocus();
             QTest::keyClick(ok, Qt::Key_Space);
         },
         1},
        {"closed another way", [&] { dialog.close(); }, Vcl::mrCancel},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        closes = 0;
        shows = 0;
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            c.finish();
        });
        EXPECT_EQ(dialog.showModal(), c.result);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(shows, 1);
        EXPECT_EQ(closes, 1) << "OnClose once per closing";
    }
}
