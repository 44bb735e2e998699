#include "i18n/recommendation_document.h"

#include "i18n/locale_identifiers.h"

#include <QFileInfo>

#include <algorithm>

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

void openRecommendationDocument(DocumentOpener &opener, const QString &applicationFilePath,
                                qint32 currentLanguage)
{
    const QString path = GetRecommendationFile(applicationFilePath, currentLanguage);
    if (path.isEmpty())
        return;
    opener.openDocument(path, folderWithDelimiter(path));
}
