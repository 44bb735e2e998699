#pragma once

class QFont;

// The character cell of a font the way the original desktop measures it: the ascent above
// the baseline and the descent below it, in whole pixels. Text lines stand one cell apart,
// a line's baseline lies `ascent` below its top, and an auto-sized label is as high as its
// lines' cells. Taken from the face's per-size vertical metrics (the VDMX table) when it
// has an entry for the size, else from its Windows ascent and descent (OS/2 table) scaled
// to the size, else from Qt's metrics. Tahoma at 11 pixels: 11 + 2 = 13.
struct FontCell
{
    int ascent = 0;
    int descent = 0;
    int height() const { return ascent + descent; }
};

FontCell fontCell(const QFont &font);
