#include "core/program_location.h"

#include "core/executable_path.h"

#include <QCoreApplication>
#include <QFile>

#if defined(Q_OS_WIN)
#include <windows.h>

#include <vector>
#endif

#if defined(Q_OS_UNIX)
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Bytes that are invalid in the encoding do not survive decoding and encoding again, so the
// comparison fails for them.
bool spelledExactly(const QByteArray &bytes)
{
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

} // namespace

QString programFilePathFromBytes(const QByteArray &executable)
{
#if defined(Q_OS_LINUX)
    if (spelledExactly(executable))
        return QFile::decodeName(executable);
    // Only "/" separates folders on Linux (see splitExecutablePath); this split is of the
    // file system's bytes, which may spell no QString.
    const qsizetype slash = executable.lastIndexOf('/');
    // For "/app" the slash is at 0 and the part before it is empty, so the root is named outright.
    const QByteArray folder = slash > 0 ? executable.first(slash) : QByteArray("/");
    const QByteArray name = executable.sliced(slash + 1);
    // O_PATH needs no read permission on the folder, and O_CLOEXEC keeps programs started later
    // from inheriting the handle.
    const int handle = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return QFile::decodeName(executable);
    return QStringLiteral("/proc/self/fd/%1/").arg(handle) + QFile::decodeName(name);
#else
    return QFile::decodeName(executable);
#endif
}

QString programFilePath()
{
#if defined(Q_OS_WIN)
    // The executable's own path as the system names it, in UTF-16, with its native "\\";
    // the buffer grows until the whole path fits (long paths included).
    std::vector<wchar_t> buffer(MAX_PATH);
    while (true) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (length == 0)
            break;
        // A cut-off path returns the full buffer size, so only a smaller length proves that the
        // path is whole.
        if (length < buffer.size())
            return QString::fromWCharArray(buffer.data(), qsizetype(length));
        buffer.resize(buffer.size() * 2);
    }
#endif
#if defined(Q_OS_LINUX)
    char target[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", target, sizeof target);
    // readlink cuts without an error and adds no terminator: a full buffer may hold a cut path and
    // is refused, and the length is passed explicitly.
    if (length > 0 && length < ssize_t(sizeof target))
        return programFilePathFromBytes(QByteArray(target, length));
#endif
    return QCoreApplication::applicationFilePath();
}

QString exeDirFromApplicationPath(const QString &applicationFilePath)
{
    return splitExecutablePath(applicationFilePath).folder;
}

QByteArray realPathBytes(const QString &path)
{
#if defined(Q_OS_UNIX)
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), resolved))
        return {};
    return QByteArray(resolved);
#else
    return QFile::encodeName(path);
#endif
}

QString viewerArgumentForPath(const QByteArray &realPath)
{
    if (spelledExactly(realPath))
        return QFile::decodeName(realPath);
    // The unreserved characters and "/" stay; every other byte becomes "%XX".
    return QStringLiteral("file://") + QString::fromLatin1(realPath.toPercentEncoding("/"));
}
