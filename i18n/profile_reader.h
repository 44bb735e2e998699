#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// One "key=value" entry of a profile-file section.
struct ProfileEntry
{
    QString key;
    QString value;

    friend bool operator==(const ProfileEntry &, const ProfileEntry &) = default;
};

// The longest value a profile entry yields; longer values are cut to this many characters.
inline constexpr qsizetype ProfileValueMaxLength = 2047;

// Reads the entries of one section of a profile file ("[Section]" headers, "key=value" lines)
// in the order they stand in the file. The section name is matched ignoring case; the first
// section of that name is read. Keys and values lose surrounding blanks and tabs; a value
// enclosed in matching quotes ("..." or '...') loses them; values are cut to
// ProfileValueMaxLength characters. Lines starting with ";" and lines without "=" are
// skipped; duplicate keys are all kept. The text is decoded as Windows reads a profile file:
// UTF-16 (little or big endian) and UTF-8 by their byte-order marks, otherwise UTF-8 when the
// bytes are valid UTF-8, else Windows-1252. A missing or unreadable file, anything but a
// regular file, a file larger than ProfileFileMaxSize, or a missing section gives no entries.
QList<ProfileEntry> readProfileSection(const QString &filePath, const QString &sectionName);

// Larger profile files are not read: a list of languages takes a few hundred bytes.
inline constexpr qint64 ProfileFileMaxSize = 1024 * 1024;

// The text of a profile file's bytes, decoded by the rule above.
QString decodeProfileText(QByteArrayView bytes);

// The same for profile text already in memory.
QList<ProfileEntry> parseProfileSection(const QByteArray &content, const QString &sectionName);
