#pragma once

#include "ui/foundation/trect.h"

#include <QString>

class QFont;
class QPainter;

// Text drawing with the rules the windows' controls rely on: lines broken at CR/LF,
// optional word wrap, tab stops every eight average character widths, "&" marking the
// accelerator letter (underlined; "&&" is a literal "&"), horizontal alignment per line,
// vertical centring only for single-line text, and clipping to the box.
//
// On a scaled screen (150 %, 200 %) regular text is placed by the face's own advances, not
// by advances hinted at 100 % and scaled, so it is not exactly the scale times its width at
// 100 %; lines are aligned in whole device pixels within the device pixels the box's edges
// round to, and a box sized with measure() for that screen holds every stroke of its text.
// That holds upwards and downwards too: hinted at the scaled size a letter may reach a device
// row past the scaled character cell (the tail of a "y" at 200 %, the acute of an "Á" at
// 150 %), so measure() makes the box that much higher, and the lines are drawn that many rows
// lower where the first line would reach above the row the box's top rounds to.
namespace TextDraw {

enum Flag : unsigned {
    Left = 0x0,
    Center = 0x1,
    Right = 0x2,
    VCenter = 0x4,
    Bottom = 0x8,
    WordBreak = 0x10,
    SingleLine = 0x20,
    ExpandTabs = 0x40,
    NoClip = 0x100,
    NoPrefix = 0x800,
};

// Draws text into box with the painter's font and pen; returns the height of the text.
int draw(QPainter &painter, const TRect &box, const QString &text, unsigned flags);

// The rectangle the text needs when drawn from box's top-left corner (box's width limits
// word wrapping) on a device of the given pixel ratio (the screen's, for a control): right
// and bottom are set, left and top kept.
TRect measure(const QFont &font, const TRect &box, const QString &text, unsigned flags,
              qreal devicePixelRatio = 1.0);

// The text with the accelerator marks removed, and the index of the underlined letter
// (-1 for none).
QString stripAccelerator(const QString &text, int *underlined = nullptr);

} // namespace TextDraw
