#include "ui/controls/qm_border_panel.h"

#include "ui/foundation/font_cell.h"
#include "ui/foundation/frame_grid.h"

#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

// A horizontal or vertical line from p toward q, covering p but not q (in either
// direction).
void drawLine(const FrameGrid &grid, QPoint p, QPoint q, const QColor &color)
{
    if (p.y() == q.y() && p.x() != q.x()) {
        const int from = p.x() < q.x() ? p.x() : q.x() + 1;
        grid.fill(QRect(from, p.y(), std::abs(q.x() - p.x()), 1), color);
    } else if (p.x() == q.x() && p.y() != q.y()) {
        const int from = p.y() < q.y() ? p.y() : q.y() + 1;
        grid.fill(QRect(p.x(), from, 1, std::abs(q.y() - p.y())), color);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------
// TBorderWidths

TBorderWidths::TBorderWidths(QObject *parent) : QObject(parent) {}

int TBorderWidths::width(int index) const
{
    return index >= 0 && index < 4 ? m_widths[index] : 0;
}

void TBorderWidths::setWidth(int index, int value)
{
    if (index < 0 || index >= 4 || m_widths[index] == value)
        return;
    m_widths[index] = value;
    m_unique = -1;
    emit OnChange(this);
}

void TBorderWidths::setUnique(int value)
{
    if (value == m_unique)
        return;
    m_unique = value < -1 ? -1 : value;
    emit OnChange(this);
}

bool TBorderWidths::Reset()
{
    try {
        setUnique(-1);
        std::fill(std::begin(m_widths), std::end(m_widths), 0);
        emit OnChange(this);
        return true;
    } catch (...) {
        return false;
    }
}

// ---------------------------------------------------------------------------------------
// TBevelAdjustment

TBevelAdjustment::TBevelAdjustment(QObject *parent) : QObject(parent) {}

template <typename T> void TBevelAdjustment::store(T &field, T value)
{
    if (field == value)
        return;
    field = value;
    emit OnChange(this);
}

void TBevelAdjustment::setDrawArea(Vcl::TBevelAreas area)
{
    store(m_drawArea, area);
}

void TBevelAdjustment::setColorArea(TColor color)
{
    store(m_colorArea, color);
}

void TBevelAdjustment::setColorTop(TColor color)
{
    store(m_colorTop, color);
}

void TBevelAdjustment::setColorBottom(TColor color)
{
    store(m_colorBottom, color);
}

void TBevelAdjustment::setDrawInnerBevelSides(Vcl::TBevelSides sides)
{
    store(m_innerSides, sides);
}

void TBevelAdjustment::setDrawOuterBevelSides(Vcl::TBevelSides sides)
{
    store(m_outerSides, sides);
}

bool TBevelAdjustment::Reset()
{
    m_drawArea = Vcl::baBasic;
    m_colorArea = Colors::clBtnFace;
    m_colorTop = Colors::clBtnHighlight;
    m_colorBottom = Colors::clBtnShadow;
    m_innerSides = kAllSides;
    m_outerSides = kAllSides;
    try {
        emit OnChange(this);
        return true;
    } catch (...) {
        return false;
    }
}

// ---------------------------------------------------------------------------------------
// TQmBorderPanel

TQmBorderPanel::TQmBorderPanel(QWidget *parent) : TCustomPanel(parent)
{
    m_borderWidths = new TBorderWidths(this);
    connect(m_borderWidths, &TBorderWidths::OnChange, this, &TQmBorderPanel::settingsChanged);
    m_borderWidths->Reset();
    m_bevelAdjustment = new TBevelAdjustment(this);
    connect(m_bevelAdjustment, &TBevelAdjustment::OnChange, this, &TQmBorderPanel::settingsChanged);
    m_bevelAdjustment->Reset();
}

void TQmBorderPanel::settingsChanged()
{
    realign();
    if (isVisible())
        repaint();
    update();
}

void TQmBorderPanel::setParentColor(bool fromParent)
{
    if (fromParent == ParentColor())
        return;
    if (fromParent) {
        if (TAlignHost *parentHost = host()) {
            const TColor color = parentHost->hostColor();
            storeColor(color);
            m_bevelAdjustment->setColorArea(color);
        }
    }
    storeParentColor(fromParent);
    update();
}

TRect TQmBorderPanel::borderRect() const
{
    const int w = width();
    const int h = height();
    const int unique = m_borderWidths->Unique();
    if (unique >= 0)
        return {unique, unique, clampToInt(qint64(w) - unique), clampToInt(qint64(h) - unique)};
    return {m_borderWidths->Left(), m_borderWidths->Top(),
            clampToInt(qint64(w) - m_borderWidths->Right()),
            clampToInt(qint64(h) - m_borderWidths->Bottom())};
}

void TQmBorderPanel::AdjustClientRect(TRect &rect) const
{
    // The base's own computation is replaced: the border rectangle, then the bevels on
    // every side regardless of the side sets and the drawing area.
    const TRect border = borderRect();
    qint64 bevels = 0;
    if (BevelOuter() != Vcl::bvNone)
        bevels += BevelWidth();
    if (BevelInner() != Vcl::bvNone)
        bevels += BevelWidth();
    rect = {clampToInt(border.left + bevels), clampToInt(border.top + bevels),
            clampToInt(border.right - bevels), clampToInt(border.bottom - bevels)};
}

TQmBorderPanel::BevelColorPair TQmBorderPanel::BevelColors(Vcl::TBevelCut bevel) const
{
    const TColor top = m_bevelAdjustment->ColorTop();
    const TColor bottom = m_bevelAdjustment->ColorBottom();
    switch (bevel) {
    case Vcl::bvLowered:
        return {bottom, top};
    case Vcl::bvNone: // drawn by no one; its colours are those of a raised bevel
    case Vcl::bvRaised:
    case Vcl::bvSpace:
        break;
    }
    return {top, bottom};
}

void TQmBorderPanel::DrawBevel(QPainter &painter, TRect &rect, Vcl::TBevelSides sides,
                               const BevelColorPair &colors) const
{
    const QColor topLeft = colors.topLeft.toQColor();
    const QColor bottomRight = colors.bottomRight.toQColor();
    const FrameGrid grid(painter, QRect(0, 0, width(), height()));
    const bool left = sides.testFlag(Vcl::bsLeft);
    const bool top = sides.testFlag(Vcl::bsTop);
    const bool bottom = sides.testFlag(Vcl::bsBottom);
    const bool right = sides.testFlag(Vcl::bsRight);
    qint64 rounds = BevelWidth();
    // Each round moves the drawn sides inward; once every drawn line has left the panel
    // for good, the remaining rounds only move the rectangle, done at once below.
    const auto linesVisible = [&] {
        return (left && rect.left < width()) || (top && rect.top < height()) ||
               (right && rect.right - 1 >= 0) || (bottom && rect.bottom - 1 >= 0);
    };
    while (rounds > 0 && linesVisible()) {
        if (right)
            drawLine(grid, {rect.right - 1, rect.top}, {rect.right - 1, rect.bottom}, bottomRight);
        if (bottom)
            drawLine(grid, {rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1},
                     bottomRight);
        if (left)
            drawLine(grid, {rect.left, rect.top}, {rect.left, rect.bottom}, topLeft);
        if (top)
            drawLine(grid, {rect.left, rect.top}, {rect.right, rect.top}, topLeft);
        rect = rect.inset(left ? 1 : 0, top ? 1 : 0, right ? 1 : 0, bottom ? 1 : 0);
        --rounds;
    }
    if (rounds > 0) {
        rect = {clampToInt(rect.left + (left ? rounds : 0)),
                clampToInt(rect.top + (top ? rounds : 0)),
                clampToInt(rect.right - (right ? rounds : 0)),
                clampToInt(rect.bottom - (bottom ? rounds : 0))};
    }
}

void TQmBorderPanel::Paint(QPainter &painter)
{
    const TRect client{0, 0, width(), height()};
    painter.fillRect(client.toQRect(), Color().toQColor());

    TRect area = client;
    switch (m_bevelAdjustment->DrawArea()) {
    case Vcl::baBasic:
        break;
    case Vcl::baClientRect:
        area = borderRect();
        break;
    }
    if (BevelOuter() != Vcl::bvNone)
        DrawBevel(painter, area, m_bevelAdjustment->DrawOuterBevelSides(),
                  BevelColors(BevelOuter()));
    if (BevelInner() != Vcl::bvNone)
        DrawBevel(painter, area, m_bevelAdjustment->DrawInnerBevelSides(),
                  BevelColors(BevelInner()));
    // On the frame lines' grid, so that the area meets the innermost line at every scale.
    FrameGrid(painter, client.toQRect())
        .fill(area.toQRect(), m_bevelAdjustment->ColorArea().toQColor());

    // The caption box: one line of the height of "W" (the font's character cell), centred
    // vertically in the area (integer division truncating toward zero).
    const int h = fontCell(Font()->toQFont()).height();
    area.top = (area.top + area.bottom - h) / 2;
    area.bottom = area.top + h;
    drawCaption(painter, area);
}
