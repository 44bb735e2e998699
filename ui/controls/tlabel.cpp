#include "ui/controls/tlabel.h"

#include "ui/foundation/align_host.h"
#include "ui/foundation/draw_text.h"

#include <QMouseEvent>
#include <QPainter>

TLabel::TLabel(QWidget *parent) : QLabel(parent), TControlSettings(this)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    resize(65, 17);
    // A label takes its parent's colour until a colour of its own is set.
    setParentColor(true);
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    updateQtText();
    adjustBounds();
    update();
}

void TLabel::setAlignment(Vcl::TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void TLabel::setLayout(Vcl::TTextLayout layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    update();
}

void TLabel::setAutoSize(bool autoSize)
{
    if (autoSize == m_autoSize)
        return;
    m_autoSize = autoSize;
    adjustBounds();
}

void TLabel::setWordWrap(bool wordWrap)
{
    if (wordWrap == m_wordWrap)
        return;
    m_wordWrap = wordWrap;
    adjustBounds();
    update();
}

void TLabel::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    update();
}

void TLabel::setShowAccelChar(bool show)
{
    if (show == m_showAccelChar)
        return;
    m_showAccelChar = show;
    const QString caption = m_caption;
    m_caption.clear();
    setCaption(caption);
}

void TLabel::setFocusControl(QObject *control)
{
    m_focusControl = control;
    setBuddy(qobject_cast<QWidget *>(control));
    updateQtText();
}

void TLabel::updateQtText()
{
    // The Qt text is what assistive technology reads, and with a buddy it carries the
    // accelerator for the buddy's shortcut (Qt reads the marks only then). Without a buddy
    // it is the plain text, so that no mark is read out.
    const QString plain = m_showAccelChar ? TextDraw::stripAccelerator(m_caption) : m_caption;
    if (!buddy())
        setText(plain);
    else if (m_showAccelChar)
        setText(m_caption);
    else
        setText(QString(m_caption).replace(QLatin1Char('&'), QLatin1String("&&")));
}

void TLabel::loaded()
{
    endLoading();
    adjustBounds();
}

unsigned TLabel::textFlags() const
{
    unsigned flags = TextDraw::ExpandTabs;
    if (m_wordWrap)
        flags |= TextDraw::WordBreak;
    if (!m_showAccelChar)
        flags |= TextDraw::NoPrefix;
    switch (m_alignment) {
    case Vcl::taLeftJustify:
        flags |= TextDraw::Left;
        break;
    case Vcl::taRightJustify:
        flags |= TextDraw::Right;
        break;
    case Vcl::taCenter:
        flags |= TextDraw::Center;
        break;
    }
    return flags;
}

void TLabel::adjustBounds()
{
    if (!m_autoSize || isLoading())
        return;
    // An empty caption still measures one blank, so the label keeps a line's height.
    QString text = m_caption;
    if (text.isEmpty() || (m_showAccelChar && text == QLatin1String("&")))
        text += QLatin1Char(' ');
    // Measured as drawn on this label's screen: scaled, text is not the scale times its
    // width at 100 %.
    const TRect needed =
        TextDraw::measure(Font()->toQFont(), {0, 0, Width(), Height()}, text,
                          textFlags() & ~(TextDraw::Center | TextDraw::Right), devicePixelRatioF());
    int left = Left();
    switch (m_alignment) {
    case Vcl::taLeftJustify:
        break;
    case Vcl::taRightJustify:
        left += Width() - needed.right;
        break;
    case Vcl::taCenter:
        left += (Width() - needed.right) / 2;
        break;
    }
    setBounds(left, Top(), needed.right, needed.bottom);
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), Color().toQColor());
    painter.setFont(Font()->toQFont());
    painter.setPen(Font()->textColor());
    TRect box{0, 0, width(), height()};
    const unsigned flags = textFlags();
    // Vertical placement below the top: measure the text, then move the box down.
    const auto spaceBelow = [&] {
        return height() -
               TextDraw::measure(painter.font(), box, m_caption, flags, devicePixelRatioF()).bottom;
    };
    int offset = 0;
    switch (m_layout) {
    case Vcl::tlTop:
        break;
    case Vcl::tlCenter:
        offset = spaceBelow() / 2;
        break;
    case Vcl::tlBottom:
        offset = spaceBelow();
        break;
    }
    box.top += offset;
    box.bottom += offset;
    // Clip to the label itself, not to the shifted box.
    painter.setClipRect(rect());
    TextDraw::draw(painter, box, m_caption, flags | TextDraw::NoClip);
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    m_click.press(*event);
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_click.release(*event, rect());
    event->accept();
    if (click)
        emit OnClick(this);
}
