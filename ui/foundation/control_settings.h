#pragma once

#include "ui/foundation/tfont.h"
#include "ui/foundation/vcl_types.h"

#include <QString>

class QMouseEvent;
class QRect;
class QWidget;
class TAlignHost;

// The settings every visual control shares (position, alignment, tag, hint, cursor,
// visibility, colour and font with their inheritance from the parent), kept once here
// and mixed into each control next to its Qt base class. The control lists them as
// properties with THERMEXA_CONTROL_PROPERTIES.
class TControlSettings
{
public:
    // When the widget's first font is set: here, or by the control's constructor through
    // applyFirstFont(), where a Qt base class that reacts to a font change must see the
    // first one through the control's own changeEvent (which is not in place yet while
    // this part is built).
    enum class FirstFont { Now, ByControl };
    explicit TControlSettings(QWidget *self, FirstFont first = FirstFont::Now);
    virtual ~TControlSettings();
    TControlSettings(const TControlSettings &) = delete;
    TControlSettings &operator=(const TControlSettings &) = delete;

    // Geometry in the parent's client coordinates. A change re-aligns the parent (which
    // may override it for an aligned control) and the control's own children.
    int Left() const;
    void setLeft(int left);
    int Top() const;
    void setTop(int top);
    int Width() const;
    void setWidth(int width);
    int Height() const;
    void setHeight(int height);
    void setBounds(int left, int top, int width, int height);

    Vcl::TAlign Align() const { return m_align; }
    void setAlign(Vcl::TAlign align);
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int TabOrder() const { return m_tabOrder; }
    void setTabOrderIndex(int order) { m_tabOrder = order; }

    // The hint is the tooltip, shown when the effective ShowHint holds: the control's own
    // flag, or its parent's while ParentShowHint is set (a window's ShowHint is false).
    QString Hint() const { return m_hint; }
    void setHint(const QString &hint);
    bool ShowHint() const { return m_showHint; }
    void setShowHint(bool show);
    bool ParentShowHint() const { return m_parentShowHint; }
    void setParentShowHint(bool fromParent);
    bool effectiveShowHint() const;

    Vcl::TCursor Cursor() const { return m_cursor; }
    void setCursorShape(Vcl::TCursor cursor);

    // The control's own visibility flag: true unless it was hidden explicitly, whether or
    // not its window is on screen yet.
    bool Visible() const;
    void setShown(bool visible);

    // Setting a colour clears ParentColor; while ParentColor holds the control follows
    // its parent's colour.
    TColor Color() const { return m_color; }
    virtual void setColor(TColor color);
    bool ParentColor() const { return m_parentColor; }
    virtual void setParentColor(bool fromParent);

    // Changing any font setting clears ParentFont; while ParentFont holds the font follows
    // the parent's font.
    TFont *Font() const { return m_font; }
    bool ParentFont() const { return m_parentFont; }
    void setParentFont(bool fromParent);

    // A control built from a description is loading until loaded(): containers hold back
    // alignment and labels their auto-sizing, so the stored positions decide the order.
    void beginLoading() { m_loading = true; }
    bool isLoading() const { return m_loading; }
    // Ends loading; the control's loaded() calls it and then finishes its layout.
    void endLoading() { m_loading = false; }

    QWidget *widget() const { return m_self; }
    // The container this control is aligned in, or null.
    TAlignHost *host() const;

    // Called by the container when its colour or font changes.
    virtual void takeParentColor(TColor color);
    void takeParentFont(const TFont &font);

protected:
    // Sets the widget's font from Font(); for controls built with FirstFont::ByControl.
    void applyFirstFont();
    // Hooks for the concrete control.
    virtual void colorChanged();
    virtual void fontChanged() {}
    // The colour and ParentColor flag without side effects, for controls that handle
    // ParentColor their own way.
    void storeColor(TColor color);
    void storeParentColor(bool fromParent) { m_parentColor = fromParent; }

private:
    void onFontChanged();
    void applyToolTip();
    void geometryChanged();

    QWidget *m_self;
    TFont *m_font;
    Vcl::TAlign m_align = Vcl::alNone;
    int m_tag = 0;
    int m_tabOrder = -1;
    QString m_hint;
    bool m_showHint = false;
    bool m_parentShowHint = true;
    Vcl::TCursor m_cursor = Vcl::crDefault;
    TColor m_color = Colors::clBtnFace;
    bool m_parentColor = false;
    bool m_parentFont = true;
    bool m_takingParentFont = false;
    bool m_loading = false;
};

// Turns a left-button press and the release that follows it inside the control into one
// click, as controls without a button of their own (labels, images) report OnClick. A
// release of another button, outside the control or without a press before it is none.
class ClickTracker
{
public:
    void press(const QMouseEvent &event);
    // True when this release completes a click inside `area`; the press is forgotten
    // either way.
    bool release(const QMouseEvent &event, const QRect &area);

private:
    bool m_pressed = false;
};

// The Q_PROPERTY declarations of the shared settings, for the class body of a control
// deriving from TControlSettings (moc expands the macro).
#define THERMEXA_CONTROL_PROPERTIES                                                                \
    Q_PROPERTY(int Left READ Left WRITE setLeft)                                                   \
    Q_PROPERTY(int Top READ Top WRITE setTop)                                                      \
    Q_PROPERTY(int Width READ Width WRITE setWidth)                                                \
    Q_PROPERTY(int Height READ Height WRITE setHeight)                                             \
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE setAlign)                                        \
    Q_PROPERTY(int Tag READ Tag WRITE setTag)                                                      \
    Q_PROPERTY(QString Hint READ Hint WRITE setHint)                                               \
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint)                                      \
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE setParentShowHint)                    \
    Q_PROPERTY(Vcl::TCursor Cursor READ Cursor WRITE setCursorShape)                               \
    Q_PROPERTY(bool Visible READ Visible WRITE setShown)                                           \
    Q_PROPERTY(TColor Color READ Color WRITE setColor)                                             \
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE setParentColor)                             \
    Q_PROPERTY(TFont *Font READ Font CONSTANT)                                                     \
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE setParentFont)

// For controls that take part in the tab order (windowed controls).
#define THERMEXA_TAB_ORDER_PROPERTY Q_PROPERTY(int TabOrder READ TabOrder WRITE setTabOrderIndex)
