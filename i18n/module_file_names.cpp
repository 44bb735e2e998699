#include "i18n/module_file_names.h"

#include "core/executable_path.h"
#include "i18n/locale_identifiers.h"

#include <QFileInfo>

#include <thermexa_languages.h>

#include <algorithm>

namespace {

// How many letters of the abbreviation the second candidate keeps: two ("ENU" -> "EN"). The
// build stages every shipped module under the same name (resources/languages/
// shipped_languages.cmake), from the same number.
constexpr qsizetype kFallbackLetters = THERMEXA_MODULE_FALLBACK_LETTERS;

// The path up to the extension's dot: the folder as it is, then the file name before its last
// ".", or the whole file name when it has no extension (a leading dot starts a hidden name,
// not an extension). Only the file name is looked at, so a dot in a folder's name is never
// taken for an extension.
QString pathWithoutExtension(const ExecutablePathParts &path)
{
    const qsizetype dot = path.fileName.lastIndexOf(u'.');
    if (dot > 0)
        return path.folder + path.fileName.first(dot);
    return path.folder + path.fileName;
}

} // namespace

QStringList languageModuleCandidates(qint32 localeIdentifier, const QString &applicationFilePath)
{
    const QString abbreviation = abbreviatedLanguageName(localeIdentifier);
    const ExecutablePathParts path = splitExecutablePath(applicationFilePath);
    if (abbreviation.isEmpty() || path.fileName.isEmpty())
        return {};

    const QString stem = pathWithoutExtension(path) + u'.';
    QStringList candidates{stem + abbreviation};
    if (abbreviation.size() > kFallbackLetters)
        candidates.append(stem + abbreviation.first(kFallbackLetters));
    return candidates;
}

bool isLanguageModuleInstalled(qint32 localeIdentifier, const QString &applicationFilePath)
{
    const QStringList candidates = languageModuleCandidates(localeIdentifier, applicationFilePath);
    return std::any_of(candidates.cbegin(), candidates.cend(),
                       [](const QString &path) { return QFileInfo(path).isFile(); });
}
