#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a JPEG file's bytes with libjpeg's decompression interface. Damaged data (a
// fatal decoder error, or a warning such as a premature end of the data or corrupt
// entropy-coded data) gives a null image and a description, never ends the process.
struct JpegDecodeResult
{
    QImage image;
    QString error; // empty on success
};

JpegDecodeResult decodeJpeg(const QByteArray &data);
