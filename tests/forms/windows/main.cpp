// Test entry for the window tests: offscreen windows, German regional settings, the bundled
// fonts, and settings and home folders inside a temporary folder, so nothing depends on the
// machine or the user running the tests.
#include "ui/kit/application_fonts.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("LANG", "de_DE.UTF-8");
    const QTemporaryDir home;
    if (!home.isValid())
        return 2;
    const QString config = home.filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvalen"));
    QApplication::setApplicationName(QStringLiteral("Thermexa"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RegisterApplicationFonts();

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
