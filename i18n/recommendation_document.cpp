#include "i18n/recommendation_document.h"

#include "core/program_location.h"
#include "i18n/locale_identifiers.h"

#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <QDesktopServices>
#include <QUrl>
#endif

QString GetRecommendationFile(const QString &applicationFilePath, qint32 currentLanguage)
{
    const QString documentName = currentLanguage == GermanGermany
                                     ? QStringLiteral("empfehlung_l_de.html")
                                     : QStringLiteral("empfehlung_l_en.html");
    const QString path = ExeDirFromApplicationPath(applicationFilePath) + documentName;
    return QFileInfo(path).isFile() ? path : QString();
}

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

void openRecommendationDocument(DocumentOpener &opener, const QString &applicationFilePath,
                                qint32 currentLanguage)
{
    const QString path = GetRecommendationFile(applicationFilePath, currentLanguage);
    if (path.isEmpty())
        return;
    // The document lies in the program's folder, which is also the viewer's working folder.
    opener.openDocument(path, ExeDirFromApplicationPath(applicationFilePath));
}
