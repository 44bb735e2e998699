#include "ui/controls/tflat_combo_box.h"

#include "ui/controls/flat_combo_box_accessible.h"
#include "ui/foundation/active_control.h"
#include "ui/foundation/classic_style.h"
#include "ui/foundation/draw_text.h"
#include "ui/foundation/frame_grid.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace {

// Qt 6.8 selects the new current entry in the opened list whenever the current index changes,
// and builds that list for it; Qt 6.4 leaves the list alone until it opens (the releases
// between them are not built with here). Where choosing builds the list, the lists hold the
// choices made while the window is read, so that start-up builds none of them.
constexpr bool kChoosingBuildsOpenedList = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// Entries of the opened list, ItemHeight pixels high each, drawn as the classic desktop
// draws them: the text in the list's font, the chosen entry in the selection colours.
class ClassicItemDelegate : public QStyledItemDelegate
{
public:
    ClassicItemDelegate(const TFlatComboBox *list, const int *height, QObject *parent)
        : QStyledItemDelegate(parent), m_list(list), m_height(height)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), *m_height};
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->fillRect(option.rect,
                          selected ? Colors::clHighlight.toQColor() : Colors::clWindow.toQColor());
        painter->setFont(m_list->Font()->toQFont());
        painter->setPen(selected ? Colors::clHighlightText.toQColor()
                                 : m_list->Font()->textColor());
        TextDraw::draw(*painter, TRect::fromQRect(option.rect).inset(2, 0, 2, 0),
                       index.data(Qt::DisplayRole).toString(),
                       TextDraw::SingleLine | TextDraw::VCenter | TextDraw::NoPrefix);
    }

private:
    const TFlatComboBox *m_list;
    const int *m_height;
};

} // namespace

TFlatComboBox::TFlatComboBox(QWidget *parent)
    : QComboBox(parent), TControlSettings(this, FirstFont::ByControl)
{
    QWidget::setStyle(classicStyle());
    // Set here, where changeEvent below sees it: QComboBox would build the opened list's
    // window for it.
    applyFirstFont();
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    setColor(Colors::clWindow);
    setMaxVisibleItems(8);
    // Filled lists choose nothing by themselves: without a placeholder QComboBox chooses the
    // first entry of a list that was empty, and with it builds the opened list on Qt 6.8. The
    // placeholder itself never shows: paintEvent draws the field.
    setPlaceholderText(QStringLiteral(" "));
    // The opened list takes over the list's palette: its frame is drawn in the window-text
    // colour (black), its area in the window colour.
    setPalette(classicPalette(palette()));
    resize(145, 21);
    connect(this, &QComboBox::activated, this, &TFlatComboBox::userActivated);
    installFlatComboBoxAccessibility(this);
}

void TFlatComboBox::preparePopup()
{
    if (m_popupPrepared)
        return;
    m_popupPrepared = true;
    // The opened list shows QComboBox's current entry as chosen.
    handOverHeldChoice();
    QAbstractItemView *list = view();
    // What QComboBox gives the opened list on a font change, given once to the new one.
    list->window()->setFont(font());
    // This list opens below its field with a scroll bar for the entries that do not fit.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemDelegate(new ClassicItemDelegate(this, &m_itemHeight, this));
    // The popup also closes without hidePopup() (a click elsewhere): follow its visibility.
    list->window()->installEventFilter(this);
}

