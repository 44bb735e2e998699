#pragma once

#include <QRect>

class QColor;
class QPainter;

// Frame lines in whole device pixels.
//
// At a fractional scale (150 %) a logical pixel is one and a half device pixels, so a
// one-pixel line filled where it lies comes out one or two device pixels wide depending on
// its position, and the frames of a window look uneven. A FrameGrid counts lines from the
// edges of their box instead: the box's edges are rounded to device pixels, and every
// logical pixel near an edge (within kEdgeDepth) becomes floor(scale) device pixels, at
// least one, counted inward from that edge. Lines of one logical width so come out equally
// wide everywhere, nested lines still touch, and the face inside the frame takes up what is
// left over. A one-pixel line away from the edges (a separator) is floor(scale) device
// pixels from where its left or top edge rounds to.
//
// At whole scales (100 %, 200 %) and under any transformation other than scaling and
// moving, filling through the grid is exactly the painter's own fill.
class FrameGrid
{
public:
    // How far from an edge (in logical pixels) lines are counted from it.
    static constexpr int kEdgeDepth = 4;

    // `box` in the painter's logical coordinates; the painter must outlive the grid.
    FrameGrid(QPainter &painter, const QRect &box);

    // Fills `rect` (logical coordinates, inside the box) with `color`.
    void fill(const QRect &rect, const QColor &color) const;

    // Where the logical rectangle lands in device pixels; the same as the painter's
    // mapping at whole scales.
    QRect deviceRect(const QRect &rect) const;

private:
    struct Axis
    {
        qreal scale = 1;
        qreal offset = 0;
        int step = 1;  // device pixels per logical pixel near an edge
        int start = 0; // the box's logical start and end (exclusive)
        int end = 0;
        int deviceStart = 0; // and where they round to in device pixels
        int deviceEnd = 0;

        int device(int coordinate) const;
        void span(int from, int length, int *deviceFrom, int *deviceLength) const;
    };

    QPainter &m_painter;
    bool m_plain = true;
    Axis m_x;
    Axis m_y;
};
