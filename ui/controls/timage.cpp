/*
 * Paints a picture and turns mouse presses and releases into clicks. Changes to the picture and to
 * AutoSize meet in pictureChanged(), which resizes if needed and schedules a repaint; paintEvent()
 * then draws what displayedImage() returns.
 */
#include "ui/controls/timage.h"

#include <QMouseEvent>
#include <QPainter>

QImage withBottomLeftTransparent(const QImage &image)
{
    if (image.isNull())
        return image;
    // 32-bit pixels let each scan line be read as QRgb and give room for alpha.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = result.pixel(0, result.height() - 1) | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // Only fully opaque pixels are cleared: with key 0xFFFF00FF, 0xFFFF00FF becomes 0 but
            // 0x80FF00FF stays.
            if ((line[x] | 0xFF000000u) == key && qAlpha(line[x]) == 255)
                line[x] = 0;
        }
    }
    return result;
}

TImage::TImage(QWidget *parent)
    : QWidget(parent), TControlSettings(this), m_picture(new TPicture(this))
{
    setFocusPolicy(Qt::NoFocus);
    resize(105, 105);
    // Callers alter the picture through the pointer from Picture(), so this signal is how the
    // control learns of it.
    connect(m_picture, &TPicture::OnChange, this, &TImage::pictureChanged);
}

void TImage::setCenter(bool center)
{
    if (center == m_center)
        return;
    m_center = center;
    update();
}

void TImage::setStretch(bool stretch)
{
    if (stretch == m_stretch)
        return;
    m_stretch = stretch;
    update();
}

void TImage::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    update();
}

void TImage::setAutoSize(bool autoSize)
{
    if (autoSize == m_autoSize)
        return;
    m_autoSize = autoSize;
    pictureChanged();
}

void TImage::pictureChanged()
{
    // An empty picture leaves the size alone, so the control does not collapse to nothing.
    if (m_autoSize && !m_picture->isEmpty())
        setBounds(Left(), Top(), m_picture->width(), m_picture->height());
    update();
}

QImage TImage::displayedImage() const
{
    // Only bitmaps have a transparent colour; icons and GIFs carry their own transparency
    // and JPEG pictures have none.
    if (m_transparent && m_picture->format() == TPicture::Format::Bmp)
        return withBottomLeftTransparent(m_picture->image());
    return m_picture->image();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture->isEmpty())
        return;
    QPainter painter(this);
    const QImage image = displayedImage();
    // Stretch wins over Center and ignores the picture's proportions.
    if (m_stretch) {
        painter.drawImage(rect(), image);
        return;
    }
    QPoint origin(0, 0);
    // In a width of 105, a 32 pixel image starts at 36 and a 110 pixel one at -2, cropped on both
    // sides.
    if (m_center) // integer halves truncated toward zero
        origin = QPoint((width() - image.width()) / 2, (height() - image.height()) / 2);
    painter.drawImage(origin, image);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    m_click.press(*event);
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_click.release(*event, rect());
    event->accept();
    if (click)
        emit OnClick(this);
}
