#include "i18n/profile_reader.h"

#include "core/cp1252.h"
#include "i18n/profile_line.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringView>

#include <algorithm>

// Written by hand: QSettings sorts keys, merges duplicates and decodes escapes, while the
// language list needs the entries exactly as they stand in the file.

namespace {

// Language.ini is a Windows profile file and is read by Windows's rules for one; where they
// differ from the settings file's reader (settings_file_language.cpp), they must:
//  - a line ends at LF (a CR before it is dropped); a CR alone ends no line;
//  - ";" makes a comment only at the start of a line, and is part of a value anywhere else;
//  - a value enclosed in one matching pair of quotes ("..." or '...') loses them, and there
//    are no escapes: "\" is an ordinary character of a language's name;
//  - blanks and tabs are all that surrounds names and values, and a "[" without a "]" makes
//    no header (the line is read as an entry, if it has a "=");
//  - the text is decoded first, so section names match in any letter case of Unicode.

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
        const ProfileLine<QStringView> line =
            classifyProfileLine(withoutBlanksAround(rawLine), kWindowsProfileDialect);
        if (line.kind == ProfileLineKind::SectionHeader) {
            if (inSection)
                break; // only the first section of that name is read
            inSection = !sectionSeen && sameSectionName(line.sectionName, QStringView(sectionName));
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        if (inSection && line.kind == ProfileLineKind::Entry)
            entries.append({line.key.toString(), cutToMaxLength(unquote(line.value)).toString()});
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
