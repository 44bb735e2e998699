// Pictures: format recognition, JPEG decoding through libjpeg (and damaged JPEG data
// reported instead of crashing), Qt-read formats (a bitmap without loading Qt's image
// plugins), and the picture control's placement, transparency and auto-size.

#include "ui/pixel_support.h"

#include "support/loaded_libraries.h"

#include "ui/controls/timage.h"
#include "ui/foundation/jpeg_decoder.h"
#include "ui/foundation/tpicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

namespace {

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(THERMEXA_WIDGET_FIXTURES "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "fixture " << name << " cannot be read";
        return {};
    }
    return file.readAll();
}

QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image))
        << "writing " << format << ": " << writer.errorString().toStdString();
    return bytes;
}

// A 6 x 4 bitmap: red with a green bottom-left pixel (the transparent colour) and a
// green pixel at (2, 1).
QImage keyedBitmap()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    image.setPixel(0, 3, qRgb(0, 255, 0));
    image.setPixel(2, 1, qRgb(0, 255, 0));
    return image;
}

bool near(QRgb actual, QColor expected, int tolerance)
{
    return std::abs(qRed(actual) - expected.red()) <= tolerance &&
           std::abs(qGreen(actual) - expected.green()) <= tolerance &&
           std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

} // namespace

TEST(Picture, RecognisesFormatsByTheirFirstBytes)
{
    struct Case
    {
        const char *name;
        QByteArray data;
        TPicture::Format format;
    };
    const Case cases[] = {
        {"empty", {}, TPicture::Format::None},
        {"JPEG", QByteArray("\xFF\xD8\xFF\xE0rest", 8), TPicture::Format::Jpeg},
        {"GIF87a", "GIF87a...", TPicture::Format::Gif},
        {"GIF89a", "GIF89a...", TPicture::Format::Gif},
        {"BMP", "BM......", TPicture::Format::Bmp},
        {"ICO", QByteArray("\x00\x00\x01\x00\x01\x00", 6), TPicture::Format::Ico},
        {"cursor is not an icon", QByteArray("\x00\x00\x02\x00\x01\x00", 6),
         TPicture::Format::Unknown},
        {"PNG is not accepted", "\x89PNG\r\n\x1a\n", TPicture::Format::Unknown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TPicture::sniffFormat(c.data), c.format);
    }
}

TEST(Picture, DecodesBaselineJpegWithLibjpeg)
{
    struct Case
    {
        const char *file;
        QSize size;
        QColor color;
    };
    for (const Case &c : {Case{"red8x8.jpg", {8, 8}, QColor(255, 0, 0)},
                          Case{"blue16x16.jpg", {16, 16}, QColor(0x33, 0x66, 0xCC)}}) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = fixture(c.file);
        const JpegDecodeResult direct = decodeJpeg(bytes);
        EXPECT_TRUE(direct.error.isEmpty()) << direct.error.toStdString();
        TPicture picture;
        int notifications = 0;
        QObject::connect(&picture, &TPicture::OnChange, [&] { ++notifications; });
        picture.setData(bytes);
        EXPECT_EQ(notifications, 1);
        EXPECT_TRUE(picture.errorString().isEmpty()) << picture.errorString().toStdString();
        EXPECT_EQ(picture.format(), TPicture::Format::Jpeg);
        ASSERT_EQ(picture.image().size(), c.size);
        for (const QPoint p : {QPoint(0, 0), QPoint(c.size.width() - 1, c.size.height() - 1),
                               QPoint(c.size.width() / 2, c.size.height() / 2)}) {
            const QRgb pixel = picture.image().pixel(p);
            EXPECT_TRUE(near(pixel, c.color, 6))
                << "pixel (" << p.x() << ", " << p.y() << ") is " << colorName(pixel);
        }
        EXPECT_EQ(picture.Data(), bytes) << "the bytes are kept for writing back";
    }
}

