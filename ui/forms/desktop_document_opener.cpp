#include "ui/forms/desktop_document_opener.h"

#include "core/program_location.h"

#if defined(Q_OS_WIN)
#include <QDir>

#include <windows.h>

#include <shellapi.h>
#else
#include <QProcess>
#endif

void DesktopDocumentOpener::openDocument(const QString &path, const QString &workingFolder)
{
#if defined(Q_OS_WIN)
    // The shell's verb "open" with the program the user has associated with the document's
    // type, the program's folder as working folder; it returns without waiting for the viewer
    // and its answer is not examined.
    const std::wstring document = QDir::toNativeSeparators(path).toStdWString();
    const std::wstring folder = QDir::toNativeSeparators(workingFolder).toStdWString();
    ShellExecuteW(nullptr, L"open", document.c_str(), nullptr, folder.c_str(), SW_SHOWNORMAL);
#else
#if defined(Q_OS_MACOS)
    const QString viewer = QStringLiteral("open");
#else
    const QString viewer = QStringLiteral("xdg-open");
#endif
    // The viewer runs apart from this program, so it gets the document's real path (a
    // file URL when the folder's name has no exact QString spelling), never the program's
    // own handle-based name of its folder.
    const QByteArray realPath = realPathBytes(path);
    QProcess::startDetached(viewer, {realPath.isEmpty() ? path : viewerArgumentForPath(realPath)},
                            workingFolder);
#endif
}
