#include "ui/kit/application_fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

// Where Debian's fonts-wine puts its Tahoma-metric faces.
const QStringList tahomaFiles = {
    QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
    QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"),
};

} // namespace

bool RegisterApplicationFonts()
{
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        for (const QString &file : tahomaFiles) {
            if (QFile::exists(file))
                QFontDatabase::addApplicationFont(file);
        }
    }
    if (!QFontDatabase::hasFamily(QStringLiteral("Courier New")))
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    return QFontDatabase::hasFamily(QStringLiteral("Tahoma"));
}
