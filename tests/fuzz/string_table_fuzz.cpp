// String tables (of the language modules): any bytes either give a table or one fault with
// its line; a table written back in the text format reads back to the same table, and the
// bytes read as they do once decoded.

#include "fuzz_check.h"

#include "core/string_table.h"

#include <QStringConverter>

#include <algorithm>
#include <cstdint>

namespace {

QString describe(const StringTableParse &parse)
{
    return parse.ok() ? QStringLiteral("%1 texts").arg(parse.table.size()) : parse.errorText();
}

// The table in the text format, ids ascending.
QString written(const StringTable &table)
{
    QList<int> ids = table.keys();
    std::sort(ids.begin(), ids.end());
    QString text;
    for (int id : ids) {
        QString escaped = table.value(id);
        escaped.replace(u'\\', QStringLiteral("\\\\"))
            .replace(u'\n', QStringLiteral("\\n"))
            .replace(u'\t', QStringLiteral("\\t"));
        // CR LF: a text may end in a carriage return of its own.
        text += QString::number(id) + u'=' + escaped + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const StringTableParse parse = parseStringTable(bytes);
    FUZZ_CHECK(parse.ok() || !parse.errorFault.isEmpty(), describe(parse));
    FUZZ_CHECK(parse.errorLine >= 0, describe(parse));

    // Valid UTF-8 without a byte-order mark reads the same as its decoded text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (!decoder.hasError() && !text.startsWith(QChar(0xFEFF))) {
        const StringTableParse fromText = parseStringTable(text);
        FUZZ_CHECK(fromText.ok() == parse.ok() && fromText.errorLine == parse.errorLine &&
                       fromText.table == parse.table,
                   describe(parse) + QStringLiteral(" as bytes, as text ") + describe(fromText));
    }

    if (parse.ok()) {
        const StringTableParse again = parseStringTable(written(parse.table));
        FUZZ_CHECK(again.ok() && again.table == parse.table,
                   QStringLiteral("written back: ") + describe(again));
    }
    return 0;
}
