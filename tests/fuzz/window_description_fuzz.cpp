// Window-description texts (built in and in language modules): any bytes either parse or give
// one fault with a line and column inside the text; valid UTF-8 parses as its decoded text
// does. libFuzzer's time limit catches input that parses slowly.

#include "fuzz_check.h"

#include "core/window_description/description_parser.h"

#include <QStringConverter>

#include <cstdint>

namespace {

QString describe(const WindowDescriptionParseResult &result)
{
    return result.ok() ? QStringLiteral("parsed: %1").arg(result.root->name)
                       : result.error.toString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const WindowDescriptionParseResult result = parseWindowDescription(bytes);
    if (!result.ok()) {
        FUZZ_CHECK(result.error.line >= 1 && result.error.column >= 1 &&
                       !result.error.message.isEmpty(),
                   describe(result));
        FUZZ_CHECK(result.error.line <= bytes.count('\n') + 1, describe(result));
    }

    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (!decoder.hasError() && !text.startsWith(QChar(0xFEFF))) {
        const WindowDescriptionParseResult fromText = parseWindowDescription(text);
        FUZZ_CHECK(fromText.ok() == result.ok() && fromText.error.line == result.error.line &&
                       fromText.error.column == result.error.column,
                   describe(result) + QStringLiteral(" as bytes, as text ") + describe(fromText));
    }
    return 0;
}
