#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a JPEG file's bytes with libjpeg's decompression interface. Damaged data (a
// fatal decoder error, or a warning such as a premature end of the data or corrupt
// entropy-coded data), a size above MaxDecodedPixels or a failed allocation gives a null
// image and a description, never ends the process.
// Pictures whose decoded size exceeds this many pixels (64 megapixels, 256 MiB decoded) are
// refused as damaged before anything is allocated: no picture of the program comes near it,
// and a few bytes of header can declare gigabytes.
inline constexpr qint64 MaxDecodedPixels = qint64(64) * 1024 * 1024;

// The refusal of a picture of `width` x `height` pixels above MaxDecodedPixels.
QString oversizedPictureMessage(qint64 width, qint64 height);

struct JpegDecodeResult
{
    QImage image;
    QString error; // empty on success
};

JpegDecodeResult decodeJpeg(const QByteArray &data);
