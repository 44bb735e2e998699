#pragma once

#include <QString>

// The recommendation document of a language: "empfehlung_l_de.html" beside the executable when
// the language is German (Germany), 1031, and "empfehlung_l_en.html" for every other language.
// Gives its full path when a file (not a folder) of that name exists, else an empty text.
QString GetRecommendationFile(const QString &applicationFilePath, qint32 currentLanguage);

// Opens a document with the desktop's default viewer without waiting for it. The program's
// opener that starts the desktop's viewer is ui/forms/desktop_document_opener.h.
class DocumentOpener
{
public:
    virtual ~DocumentOpener() = default;

    // Opens `path` (passed on as one argument, never through a shell) with `workingFolder` as
    // the viewer's working folder.
    virtual void openDocument(const QString &path, const QString &workingFolder) = 0;
};

// Opens the recommendation document of `currentLanguage` with the executable's folder as the
// working folder. When the document does not exist (it may have been removed since the link
// was shown), nothing is opened and nothing is reported.
void openRecommendationDocument(DocumentOpener &opener, const QString &applicationFilePath,
                                qint32 currentLanguage);
