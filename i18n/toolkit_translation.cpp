#include "i18n/toolkit_translation.h"

#include "i18n/locale_identifiers.h"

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

} // namespace

bool setToolkitLanguage(qint32 localeIdentifier, const QString &folder)
{
    const std::optional<QLocale> locale = localeOfIdentifier(localeIdentifier);
    auto translation = std::make_unique<QTranslator>();
    const bool found =
        locale && translation->load(*locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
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
