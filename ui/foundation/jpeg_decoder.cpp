#include "ui/foundation/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// The output colour space whose pixels are laid out as QImage::Format_RGB32 stores them:
// blue, green, red, then an alpha of 255 on little-endian machines; JCS_UNKNOWN where
// libjpeg offers none, and the rows are converted from RGB.
#if defined(JCS_ALPHA_EXTENSIONS) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kImageColorSpace = JCS_EXT_BGRA;
#elif defined(JCS_ALPHA_EXTENSIONS)
constexpr J_COLOR_SPACE kImageColorSpace = JCS_EXT_ARGB;
#else
constexpr J_COLOR_SPACE kImageColorSpace = JCS_UNKNOWN;
#endif

// The error manager: libjpeg calls error_exit on a fatal error and must not return, so it
// jumps back into decode(); warnings (damaged data that libjpeg would paper over) are
// turned into errors the same way.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jumpBack;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void failDecoding(j_common_ptr info)
{
    auto *manager = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jumpBack, 1);
}

void emitMessage(j_common_ptr info, int level)
{
    if (level < 0) // a warning: the data is damaged
        failDecoding(info);
}

// Kept free of objects with destructors between setjmp and the jumps back to it.
bool decode(const unsigned char *bytes, unsigned long size, QImage *out, ErrorManager *errors)
{
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors->base);
    errors->base.error_exit = failDecoding;
    errors->base.emit_message = emitMessage;
    errors->message[0] = '\0';
    if (setjmp(errors->jumpBack)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, size);
    jpeg_read_header(&info, TRUE);
    // Refused before the decoder or the image allocates anything of that size.
    if (qint64(info.image_width) * qint64(info.image_height) > MaxDecodedPixels) {
        std::snprintf(
            errors->message, sizeof errors->message, "%s",
            oversizedPictureMessage(info.image_width, info.image_height).toUtf8().constData());
        jpeg_destroy_decompress(&info);
        return false;
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // libjpeg-turbo converts to the image's own pixel layout (0xffRRGGBB as one 32-bit word) with
    // the very colour conversion it uses for plain RGB, so it writes the rows in place.
    const bool intoImage = !cmyk && kImageColorSpace != JCS_UNKNOWN;
    info.out_color_space = cmyk ? JCS_CMYK : intoImage ? kImageColorSpace : JCS_RGB;
    jpeg_start_decompress(&info);
    *out = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (out->isNull()) {
        std::snprintf(errors->message, sizeof errors->message,
                      "not enough memory for the decoded picture");
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (intoImage) {
        while (info.output_scanline < info.output_height) {
            JSAMPROW target = out->scanLine(int(info.output_scanline));
            jpeg_read_scanlines(&info, &target, 1);
        }
    } else {
        const int components = info.output_components;
        JSAMPARRAY row =
            (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                      info.output_width * JDIMENSION(components), 1);
        while (info.output_scanline < info.output_height) {
            const int y = int(info.output_scanline);
            jpeg_read_scanlines(&info, row, 1);
            auto *target = reinterpret_cast<QRgb *>(out->scanLine(y));
            const JSAMPLE *source = row[0];
            for (JDIMENSION x = 0; x < info.output_width; ++x, source += components) {
                if (cmyk) {
                    // Adobe files store CMYK inverted.
                    const int k = source[3];
                    target[x] = qRgb(source[0] * k / 255, source[1] * k / 255, source[2] * k / 255);
                } else {
                    target[x] = qRgb(source[0], source[1], source[2]);
                }
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QString oversizedPictureMessage(qint64 width, qint64 height)
{
    return QStringLiteral("the picture's size of %1 x %2 pixels exceeds 64 megapixels")
        .arg(width)
        .arg(height);
}

JpegDecodeResult decodeJpeg(const QByteArray &data)
{
    JpegDecodeResult result;
    if (data.isEmpty()) {
        result.error = QStringLiteral("empty JPEG data");
        return result;
    }
    ErrorManager errors;
    QImage image;
    if (!decode(reinterpret_cast<const unsigned char *>(data.constData()),
                static_cast<unsigned long>(data.size()), &image, &errors)) {
        result.error = QString::fromUtf8(errors.message);
        return result;
    }
    result.image = image;
    return result;
}
