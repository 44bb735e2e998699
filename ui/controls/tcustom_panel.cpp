#include "ui/controls/tcustom_panel.h"

#include "ui/foundation/draw_text.h"
#include "ui/foundation/font_cell.h"
#include "ui/foundation/frame_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

TCustomPanel::TCustomPanel(QWidget *parent) : QWidget(parent), TControlSettings(this)
{
    setFocusPolicy(Qt::NoFocus);
    resize(185, 41);
}

void TCustomPanel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void TCustomPanel::setAlignment(Vcl::TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void TCustomPanel::setBevelOuter(Vcl::TBevelCut bevel)
{
    if (bevel == m_bevelOuter)
        return;
    m_bevelOuter = bevel;
    realign();
    update();
}

void TCustomPanel::setBevelInner(Vcl::TBevelCut bevel)
{
    if (bevel == m_bevelInner)
        return;
    m_bevelInner = bevel;
    realign();
    update();
}

void TCustomPanel::setBevelWidth(int width)
{
    if (width == m_bevelWidth)
        return;
    m_bevelWidth = width;
    realign();
    update();
}

void TCustomPanel::AdjustClientRect(TRect &rect) const
{
    int bevels = 0;
    if (m_bevelOuter != Vcl::bvNone)
        bevels += m_bevelWidth;
    if (m_bevelInner != Vcl::bvNone)
        bevels += m_bevelWidth;
    rect = rect.inset(bevels);
}

TRect TCustomPanel::alignRect() const
{
    TRect rect{0, 0, width(), height()};
    AdjustClientRect(rect);
    return rect;
}

void TCustomPanel::loaded()
{
    endLoading();
    realign();
}

void TCustomPanel::Paint(QPainter &painter)
{
    TRect rect{0, 0, width(), height()};
    painter.fillRect(rect.toQRect(), Color().toQColor());
    const auto frame = [&](Vcl::TBevelCut bevel) {
        QColor topLeft = Colors::clBtnHighlight.toQColor();
        QColor bottomRight = Colors::clBtnShadow.toQColor();
        switch (bevel) {
        case Vcl::bvNone:
            return;
        case Vcl::bvLowered:
            std::swap(topLeft, bottomRight);
            break;
        case Vcl::bvRaised:
        case Vcl::bvSpace:
            break;
        }
        const FrameGrid grid(painter, QRect(0, 0, width(), height()));
        for (int i = 0; i < m_bevelWidth && !rect.isEmpty(); ++i) {
            grid.fill(QRect(rect.right - 1, rect.top, 1, rect.height()), bottomRight);
            grid.fill(QRect(rect.left, rect.bottom - 1, rect.width(), 1), bottomRight);
            grid.fill(QRect(rect.left, rect.top, 1, rect.height()), topLeft);
            grid.fill(QRect(rect.left, rect.top, rect.width(), 1), topLeft);
            rect = rect.inset(1);
        }
    };
    frame(m_bevelOuter);
    frame(m_bevelInner);
    const int h = fontCell(Font()->toQFont()).height();
    TRect box = rect;
    box.top = (rect.top + rect.bottom - h) / 2;
    box.bottom = box.top + h;
    drawCaption(painter, box);
}

void TCustomPanel::drawCaption(QPainter &painter, const TRect &box) const
{
    if (m_caption.isEmpty())
        return;
    // Right-to-left alignment swaps left and right; centred text stays centred.
    Vcl::TAlignment alignment = m_alignment;
    if (layoutDirection() == Qt::RightToLeft) {
        switch (alignment) {
        case Vcl::taLeftJustify:
            alignment = Vcl::taRightJustify;
            break;
        case Vcl::taRightJustify:
            alignment = Vcl::taLeftJustify;
            break;
        case Vcl::taCenter:
            break;
        }
    }
    unsigned flags = TextDraw::ExpandTabs | TextDraw::VCenter;
    switch (alignment) {
    case Vcl::taLeftJustify:
        flags |= TextDraw::Left;
        break;
    case Vcl::taRightJustify:
        flags |= TextDraw::Right;
        break;
    case Vcl::taCenter:
        flags |= TextDraw::Center;
        break;
    }
    painter.setFont(Font()->toQFont());
    painter.setPen(Font()->textColor());
    painter.setBackgroundMode(Qt::TransparentMode);
    TextDraw::draw(painter, box, m_caption, flags);
}

void TCustomPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(painter);
}

bool TCustomPanel::event(QEvent *event)
{
    handleHostEvent(event);
    return QWidget::event(event);
}

bool TCustomPanel::eventFilter(QObject *watched, QEvent *event)
{
    handleChildEvent(watched, event);
    return QWidget::eventFilter(watched, event);
}

void TCustomPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit OnClick(this);
    QWidget::mouseReleaseEvent(event);
}
