#include "i18n/profile_reader.h"

#include "core/cp1252.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringView>

#include <algorithm>

// Written by hand: QSettings sorts keys, merges duplicates and decodes escapes, while the
// language list needs the entries exactly as they stand in the file.

namespace {

bool isProfileBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isProfileBlank(text[begin]))
        ++begin;
    while (end > begin && isProfileBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QStringView unquote(QStringView value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

QStringView cutToMaxLength(QStringView value)
{
    if (value.size() <= ProfileValueMaxLength)
        return value;
    QStringView cut = value.first(ProfileValueMaxLength);
    // Never leave half of a surrogate pair at the end.
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

// The section name of a header line "[name]", or a null view when the line is no header.
QStringView sectionHeaderName(QStringView line)
{
    if (!line.startsWith(u'['))
        return {};
    const qsizetype close = line.indexOf(u']');
    if (close < 0)
        return {};
    return trimBlanks(line.sliced(1, close - 1));
}

} // namespace

QString decodeProfileText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.sliced(2));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return Cp1252::decode(bytes);
}

QList<ProfileEntry> parseProfileSection(const QByteArray &content, const QString &sectionName)
{
    const QString text = decodeProfileText(content);

    QList<ProfileEntry> entries;
    bool inSection = false;
    bool sectionSeen = false;
    for (QStringView rawLine : QStringView(text).tokenize(u'\n')) {
        if (rawLine.endsWith(u'\r'))
            rawLine.chop(1);
        const QStringView line = trimBlanks(rawLine);

        const QStringView header = sectionHeaderName(line);
        if (!header.isNull()) {
            if (inSection)
                break; // only the first section of that name is read
            inSection = !sectionSeen && header.compare(sectionName, Qt::CaseInsensitive) == 0;
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        if (!inSection || line.startsWith(u';'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QStringView key = trimBlanks(line.first(equals));
        const QStringView value = cutToMaxLength(unquote(trimBlanks(line.sliced(equals + 1))));
        entries.append({key.toString(), value.toString()});
    }
    return entries;
}

QList<ProfileEntry> readProfileSection(const QString &filePath, const QString &sectionName)
{
    // Only regular files: opening a pipe of that name would wait for a writer forever.
    const QFileInfo info(filePath);
    if (!info.isFile() || info.size() > ProfileFileMaxSize)
        return {};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One byte more than the limit tells a file that grew since its size was taken.
    const QByteArray content = file.read(std::min(info.size(), ProfileFileMaxSize) + 1);
    if (content.size() > ProfileFileMaxSize || file.error() != QFileDevice::NoError)
        return {};
    return parseProfileSection(content, sectionName);
}