TEST(Picture, DamagedJpegIsReportedNotFatal)
{
    const QByteArray good = fixture("blue16x16.jpg");
    ASSERT_GT(good.size(), 200);
    const qsizetype scanStart = good.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(scanStart, 0) << "the fixture has a scan";
    ASSERT_LT(scanStart + 16, good.size() - 2) << "the scan has entropy-coded data to cut";
    struct Case
    {
        const char *name;
        QByteArray data;
    };
    QByteArray corruptScan = good;
    for (qsizetype i = scanStart + 14; i < corruptScan.size() - 2; ++i)
        corruptScan[i] = char(0xFF);
    QByteArray badFrame = good;
    const qsizetype frame = good.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0) << "the fixture is baseline";
    badFrame[frame + 5] = 0; // image height 0
    badFrame[frame + 6] = 0;
    const Case cases[] = {
        {"only the start marker", good.left(3)},
        {"cut inside the headers", good.left(scanStart - 10)},
        {"cut inside the scan", good.left(scanStart + 16)},
        {"entropy data overwritten", corruptScan},
        {"frame header with height 0", badFrame},
        {"garbage after the start marker", QByteArray("\xFF\xD8\xFF") + QByteArray(64, 'x')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TPicture picture;
        picture.setData(good);
        ASSERT_FALSE(picture.isEmpty());
        EXPECT_FALSE(picture.checkData(c.data).isEmpty()) << "checking must report the damage";
        EXPECT_FALSE(picture.isEmpty()) << "checking assigns nothing";
        picture.setData(c.data);
        EXPECT_FALSE(picture.errorString().isEmpty()) << "the damage must be reported";
        EXPECT_TRUE(picture.isEmpty()) << "a damaged picture shows nothing";
        EXPECT_TRUE(picture.Data().isEmpty());
        picture.setData(good);
        EXPECT_TRUE(picture.errorString().isEmpty()) << "a good assignment clears the error";
    }
}

// A header may declare any size: a picture whose decoded size would exceed 64 megapixels is
// refused as damaged before it is allocated (a 12 KB JPEG declaring 65500 x 65500 pixels
// would otherwise ask for 17 GB and write through a null scan line where that fails).
TEST(Picture, RefusesPicturesAbove64Megapixels)
{
    const QByteArray jpeg = fixture("blue16x16.jpg");
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0) << "the fixture is baseline";
    // The frame header holds the height at +5 and the width at +7, big-endian.
    const auto jpegOfSize = [&](int width, int height) {
        QByteArray data = jpeg;
        data[frame + 5] = char(height >> 8);
        data[frame + 6] = char(height);
        data[frame + 7] = char(width >> 8);
        data[frame + 8] = char(width);
        return data;
    };
    // The bitmap's info header holds width and height as 32-bit little-endian at 18 and 22.
    const QByteArray bmp = encode(keyedBitmap(), "bmp");
    const auto bmpOfSize = [&](qint32 width, qint32 height) {
        QByteArray data = bmp;
        for (int i = 0; i < 4; ++i) {
            data[18 + i] = char(width >> (8 * i));
            data[22 + i] = char(height >> (8 * i));
        }
        return data;
    };
    const struct
    {
        const char *name;
        QByteArray data;
        const char *expected;
    } cases[] = {
        {"JPEG 65500 x 65500", jpegOfSize(65500, 65500),
         "JPEG: the picture's size of 65500 x 65500 pixels exceeds 64 megapixels"},
        {"JPEG 16000 x 16000", jpegOfSize(16000, 16000),
         "JPEG: the picture's size of 16000 x 16000 pixels exceeds 64 megapixels"},
        {"JPEG one row above the limit", jpegOfSize(8192, 8193),
         "JPEG: the picture's size of 8192 x 8193 pixels exceeds 64 megapixels"},
        {"BMP 9000 x 8000", bmpOfSize(9000, 8000),
         "BMP: the picture's size of 9000 x 8000 pixels exceeds 64 megapixels"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TPicture picture;
        EXPECT_EQ(picture.checkData(c.data).toStdString(), c.expected);
        picture.setData(c.data);
        EXPECT_EQ(picture.errorString().toStdString(), c.expected);
        EXPECT_TRUE(picture.isEmpty());
    }
}

