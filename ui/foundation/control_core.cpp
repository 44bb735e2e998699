#include "ui/foundation/control_core.h"

#include "ui/foundation/align_host.h"

#include <QMouseEvent>
#include <QRect>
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

TControlCore::TControlCore(QWidget *self) : m_self(self), m_font(new TFont(self))
{
    QObject::connect(m_font, &TFont::OnChange, self, [this] { onFontChanged(); });
    if (TAlignHost *parentHost = host()) {
        if (TFont *parentFont = parentHost->hostFont())
            takeParentFont(*parentFont);
    }
    m_self->setFont(m_font->toQFont());
}

TControlCore::~TControlCore() = default;

TAlignHost *TControlCore::host() const
{
    return dynamic_cast<TAlignHost *>(m_self->parentWidget());
}

int TControlCore::Left() const
{
    return m_self->x();
}

int TControlCore::Top() const
{
    return m_self->y();
}

int TControlCore::Width() const
{
    return m_self->width();
}

int TControlCore::Height() const
{
    return m_self->height();
}

void TControlCore::setLeft(int left)
{
    setBounds(left, Top(), Width(), Height());
}

void TControlCore::setTop(int top)
{
    setBounds(Left(), top, Width(), Height());
}

void TControlCore::setWidth(int width)
{
    setBounds(Left(), Top(), width, Height());
}

void TControlCore::setHeight(int height)
{
    setBounds(Left(), Top(), Width(), height);
}

void TControlCore::setBounds(int left, int top, int width, int height)
{
    const QRect wanted(left, top, qMax(0, width), qMax(0, height));
    if (wanted == m_self->geometry())
        return;
    m_self->setGeometry(wanted);
    geometryChanged();
}

void TControlCore::geometryChanged()
{
    // The parent may move an aligned control back; a container re-places its own children.
    if (TAlignHost *parentHost = host())
        parentHost->realign(this);
    if (auto *self = dynamic_cast<TAlignHost *>(this))
        self->realign();
}

void TControlCore::setAlign(Vcl::TAlign align)
{
    if (align == m_align)
        return;
    m_align = align;
    if (TAlignHost *parentHost = host())
        parentHost->realign(this);
}

void TControlCore::setHint(const QString &hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    applyToolTip();
}

void TControlCore::setShowHint(bool show)
{
    m_parentShowHint = false;
    m_showHint = show;
    applyToolTip();
}

void TControlCore::setParentShowHint(bool fromParent)
{
    m_parentShowHint = fromParent;
    applyToolTip();
}

bool TControlCore::effectiveShowHint() const
{
    if (!m_parentShowHint)
        return m_showHint;
    const TAlignHost *parentHost = host();
    return parentHost ? parentHost->hostShowHint() : false;
}

void TControlCore::applyToolTip()
{
    m_self->setToolTip(effectiveShowHint() ? m_hint : QString());
}

void TControlCore::setCursorShape(Vcl::TCursor cursor)
{
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    if (cursor == Vcl::crDefault)
        m_self->unsetCursor();
    else
        m_self->setCursor(toCursorShape(cursor));
}

bool TControlCore::Visible() const
{
    return !(m_self->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
             m_self->testAttribute(Qt::WA_WState_Hidden));
}

void TControlCore::setShown(bool visible)
{
    if (visible == Visible() && m_self->testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;
    m_self->setVisible(visible);
    if (TAlignHost *parentHost = host())
        parentHost->realign(this);
}

void TControlCore::setColor(TColor color)
{
    m_parentColor = false;
    storeColor(color);
}

void TControlCore::storeColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    colorChanged();
}

void TControlCore::colorChanged()
{
    m_self->update();
    if (auto *self = dynamic_cast<TAlignHost *>(this))
        self->propagateColor();
}

void TControlCore::setParentColor(bool fromParent)
{
    if (fromParent == m_parentColor)
        return;
    m_parentColor = fromParent;
    if (fromParent) {
        if (TAlignHost *parentHost = host())
            storeColor(parentHost->hostColor());
    }
}

void TControlCore::takeParentColor(TColor color)
{
    if (m_parentColor)
        storeColor(color);
}

void TControlCore::setParentFont(bool fromParent)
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

void TControlCore::takeParentFont(const TFont &font)
{
    if (!m_parentFont)
        return;
    m_takingParentFont = true;
    m_font->assign(font);
    m_takingParentFont = false;
}

void TControlCore::onFontChanged()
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
