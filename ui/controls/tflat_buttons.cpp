#include "ui/controls/tflat_buttons.h"

#include "ui/controls/tform.h"
#include "ui/controls/timage.h"
#include "ui/foundation/draw_text.h"
#include "ui/foundation/frame_grid.h"

#include <QMouseEvent>
#include <QPainter>

// ---------------------------------------------------------------------------------------
// TFlatButtonBase

TFlatButtonBase::TFlatButtonBase(QWidget *parent) : QAbstractButton(parent), TControlSettings(this)
{
    setColor(Colors::clWhite);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] { clickedByUser(); });
}

void TFlatButtonBase::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    // QAbstractButton turns the "&" letter into an Alt shortcut on the window.
    setText(caption);
    update();
}

void TFlatButtonBase::setColorField(TColor &field, TColor color)
{
    if (field == color)
        return;
    field = color;
    update();
}

void TFlatButtonBase::setColorFocused(TColor color)
{
    setColorField(m_colorFocused, color);
}

void TFlatButtonBase::setColorDown(TColor color)
{
    setColorField(m_colorDown, color);
}

void TFlatButtonBase::setColorBorder(TColor color)
{
    setColorField(m_colorBorder, color);
}

void TFlatButtonBase::setColorHighLight(TColor color)
{
    setColorField(m_colorHighLight, color);
}

void TFlatButtonBase::setColorShadow(TColor color)
{
    setColorField(m_colorShadow, color);
}

void TFlatButtonBase::clickedByUser()
{
    emit OnClick(this);
}

void TFlatButtonBase::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TFlatButtonBase::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TFlatButtonBase::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractButton::mouseMoveEvent(event);
    // While a button is held the pointer is grabbed and no leave or enter event arrives:
    // the face follows the pointer itself, so a pressed button dragged off shows its
    // normal face (and its pressed one again on return).
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != m_hovered) {
        m_hovered = inside;
        update();
    }
}

QPoint TFlatButtonBase::paintFace(QPainter &painter) const
{
    const bool pressed = isDown();
    const TColor face = pressed ? m_colorDown : m_hovered ? m_colorFocused : Color();
    painter.fillRect(rect(), face.toQColor());
    TColor topLeft = m_colorBorder;
    TColor bottomRight = m_colorBorder;
    if (pressed) {
        topLeft = m_colorShadow;
        bottomRight = m_colorHighLight;
    } else if (m_hovered) {
        topLeft = m_colorHighLight;
        bottomRight = m_colorShadow;
    }
    const int w = width();
    const int h = height();
    const FrameGrid grid(painter, rect());
    grid.fill(QRect(0, 0, w, 1), topLeft.toQColor());
    grid.fill(QRect(0, 0, 1, h), topLeft.toQColor());
    grid.fill(QRect(w - 1, 1, 1, h - 1), bottomRight.toQColor());
    grid.fill(QRect(1, h - 1, w - 1, 1), bottomRight.toQColor());
    return pressed ? QPoint(1, 1) : QPoint(0, 0);
}

QSize TFlatButtonBase::captionSize() const
{
    if (text().isEmpty())
        return {};
    const TRect needed = TextDraw::measure(Font()->toQFont(), {0, 0, width(), height()}, text(),
                                           TextDraw::SingleLine, devicePixelRatioF());
    return {needed.width(), needed.height()};
}

void TFlatButtonBase::paintCaption(QPainter &painter, const QRect &box) const
{
    if (text().isEmpty())
        return;
    painter.setFont(Font()->toQFont());
    painter.setPen(isEnabled() ? Font()->textColor() : Colors::clGrayText.toQColor());
    TextDraw::draw(painter, TRect::fromQRect(box), text(),
                   TextDraw::SingleLine | TextDraw::Center | TextDraw::VCenter | TextDraw::NoClip);
}

// ---------------------------------------------------------------------------------------
// TFlatSpeedButton

TFlatSpeedButton::TFlatSpeedButton(QWidget *parent)
    : TFlatButtonBase(parent), m_glyph(new TPicture(this))
{
    setFocusPolicy(Qt::NoFocus);
    resize(23, 22);
    connect(m_glyph, &TPicture::OnChange, this, qOverload<>(&QWidget::update));
}

