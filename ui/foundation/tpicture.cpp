#include "ui/foundation/tpicture.h"

#include "ui/foundation/jpeg_decoder.h"

#include <QBuffer>
#include <QImageReader>

TPicture::TPicture(QObject *parent) : QObject(parent) {}

TPicture::Format TPicture::sniffFormat(const QByteArray &data)
{
    if (data.isEmpty())
        return Format::None;
    if (data.startsWith("\xFF\xD8\xFF"))
        return Format::Jpeg;
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return Format::Gif;
    if (data.startsWith("BM"))
        return Format::Bmp;
    if (data.startsWith(QByteArray("\x00\x00\x01\x00", 4)))
        return Format::Ico;
    return Format::Unknown;
}

TPicture::Decoded TPicture::decode(const QByteArray &data)
{
    Decoded decoded;
    QByteArray qtFormat; // the name of Qt's reader of the format
    // Only icons contribute further images (their other sizes); a GIF shows its first frame.
    bool furtherImages = false;
    switch (sniffFormat(data)) {
    case Format::None:
        return decoded;
    case Format::Unknown:
        decoded.error = QStringLiteral("unknown picture format");
        return decoded;
    case Format::Jpeg: {
        JpegDecodeResult jpeg = decodeJpeg(data);
        if (!jpeg.error.isEmpty())
            decoded.error = QStringLiteral("JPEG: %1").arg(jpeg.error);
        else
            decoded.images.append(jpeg.image);
        return decoded;
    }
    case Format::Gif:
        qtFormat = "gif";
        break;
    case Format::Bmp:
        qtFormat = "bmp";
        break;
    case Format::Ico:
        qtFormat = "ico";
        furtherImages = true;
        break;
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormat);
    // The format is known from the first bytes; without this, a format that no plugin
    // claims (BMP is built in) has every installed image plugin loaded to be asked.
    reader.setAutoDetectImageFormat(false);
    do {
        // Qt's readers know the size from the header; a picture too large is not read.
        if (const QSize size = reader.size();
            size.isValid() && qint64(size.width()) * size.height() > MaxDecodedPixels) {
            decoded.images.clear();
            decoded.error =
                QStringLiteral("%1: %2").arg(QString::fromLatin1(qtFormat).toUpper(),
                                             oversizedPictureMessage(size.width(), size.height()));
            break;
        }
        QImage image = reader.read();
        if (image.isNull()) {
            if (decoded.images.isEmpty())
                decoded.error = QStringLiteral("%1: %2").arg(
                    QString::fromLatin1(qtFormat).toUpper(), reader.errorString());
            break;
        }
        decoded.images.append(image);
    } while (furtherImages && reader.jumpToNextImage());
    return decoded;
}

void TPicture::setData(const QByteArray &data)
{
    Decoded decoded = decode(data);
    m_error = decoded.error;
    if (!m_error.isEmpty()) {
        m_data.clear();
        m_images.clear();
        m_image = QImage();
        m_format = Format::None;
    } else {
        m_data = data;
        m_images = decoded.images;
        m_image = m_images.isEmpty() ? QImage() : m_images.first();
        m_format = sniffFormat(data);
    }
    emit OnChange(this);
}

void TPicture::clear()
{
    setData(QByteArray());
}

QString TPicture::checkData(const QByteArray &data) const
{
    return decode(data).error;
}
