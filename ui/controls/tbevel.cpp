#include "ui/controls/tbevel.h"

#include <QPainter>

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
    const QColor first = m_style == Vcl::bsLowered ? shadow : highlight;
    const QColor second = m_style == Vcl::bsLowered ? highlight : shadow;
    const int w = width();
    const int h = height();
    // A frame drawn as top-left lines in one colour and bottom-right lines in the other,
    // on the inclusive rectangle (l, t) - (r, b).
    const auto frame = [&](int l, int t, int r, int b, const QColor &topLeft,
                           const QColor &bottomRight) {
        painter.fillRect(QRect(l, t, r - l, 1), topLeft);
        painter.fillRect(QRect(l, t, 1, b - t), topLeft);
        painter.fillRect(QRect(r, t, 1, b - t + 1), bottomRight);
        painter.fillRect(QRect(l, b, r - l, 1), bottomRight);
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
        painter.fillRect(QRect(0, 0, w, 1), first);
        painter.fillRect(QRect(0, 1, w, 1), second);
        break;
    case Vcl::bsBottomLine:
        painter.fillRect(QRect(0, h - 2, w, 1), first);
        painter.fillRect(QRect(0, h - 1, w, 1), second);
        break;
    case Vcl::bsLeftLine:
        painter.fillRect(QRect(0, 0, 1, h), first);
        painter.fillRect(QRect(1, 0, 1, h), second);
        break;
    case Vcl::bsRightLine:
        painter.fillRect(QRect(w - 2, 0, 1, h), first);
        painter.fillRect(QRect(w - 1, 0, 1, h), second);
        break;
    case Vcl::bsSpacer:
        break;
    }
}
