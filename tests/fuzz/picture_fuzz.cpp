// Pictures of window descriptions: JPEG through libjpeg, GIF, BMP and ICO through Qt's
// readers, picked by the first bytes. Any bytes either decode into images no larger than
// 64 megapixels, or leave the picture empty with a reason, the same reason the check gives.

#include "fuzz_check.h"

#include "ui/foundation/jpeg_decoder.h"
#include "ui/foundation/tpicture.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt's image readers are plugins, found through the application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "picture_fuzz";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TPicture picture;
    picture.setData(bytes);
    const QString error = picture.errorString();
    FUZZ_CHECK(
        picture.checkData(bytes) == error,
        QStringLiteral("assigning: '%1', checking: '%2'").arg(error, picture.checkData(bytes)));
    if (!error.isEmpty()) {
        FUZZ_CHECK(picture.isEmpty() && picture.images().isEmpty() && picture.Data().isEmpty(),
                   error);
        return 0;
    }
    if (bytes.isEmpty()) {
        FUZZ_CHECK(picture.isEmpty(), QStringLiteral("an image from no bytes"));
        return 0;
    }
    FUZZ_CHECK(!picture.images().isEmpty() && picture.image() == picture.images().first(),
               QStringLiteral("decoded without an image"));
    for (const QImage &image : picture.images()) {
        FUZZ_CHECK(!image.isNull() && qint64(image.width()) * image.height() <= MaxDecodedPixels,
                   QStringLiteral("image %1 x %2").arg(image.width()).arg(image.height()));
        // Every scan line exists and can be read.
        volatile uchar sink = 0;
        for (int y = 0; y < image.height(); y += std::max(1, image.height() / 8))
            sink = sink + image.constScanLine(y)[image.bytesPerLine() - 1];
    }
    return 0;
}
