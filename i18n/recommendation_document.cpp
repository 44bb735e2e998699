#include "i18n/recommendation_document.h"

#include "core/program_location.h"
#include "i18n/locale_identifiers.h"

#include <QFileInfo>
#include <QProcess>

#include <algorithm>

#ifdef Q_OS_WIN
#include <QDesktopServices>
#include <QUrl>
#endif

namespace {

// The folder part of a path with its trailing delimiter ("/opt/t/Thermexa" -> "/opt/t/").
QString folderWithDelimiter(const QString &filePath)
{
    const qsizetype lastDelimiter =
        std::max(filePath.lastIndexOf(u'/'), filePath.lastIndexOf(u'\\'));
    return filePath.first(lastDelimiter + 1);
}

} // namespace

QString GetRecommendationFile(const QString &applicationFilePath, qint32 currentLanguage)
{
    const QString documentName = currentLanguage == GermanGermany
                                     ? QStringLiteral("empfehlung_l_de.html")
                                     : QStringLiteral("empfehlung_l_en.html");
    const QString path = folderWithDelimiter(applicationFilePath) + documentName;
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
    opener.openDocument(path, folderWithDelimiter(path));
}
