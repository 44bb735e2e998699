#pragma once

// The texts a control draws, read from its own painting, and where they ink the device when
// drawn again without any clipping: so that a check can tell whether every pixel of a text
// shows on the screen, whatever box, clip or rounding the control's painting applied.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTransform>

class QWidget;

// One run of text as a painting drew it: its font, pen colour, position (in the painter's
// coordinates) and the transformation from those to the window's device pixels.
struct DrawnText
{
    QString text;
    QFont font;
    QColor color;
    QPointF position;
    QTransform toDevice;
};

// Every run of text `control` draws itself (not its children), as its paint event draws it
// at its place in its window, on a device of the window's pixel ratio: the positions are
// those it takes on the screen, to the device pixel.
QList<DrawnText> textsDrawnBy(QWidget *control);

// The pixels a text inks when drawn again without clipping, in the window's device pixels;
// `bounds` is where they lie (an image of bounds' size). The letters only: an underline is
// a decoration, rasterised apart from them.
struct TextInk
{
    QImage ink; // opaque where the text inks, transparent elsewhere
    QRect bounds;
};
TextInk unclippedInk(const DrawnText &text);

// The pixels of the text's ink that `screen` (the window's device pixels) does not show in
// the text's colour, and the rectangle around them; none when the text shows whole.
struct MissingInk
{
    int inked = 0;
    int missing = 0;
    QRect where;
};
MissingInk missingInk(const DrawnText &text, const QImage &screen);
