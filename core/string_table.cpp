#include "core/string_table.h"

#include "core/blank_line.h"
#include "core/integer_text.h"

#include <QStringDecoder>

#include <optional>

namespace {

// Resolves the escapes of one entry's text; on a fault returns false and names it.
bool unescape(QStringView raw, QString &text, QString &fault)
{
    text.clear();
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'\\') {
            text += raw[i];
            continue;
        }
        if (i + 1 >= raw.size()) {
            fault = QStringLiteral("backslash at the end of the text");
            return false;
        }
        const QChar next = raw[++i];
        if (next == u'n')
            text += u'\n';
        else if (next == u't')
            text += u'\t';
        else if (next == u'\\')
            text += u'\\';
        else {
            fault = QStringLiteral("unknown escape \"\\%1\"").arg(next);
            return false;
        }
    }
    return true;
}

StringTableParse failure(int line, const QString &what)
{
    StringTableParse result;
    result.errorLine = line;
    result.errorFault = what;
    return result;
}

} // namespace

QString StringTableParse::errorText() const
{
    return errorLine > 0 ? QStringLiteral("line %1: %2").arg(errorLine).arg(errorFault)
                         : errorFault;
}

StringTableParse parseStringTable(QStringView text)
{
    StringTableParse result;
    int lineNumber = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        QStringView line = text.sliced(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);

        if (isBlankLine(line) || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            return failure(lineNumber, QStringLiteral("expected \"id=text\", found no \"=\""));
        const std::optional<qint32> id = plainDecimalToInt32(line.first(equals));
        if (!id) {
            return failure(
                lineNumber,
                QStringLiteral("\"%1\" is not a 32-bit integer id").arg(line.first(equals)));
        }
        if (result.table.contains(*id))
            return failure(lineNumber, QStringLiteral("id %1 is given twice").arg(*id));
        QString entry;
        QString fault;
        if (!unescape(line.sliced(equals + 1), entry, fault))
            return failure(lineNumber, fault);
        result.table.insert(*id, entry);
    }
    return result;
}

StringTableParse parseStringTable(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(utf8);
    if (!decoder.hasError())
        return parseStringTable(QStringView(text));

    // Name the first line that does not decode.
    int lineNumber = 0;
    qsizetype start = 0;
    while (start <= utf8.size()) {
        qsizetype end = utf8.sliced(start).indexOf('\n');
        end = end < 0 ? utf8.size() : start + end;
        ++lineNumber;
        QStringDecoder lineDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decodedLine = lineDecoder.decode(utf8.sliced(start, end - start));
        if (lineDecoder.hasError())
            return failure(lineNumber, QStringLiteral("not valid UTF-8"));
        start = end + 1;
    }
    return failure(0, QStringLiteral("the string table is not valid UTF-8"));
}
