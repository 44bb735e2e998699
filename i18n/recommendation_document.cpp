#include "i18n/recommendation_document.h"

#include "core/program_location.h"
#include "i18n/locale_identifiers.h"

#include <QFileInfo>

QString GetRecommendationFile(const QString &applicationFilePath, qint32 currentLanguage)
{
    const QString documentName = currentLanguage == GermanGermany
                                     ? QStringLiteral("empfehlung_l_de.html")
                                     : QStringLiteral("empfehlung_l_en.html");
    const QString path = ExeDirFromApplicationPath(applicationFilePath) + documentName;
    return QFileInfo(path).isFile() ? path : QString();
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
