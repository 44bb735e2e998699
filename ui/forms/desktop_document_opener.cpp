#include "ui/forms/desktop_document_opener.h"

#include "core/program_location.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include <QDesktopServices>
#include <QUrl>
#endif

void DesktopDocumentOpener::openDocument(const QString &path, const QString &workingFolder)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(workingFolder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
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
