#include "ui/foundation/frame_grid.h"

#include <QColor>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

bool isWhole(qreal value)
{
    return std::abs(value - std::round(value)) < 1e-9;
}

} // namespace

FrameGrid::FrameGrid(QPainter &painter, const QRect &box) : m_painter(painter)
{
    const QTransform transform = painter.deviceTransform();
    m_plain = transform.type() > QTransform::TxScale ||
              (isWhole(transform.m11()) && isWhole(transform.m22()) && isWhole(transform.dx()) &&
               isWhole(transform.dy()));
    const auto axis = [](qreal scale, qreal offset, int start, int length) {
        Axis a;
        a.scale = scale;
        a.offset = offset;
        a.step = std::max(1, int(std::floor(scale + 1e-9)));
        a.start = start;
        a.end = start + length;
        a.deviceStart = qRound(offset + start * scale);
        a.deviceEnd = qRound(offset + a.end * scale);
        return a;
    };
    m_x = axis(transform.m11(), transform.dx(), box.left(), box.width());
    m_y = axis(transform.m22(), transform.dy(), box.top(), box.height());
}

int FrameGrid::Axis::device(int coordinate) const
{
    const int fromStart = coordinate - start;
    const int fromEnd = end - coordinate;
    if (fromStart >= 0 && fromStart <= kEdgeDepth && fromStart <= fromEnd)
        return deviceStart + fromStart * step;
    if (fromEnd >= 0 && fromEnd <= kEdgeDepth)
        return deviceEnd - fromEnd * step;
    return qRound(offset + coordinate * scale);
}

void FrameGrid::Axis::span(int from, int length, int *deviceFrom, int *deviceLength) const
{
    *deviceFrom = device(from);
    // A one-pixel line is as wide as a line near an edge wherever it lies.
    *deviceLength = length == 1 ? step : std::max(0, device(from + length) - *deviceFrom);
}

QRect FrameGrid::deviceRect(const QRect &rect) const
{
    int x = 0, width = 0, y = 0, height = 0;
    m_x.span(rect.left(), rect.width(), &x, &width);
    m_y.span(rect.top(), rect.height(), &y, &height);
    return QRect(x, y, width, height);
}

void FrameGrid::fill(const QRect &rect, const QColor &color) const
{
    if (m_plain || rect.isEmpty()) {
        m_painter.fillRect(rect, color);
        return;
    }
    // Fill in device pixels: undo the painter's scaling and moving for this one fill.
    const QTransform world = m_painter.worldTransform();
    const QTransform toDevice = world.inverted() * m_painter.deviceTransform();
    m_painter.setWorldTransform(toDevice.inverted());
    m_painter.fillRect(deviceRect(rect), color);
    m_painter.setWorldTransform(world);
}
