#include "i18n/toolkit_translation.h"

#include "i18n/locale_identifiers.h"
#include "i18n/shipped_languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTranslator>

#include <memory>
#include <optional>

namespace {

// The one installed translation; owned by the application object, so it ends with it.
QPointer<QTranslator> installedTranslation;

void removeInstalledTranslation()
{
    if (installedTranslation) {
        QCoreApplication::removeTranslator(installedTranslation);
        delete installedTranslation;
    }
}

// Loads the toolkit's translation of a language from `folder` into `translation`: for a
// shipped language the one its entry names, which may be another region's (Qt's own search by
// locale tries the locale's region and the bare language only); for any other language the
// locale's most specific one.
bool loadTranslation(QTranslator *translation, qint32 localeIdentifier, const QString &folder)
{
    if (const ShippedLanguage *shipped = findShippedLanguage(localeIdentifier)) {
        const QString name = QString::fromLatin1(shipped->toolkitTranslation);
        return !name.isEmpty() && translation->load(QStringLiteral("qtbase_") + name, folder);
    }
    const std::optional<QLocale> locale = localeOfIdentifier(localeIdentifier);
    return locale &&
           translation->load(*locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
}

} // namespace

bool setToolkitLanguage(qint32 localeIdentifier, const QString &folder)
{
    auto translation = std::make_unique<QTranslator>();
    const bool found = loadTranslation(translation.get(), localeIdentifier, folder);
    if (!found) {
        removeInstalledTranslation();
        return false;
    }
    if (installedTranslation && QDir::cleanPath(installedTranslation->filePath()) ==
                                    QDir::cleanPath(translation->filePath()))
        return true;
    removeInstalledTranslation();
    translation->setParent(QCoreApplication::instance());
    installedTranslation = translation.release();
    QCoreApplication::installTranslator(installedTranslation);
    return true;
}
