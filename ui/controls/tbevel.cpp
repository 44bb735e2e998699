#include "ui/controls/tbevel.h"

#include "ui/foundation/frame_grid.h"

#include <QPainter>

#include <utility>

TBevel::TBevel(QWidget *parent) : QWidget(parent), TControlSettings(this)
{
    setFocusPolicy(Qt::NoFocus);
    resize(50, 50);
}

void TBevel::setShape(Vcl::TBevelShape shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    update();
}

void TBevel::setStyle(Vcl::TBevelStyle style)
{
    if (style == m_style)
        return;
    m_style = style;
    update();
}

void TBevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor shadow = Colors::clBtnShadow.toQColor();
    const QColor highlight = Colors::clBtnHighlight.toQColor();
    QColor first = highlight;
    QColor second = shadow;
    switch (m_style) {
    case Vcl::bsLowered:
        std::swap(first, second);
        break;
    case Vcl::bsRaised:
        break;
    }
    const int w = width();
    const int h = height();
    // A frame drawn as top-left lines in one colour and bottom-right lines in the other,
    // on the inclusive rectangle (l, t) - (r, b).
    const FrameGrid grid(painter, rect());
    const auto frame = [&](int l, int t, int r, int b, const QColor &topLeft,
                           const QColor &bottomRight) {
        grid.fill(QRect(l, t, r - l, 1), topLeft);
        grid.fill(QRect(l, t, 1, b - t), topLeft);
        grid.fill(QRect(r, t, 1, b - t + 1), bottomRight);
        grid.fill(QRect(l, b, r - l, 1), bottomRight);
    };
    switch (m_shape) {
    case Vcl::bsBox:
        frame(0, 0, w - 1, h - 1, first, second);
        break;
    case Vcl::bsFrame:
        frame(1, 1, w - 1, h - 1, second, second);
        frame(0, 0, w - 2, h - 2, first, first);
        break;
    case Vcl::bsTopLine:
        grid.fill(QRect(0, 0, w, 1), first);
        grid.fill(QRect(0, 1, w, 1), second);
        break;
    case Vcl::bsBottomLine:
        grid.fill(QRect(0, h - 2, w, 1), first);
        grid.fill(QRect(0, h - 1, w, 1), second);
        break;
    case Vcl::bsLeftLine:
        grid.fill(QRect(0, 0, 1, h), first);
        grid.fill(QRect(1, 0, 1, h), second);
        break;
    case Vcl::bsRightLine:
        grid.fill(QRect(w - 2, 0, 1, h), first);
        grid.fill(QRect(w - 1, 0, 1, h), second);
        break;
    case Vcl::bsSpacer:
        break;
    }
}