TEST(Picture, ReadsGifBmpAndIconThroughQt)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(QColor(0, 0, 255));
    struct Case
    {
        const char *name;
        QByteArray data;
        TPicture::Format format;
        QSize size;
        QColor topLeft;
    };
    const Case cases[] = {
        {"GIF", fixture("blue5x3.gif"), TPicture::Format::Gif, {5, 3}, QColor(0, 0, 255)},
        {"BMP", encode(keyedBitmap(), "bmp"), TPicture::Format::Bmp, {6, 4}, QColor(255, 0, 0)},
        {"ICO", encode(icon, "ico"), TPicture::Format::Ico, {16, 16}, QColor(0, 0, 255)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TPicture picture;
        picture.setData(c.data);
        EXPECT_TRUE(picture.errorString().isEmpty()) << picture.errorString().toStdString();
        EXPECT_EQ(picture.format(), c.format);
        EXPECT_EQ(picture.image().size(), c.size);
        EXPECT_TRUE(near(picture.image().pixel(0, 0), c.topLeft, 0))
            << colorName(picture.image().pixel(0, 0));
    }
    TPicture broken;
    broken.setData(QByteArray("BM") + QByteArray(10, '\0'));
    EXPECT_FALSE(broken.errorString().isEmpty()) << "a broken bitmap is reported";
    broken.setData(QByteArray("not a picture"));
    EXPECT_FALSE(broken.errorString().isEmpty()) << "an unknown format is reported";
}

TEST(Picture, ReadsABitmapWithoutLoadingImagePlugins)
{
    // A bitmap is read by Qt's built-in reader. Asked the way Qt asks by default, Qt would
    // first load every installed image plugin to ask whether one of them reads it.
    if (!canListLoadedLibraries())
        GTEST_SKIP() << "no list of loaded libraries here";
    ASSERT_EQ(loadedImagePlugins(), "") << "loaded before";
    TPicture picture;
    picture.setData(fixture("pattern4x2.bmp"));
    ASSERT_TRUE(picture.errorString().isEmpty()) << picture.errorString().toStdString();
    ASSERT_EQ(picture.image().size(), QSize(4, 2));
    EXPECT_EQ(colorName(picture.image().pixel(0, 0)), "#FF0000");
    EXPECT_EQ(colorName(picture.image().pixel(3, 1)), "#FFFF00");
    EXPECT_EQ(colorName(picture.image().pixel(1, 0)), "#0000FF");
    EXPECT_EQ(loadedImagePlugins(), "");
}

TEST(Image, PlacesThePictureAndKeysOutTheBottomLeftColour)
{
    const QColor background(10, 20, 30);
    const QColor red(255, 0, 0);
    struct Case
    {
        const char *name;
        bool center;
        bool transparent;
        QPoint origin;
    };
    const Case cases[] = {
        {"top-left, opaque", false, false, {0, 0}},
        {"centred, opaque", true, false, {(15 - 6) / 2, (9 - 4) / 2}},
        {"centred, transparent", true, true, {(15 - 6) / 2, (9 - 4) / 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(40, 40);
        window.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, background);
        window.setPalette(palette);
        auto *image = new TImage(&window);
        image->setBounds(5, 5, 15, 9);
        image->setCenter(c.center);
        image->setTransparent(c.transparent);
        image->Picture()->setData(encode(keyedBitmap(), "bmp"));
        showAndWait(&window);
        const QImage shot = grabImage(&window);
        const QPoint o = c.origin + QPoint(5, 5);
        EXPECT_TRUE(pixelIs(shot, o.x(), o.y(), red)) << "picture's top-left";
        EXPECT_TRUE(pixelIs(shot, o.x() + 5, o.y() + 3, red)) << "picture's bottom-right";
        const QColor keyed = c.transparent ? background : QColor(0, 255, 0);
        EXPECT_TRUE(pixelIs(shot, o.x(), o.y() + 3, keyed)) << "bottom-left pixel";
        EXPECT_TRUE(pixelIs(shot, o.x() + 2, o.y() + 1, keyed)) << "same colour inside";
        if (c.origin.x() > 0) {
            EXPECT_TRUE(pixelIs(shot, o.x() - 1, o.y(), background)) << "left of the picture";
        }
    }
}

TEST(Image, AutoSizeTakesThePictureSize)
{
    QWidget window;
    auto *image = new TImage(&window);
    image->setBounds(57, 8, 100, 100);
    image->setAutoSize(true);
    image->Picture()->setData(fixture("blue5x3.gif"));
    EXPECT_EQ(image->geometry(), QRect(57, 8, 5, 3));
    auto *fixed = new TImage(&window);
    fixed->setBounds(0, 0, 100, 100);
    fixed->Picture()->setData(fixture("blue5x3.gif"));
    EXPECT_EQ(fixed->geometry(), QRect(0, 0, 100, 100)) << "without AutoSize the size stays";
}