void TFlatComboBox::changeEvent(QEvent *event)
{
    // QComboBox hands a font or style change on to the opened list's window and builds it
    // for that; a list that has not opened yet takes both when preparePopup builds it.
    if (!m_popupPrepared &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

QStringList TFlatComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void TFlatComboBox::setItems(const QStringList &items)
{
    m_heldChoice.reset();
    clear();
    addItems(items);
    m_committedIndex = -1;
    update();
}

int TFlatComboBox::ItemIndex() const
{
    return m_heldChoice ? *m_heldChoice : currentIndex();
}

QString TFlatComboBox::Text() const
{
    return m_heldChoice ? itemText(*m_heldChoice) : currentText();
}

void TFlatComboBox::setItemIndex(int index)
{
    if (index < -1 || index >= count())
        index = -1;
    m_committedIndex = index;
    if (holdsChoices()) {
        m_heldChoice = index;
        update();
        return;
    }
    m_heldChoice.reset();
    QComboBox::setCurrentIndex(index);
}

bool TFlatComboBox::holdsChoices() const
{
    // Once the opened list exists, holding saves nothing; a screen reader that listens hears
    // the chosen entry from QComboBox.
    return kChoosingBuildsOpenedList && !QAccessible::isActive() &&
           findChild<QAbstractItemView *>() == nullptr;
}

void TFlatComboBox::handOverHeldChoice()
{
    if (!m_heldChoice)
        return;
    const int index = *m_heldChoice;
    m_heldChoice.reset();
    QComboBox::setCurrentIndex(index);
}

TFlatComboBox::AccessibilityWatch::AccessibilityWatch(TFlatComboBox *list) : m_list(list)
{
    QAccessible::installActivationObserver(this);
}

TFlatComboBox::AccessibilityWatch::~AccessibilityWatch()
{
    QAccessible::removeActivationObserver(this);
}

void TFlatComboBox::AccessibilityWatch::accessibilityActiveChanged(bool active)
{
    if (active)
        m_list->handOverHeldChoice();
}

void TFlatComboBox::setItemHeight(int height)
{
    if (height == m_itemHeight || height <= 0)
        return;
    m_itemHeight = height;
    if (m_popupPrepared)
        view()->doItemsLayout();
}

void TFlatComboBox::setStyle(Vcl::TComboBoxStyle)
{
    // A flat list here is always list-only: never editable.
}

void TFlatComboBox::setColorBorder(TColor color)
{
    if (color == m_colorBorder)
        return;
    m_colorBorder = color;
    update();
}

void TFlatComboBox::setColorArrowBackground(TColor color)
{
    if (color == m_colorArrowBackground)
        return;
    m_colorArrowBackground = color;
    update();
}

void TFlatComboBox::userActivated(int index)
{
    // Qt reports a user's choice even when the same entry is chosen again.
    if (index == m_committedIndex)
        return;
    m_committedIndex = index;
    emit OnChange(this);
}

void TFlatComboBox::showPopup()
{
    preparePopup();
    setPopupOpen(true);
    QComboBox::showPopup();
    setPopupOpen(view()->window()->isVisible());
}

void TFlatComboBox::hidePopup()
{
    QComboBox::hidePopup();
    setPopupOpen(false);
}

void TFlatComboBox::setPopupOpen(bool open)
{
    if (open == m_popupOpen)
        return;
    m_popupOpen = open;
    update();
}

bool TFlatComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (m_popupPrepared && watched == view()->window()) {
        if (event->type() == QEvent::Show)
            setPopupOpen(true);
        else if (event->type() == QEvent::Hide)
            setPopupOpen(false);
    }
    return QComboBox::eventFilter(watched, event);
}

void TFlatComboBox::wheelEvent(QWheelEvent *event)
{
    // The wheel changes only the list the user works in: turned over another list it would
    // change a value, and the results, without the user seeing where.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    // QComboBox steps on from its own current entry.
    handOverHeldChoice();
    QComboBox::wheelEvent(event);
}

void TFlatComboBox::keyPressEvent(QKeyEvent *event)
{
    // QComboBox steps and searches from its own current entry.
    handOverHeldChoice();
    QComboBox::keyPressEvent(event);
}

void TFlatComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    update();
    if (enterActiveControl(this))
        emit OnEnter(this);
}

QRect TFlatComboBox::arrowRect() const
{
    return QRect(width() - kArrowWidth, 0, kArrowWidth, height());
}

void TFlatComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const QColor border = m_colorBorder.toQColor();
    // Field and outer frame.
    painter.fillRect(rect(), Color().toQColor());
    const FrameGrid grid(painter, rect());
    grid.fill(QRect(0, 0, w, 1), border);
    grid.fill(QRect(0, h - 1, w, 1), border);
    grid.fill(QRect(0, 0, 1, h), border);
    grid.fill(QRect(w - 1, 0, 1, h), border);
    // Arrow button: its own frame line on the left, the outer frame on the other sides; its
    // face is counted from the button's own edges, so that it meets the line at every scale.
    const QRect arrow = arrowRect();
    const FrameGrid button(painter, QRect(arrow.left(), 0, w - arrow.left(), h));
    button.fill(QRect(arrow.left(), 0, 1, h), border);
    const QRect arrowFace(arrow.left() + 1, 1, arrow.width() - 2, h - 2);
    button.fill(arrowFace, m_colorArrowBackground.toQColor());
    // A five-pixel triangle, three rows high, centred in the button's face.
    const int centreX = arrowFace.left() + (arrowFace.width() - 1) / 2;
    const int top = arrowFace.top() + (arrowFace.height() - 3) / 2;
    for (int row = 0; row < 3; ++row) {
        const int half = m_popupOpen ? row : 2 - row;
        painter.fillRect(QRect(centreX - half, top + row, 2 * half + 1, 1), Qt::black);
    }
    // The chosen entry.
    const QRect field(3, 3, arrow.left() - 5, h - 6);
    const bool selected = hasFocus() && !m_popupOpen;
    if (selected)
        painter.fillRect(field, Colors::clHighlight.toQColor());
    painter.setFont(Font()->toQFont());
    painter.setPen(selected ? Colors::clHighlightText.toQColor() : Font()->textColor());
    TextDraw::draw(painter, TRect::fromQRect(field).inset(1, 0, 1, 0), Text(),
                   TextDraw::SingleLine | TextDraw::VCenter | TextDraw::NoPrefix);
}