void TFlatSpeedButton::setNumGlyphs(int count)
{
    count = qBound(1, count, 4);
    if (count == m_numGlyphs)
        return;
    m_numGlyphs = count;
    update();
}

void TFlatSpeedButton::setLayout(Vcl::TButtonLayout layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    update();
}

void TFlatSpeedButton::setSpacing(int spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    update();
}

QImage TFlatSpeedButton::glyphImage() const
{
    if (m_glyph->isEmpty())
        return {};
    // The glyph strip holds NumGlyphs images side by side; the first is the normal one.
    const QImage strip = m_glyph->image();
    const int w = strip.width() / m_numGlyphs;
    return withBottomLeftTransparent(strip.copy(0, 0, w, strip.height()));
}

void TFlatSpeedButton::layoutContent(QRect *glyph, QRect *caption) const
{
    const QImage image = glyphImage();
    const QSize glyphSize = image.isNull() ? QSize() : image.size();
    const QSize textSize = captionSize();
    const int spacing = glyphSize.isEmpty() || textSize.isEmpty() ? 0 : m_spacing;
    const int w = width();
    const int h = height();
    QPoint glyphPos;
    QPoint textPos;
    // Glyph and caption form one block centred in the button (odd remainders round up).
    bool stacked = false;   // one above the other
    bool glyphFirst = true; // the glyph left of or above the caption
    switch (m_layout) {
    case Vcl::blGlyphLeft:
        break;
    case Vcl::blGlyphRight:
        glyphFirst = false;
        break;
    case Vcl::blGlyphTop:
        stacked = true;
        break;
    case Vcl::blGlyphBottom:
        stacked = true;
        glyphFirst = false;
        break;
    }
    if (stacked) {
        const int total = glyphSize.height() + spacing + textSize.height();
        const int top = (h - total + 1) / 2;
        glyphPos.setX((w - glyphSize.width() + 1) / 2);
        textPos.setX((w - textSize.width() + 1) / 2);
        if (glyphFirst) {
            glyphPos.setY(top);
            textPos.setY(top + glyphSize.height() + spacing);
        } else {
            textPos.setY(top);
            glyphPos.setY(top + textSize.height() + spacing);
        }
    } else {
        const int total = glyphSize.width() + spacing + textSize.width();
        const int left = (w - total + 1) / 2;
        glyphPos.setY((h - glyphSize.height() + 1) / 2);
        textPos.setY((h - textSize.height() + 1) / 2);
        if (glyphFirst) {
            glyphPos.setX(left);
            textPos.setX(left + glyphSize.width() + spacing);
        } else {
            textPos.setX(left);
            glyphPos.setX(left + textSize.width() + spacing);
        }
    }
    *glyph = QRect(glyphPos, glyphSize);
    *caption = QRect(textPos, textSize);
}

QRect TFlatSpeedButton::glyphRect() const
{
    QRect glyph, caption;
    layoutContent(&glyph, &caption);
    return glyph;
}

QRect TFlatSpeedButton::captionRect() const
{
    QRect glyph, caption;
    layoutContent(&glyph, &caption);
    return caption;
}

void TFlatSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPoint offset = paintFace(painter);
    QRect glyph, caption;
    layoutContent(&glyph, &caption);
    const QImage image = glyphImage();
    if (!image.isNull())
        painter.drawImage(glyph.topLeft() + offset, image);
    paintCaption(painter, caption.translated(offset));
}

// ---------------------------------------------------------------------------------------
// TFlatButton

TFlatButton::TFlatButton(QWidget *parent) : TFlatButtonBase(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    resize(75, 25);
}

void TFlatButton::clickedByUser()
{
    TFlatButtonBase::clickedByUser();
    if (m_modalResult != 0) {
        if (auto *form = qobject_cast<TForm *>(window()))
            form->setModalResult(m_modalResult);
    }
}

void TFlatButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPoint offset = paintFace(painter);
    paintCaption(painter, rect().adjusted(1, 1, -1, -1).translated(offset));
    if (hasFocus()) {
        // The focus mark: a dotted rectangle inside the frame.
        QPen pen(Font()->textColor(), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}
