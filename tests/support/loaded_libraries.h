#pragma once

// The shared objects this process has mapped whose path contains a given part, read from
// /proc/self/maps: for tests that something was not loaded. Where the file does not exist,
// canListLoadedLibraries() says so. The Windows suites under Wine read the Wine process's
// own map through the drive that holds the Linux root; Qt's plugins are linked into those
// programs, so no plugin shows there.

#include <QFile>
#include <QString>
#include <QStringList>

#include <string>

inline bool canListLoadedLibraries()
{
    return QFile::exists(QStringLiteral("/proc/self/maps"));
}

inline QStringList loadedLibraries(const QString &pathPart)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList found;
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return found;
    // Each line: address range, permissions, offset, device, inode, path (when mapped from a
    // file); the path is everything from the first '/' on.
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        if (path.contains(pathPart) && !found.contains(path))
            found.append(path);
    }
    return found;
}

// Qt's image plugins this process has loaded, one text for a test message; empty for none.
inline std::string loadedImagePlugins()
{
    return loadedLibraries(QStringLiteral("/imageformats/")).join(u' ').toStdString();
}
