#include "ui/foundation/control_settings.h"

#include "ui/foundation/align_host.h"

#include <QMouseEvent>
#include <QRect>
#include <QSignalBlocker>
#include <QWidget>

namespace {

Qt::CursorShape toCursorShape(Vcl::TCursor cursor)
{
    switch (cursor) {
    case Vcl::crNone:
        return Qt::BlankCursor;
    case Vcl::crCross:
        return Qt::CrossCursor;
    case Vcl::crIBeam:
        return Qt::IBeamCursor;
    case Vcl::crSizeNESW:
        return Qt::SizeBDiagCursor;
    case Vcl::crSizeNS:
        return Qt::SizeVerCursor;
    case Vcl::crSizeNWSE:
        return Qt::SizeFDiagCursor;
    case Vcl::crSizeWE:
        return Qt::SizeHorCursor;
    case Vcl::crUpArrow:
        return Qt::UpArrowCursor;
    case Vcl::crHourGlass:
    case Vcl::crSQLWait:
        return Qt::WaitCursor;
    case Vcl::crDrag:
    case Vcl::crMultiDrag:
        return Qt::DragMoveCursor;
    case Vcl::crNoDrop:
    case Vcl::crNo:
        return Qt::ForbiddenCursor;
    case Vcl::crHSplit:
        return Qt::SplitHCursor;
    case Vcl::crVSplit:
        return Qt::SplitVCursor;
    case Vcl::crAppStart:
        return Qt::BusyCursor;
    case Vcl::crHelp:
        return Qt::WhatsThisCursor;
    case Vcl::crHandPoint:
        return Qt::PointingHandCursor;
    case Vcl::crSizeAll:
        return Qt::SizeAllCursor;
    case Vcl::crDefault:
    case Vcl::crArrow:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

TControlSettings::TControlSettings(QWidget *self, FirstFont first)
    : m_self(self), m_font(new TFont(self))
{
    QObject::connect(m_font, &TFont::OnChange, self, [this] { onFontChanged(); });
    if (TAlignHost *parentHost = host()) {
        if (TFont *parentFont = parentHost->hostFont()) {
            // The new font has no other listener yet and the widget's font is set once
            // below, so the change need not be announced (which would build and set the
            // same font a first time).
            const QSignalBlocker quiet(m_font);
            takeParentFont(*parentFont);
        }
    }
    if (first == FirstFont::Now)
        applyFirstFont();
}

void TControlSettings::applyFirstFont()
{
    m_self->setFont(m_font->toQFont());
}

TControlSettings::~TControlSettings() = default;

TAlignHost *TControlSettings::host() const
{
    return dynamic_cast<TAlignHost *>(m_self->parentWidget());
}

int TControlSettings::Left() const
{
    return m_self->x();
}

int TControlSettings::Top() const
{
    return m_self->y();
}

int TControlSettings::Width() const
{
    return m_self->width();
}

int TControlSettings::Height() const
{
    return m_self->height();
}

void TControlSettings::setLeft(int left)
{
    setBounds(left, Top(), Width(), Height());
}

void TControlSettings::setTop(int top)
{
    setBounds(Left(), top, Width(), Height());
}

void TControlSettings::setWidth(int width)
{
    setBounds(Left(), Top(), width, Height());
}

void TControlSettings::setHeight(int height)
{
    setBounds(Left(), Top(), Width(), height);
}

void TControlSettings::setBounds(int left, int top, int width, int height)
{
    const QRect wanted(left, top, qMax(0, width), qMax(0, height));
    if (wanted == m_self->geometry())
        return;
    m_self->setGeometry(wanted);
    geometryChanged();
}

void TControlSettings::geometryChanged()
{
    // The parent may move an aligned control back; a container re-places its own children.
    if (TAlignHost *parentHost = host())
        parentHost->realign(this);
    if (auto *self = dynamic_cast<TAlignHost *>(this))
        self->realign();
}

void TControlSettings::setAlign(Vcl::TAlign align)
{
    if (align == m_align)
        return;
    m_align = align;
    if (TAlignHost *parentHost = host())
        parentHost->realign(this);
}

void TControlSettings::setHint(const QString &hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    applyToolTip();
}

void TControlSettings::setShowHint(bool show)
{
    m_parentShowHint = false;
    m_showHint = show;
    applyToolTip();
}

void TControlSettings::setParentShowHint(bool fromParent)
{
    m_parentShowHint = fromParent;
    applyToolTip();
}

bool TControlSettings::effectiveShowHint() const
{
    if (!m_parentShowHint)
        return m_showHint;
    const TAlignHost *parentHost = host();
    return parentHost ? parentHost->hostShowHint() : false;
}

void TControlSettings::applyToolTip()
{
    m_self->setToolTip(effectiveShowHint() ? m_hint : QString());
}

void TControlSettings::setCursorShape(Vcl::TCursor cursor)
{
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    if (cursor == Vcl::crDefault)
        m_self->unsetCursor();
    else
        m_self->setCursor(toCursorShape(cursor));
}

bool TControlSettings::Visible() const
{
    return !(m_self->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
             m_self->testAttribute(Qt::WA_WState_Hidden));
}

void TControlSettings::setShown(bool visible)
{
    if (visible == Visible() && m_self->testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;
    m_self->setVisible(visible);
    if (TAlignHost *parentHost = host())
        parentHost->realign(this);
}

void TControlSettings::setColor(TColor color)
{
    m_parentColor = false;
    storeColor(color);
}

void TControlSettings::storeColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    colorChanged();
}

void TControlSettings::colorChanged()
{
    m_self->update();
    if (auto *self = dynamic_cast<TAlignHost *>(this))
        self->propagateColor();
}

void TControlSettings::setParentColor(bool fromParent)
{
    if (fromParent == m_parentColor)
        return;
    m_parentColor = fromParent;
    if (fromParent) {
        if (TAlignHost *parentHost = host())
            storeColor(parentHost->hostColor());
    }
}

void TControlSettings::takeParentColor(TColor color)
{
    if (m_parentColor)
        storeColor(color);
}

void TControlSettings::setParentFont(bool fromParent)
{
    if (fromParent == m_parentFont)
        return;
    m_parentFont = fromParent;
    if (fromParent) {
        if (TAlignHost *parentHost = host()) {
            if (TFont *parentFont = parentHost->hostFont())
                takeParentFont(*parentFont);
        }
    }
}

void TControlSettings::takeParentFont(const TFont &font)
{
    if (!m_parentFont)
        return;
    m_takingParentFont = true;
    m_font->assign(font);
    m_takingParentFont = false;
}

void TControlSettings::onFontChanged()
{
    if (!m_takingParentFont)
        m_parentFont = false;
    m_self->setFont(m_font->toQFont());
    m_self->update();
    fontChanged();
    if (auto *self = dynamic_cast<TAlignHost *>(this))
        self->propagateFont();
}

void ClickTracker::press(const QMouseEvent &event)
{
    m_pressed = event.button() == Qt::LeftButton;
}

bool ClickTracker::release(const QMouseEvent &event, const QRect &area)
{
    const bool click =
        m_pressed && event.button() == Qt::LeftButton && area.contains(event.position().toPoint());
    m_pressed = false;
    return click;
}
