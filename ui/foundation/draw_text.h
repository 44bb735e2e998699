#pragma once

#include "ui/foundation/trect.h"

#include <QString>

class QFont;
class QPainter;

// Text drawing with the rules the windows' controls rely on: lines broken at CR/LF,
// optional word wrap, tab stops every eight average character widths, "&" marking the
// accelerator letter (underlined; "&&" is a literal "&"), horizontal alignment per line,
// vertical centring only for single-line text, and clipping to the box.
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
// word wrapping): right and bottom are set, left and top kept.
TRect measure(const QFont &font, const TRect &box, const QString &text, unsigned flags);

// The text with the accelerator marks removed, and the index of the underlined letter
// (-1 for none).
QString stripAccelerator(const QString &text, int *underlined = nullptr);

} // namespace TextDraw
