#pragma once

#include "ui/foundation/trect.h"
#include "ui/foundation/vcl_types.h"

class QWidget;
class QEvent;
class QObject;
class TFont;
class TControlSettings;

// A container that places its aligned children: the panels and a window's client area.
// Top and bottom children are placed first, then left and right ones, then the client
// child; children with the same alignment follow their positions (the topmost or leftmost
// first; for bottom and right the one nearest that edge first; the child whose change
// caused the alignment goes first among equals); unaligned children keep their positions.
// Everything happens inside alignRect(), the container's inner rectangle. While the
// container is being read from a description, alignment waits until it is loaded.
class TAlignHost
{
public:
    virtual ~TAlignHost() = default;

    virtual QWidget *hostWidget() const = 0;
    // The rectangle in which aligned children are placed, in client coordinates.
    virtual TRect alignRect() const = 0;
    // What children with ParentColor / ParentFont / ParentShowHint take.
    virtual TColor hostColor() const = 0;
    virtual TFont *hostFont() const = 0;
    virtual bool hostShowHint() const = 0;

    // Places the aligned children now, changed (if any) first among equals. Re-entrant
    // calls (from the children's own geometry changes) and calls while alignment waits
    // are ignored.
    void realign(const TControlSettings *changed = nullptr);
    // False while the container waits for the end of loading.
    virtual bool canAlign() const { return true; }
    // Hands the container's colour / font to the children that follow their parent.
    void propagateColor();
    void propagateFont();

protected:
    // To be called from the container's event() and eventFilter(): watch new children and
    // re-align when a child is shown, hidden or removed.
    void handleHostEvent(QEvent *event);
    void handleChildEvent(QObject *child, QEvent *event);

private:
    bool m_aligning = false;
};

// Places the visible aligned children of container inside inner.
void alignChildren(QWidget *container, const TRect &inner,
                   const TControlSettings *changed = nullptr);
