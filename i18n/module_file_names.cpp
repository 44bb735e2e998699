#include "i18n/module_file_names.h"

#include "i18n/locale_identifiers.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The path up to the extension's dot: everything before the last "." of the file name, or the
// whole path when the file name has no extension (a leading dot starts a hidden name, not an
// extension). Separators of both kinds end the folder part.
QString pathWithoutExtension(const QString &applicationFilePath)
{
    const qsizetype fileNameStart =
        std::max(applicationFilePath.lastIndexOf(u'/'), applicationFilePath.lastIndexOf(u'\\')) + 1;
    const qsizetype dot = applicationFilePath.lastIndexOf(u'.');
    if (dot > fileNameStart)
        return applicationFilePath.first(dot);
    return applicationFilePath;
}

bool hasFileName(const QString &applicationFilePath)
{
    return !applicationFilePath.isEmpty() && !applicationFilePath.endsWith(u'/') &&
           !applicationFilePath.endsWith(u'\\');
}

} // namespace

QStringList languageModuleCandidates(qint32 localeIdentifier, const QString &applicationFilePath)
{
    const QString abbreviation = abbreviatedLanguageName(localeIdentifier);
    if (abbreviation.isEmpty() || !hasFileName(applicationFilePath))
        return {};

    const QString stem = pathWithoutExtension(applicationFilePath) + u'.';
    QStringList candidates{stem + abbreviation};
    if (abbreviation.size() > 2)
        candidates.append(stem + abbreviation.first(2));
    return candidates;
}

bool isLanguageModuleInstalled(qint32 localeIdentifier, const QString &applicationFilePath)
{
    const QStringList candidates = languageModuleCandidates(localeIdentifier, applicationFilePath);
    return std::any_of(candidates.cbegin(), candidates.cend(),
                       [](const QString &path) { return QFileInfo(path).isFile(); });
}
