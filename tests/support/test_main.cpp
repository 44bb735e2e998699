// The one entry of every GoogleTest suite. What a suite needs is chosen where the suite is
// declared (thermexa_add_test_suite in tests/CMakeLists.txt), which compiles this file into it
// with these definitions:
//   THERMEXA_TEST_APPLICATION  0: no application object, 1: QCoreApplication,
//                              2: QApplication on Qt's offscreen platform,
//                              3: QApplication on the X display the environment names
//   THERMEXA_TEST_LC_ALL       the C library's locale (LC_ALL and LANG), e.g. "C.UTF-8"
//   THERMEXA_TEST_GERMAN_LOCALE    the default QLocale is German (Germany), else C
//   THERMEXA_TEST_FUSION_STYLE     the widget style is Fusion, whatever the desktop prefers
//   THERMEXA_TEST_PRIVATE_HOME     HOME, XDG_CONFIG_HOME and the settings files in a temporary
//                                  folder, under the program's organisation and name
//   THERMEXA_TEST_APPLICATION_FONTS  the bundled fonts are registered, as the program does,
//                                  and on a real screen (3) the platform draws text with the
//                                  font engine the program chooses
//   THERMEXA_TEST_FONT_DIR     (Windows) the one folder the offscreen platform reads fonts from
// Everything is set before the application object exists, so nothing depends on the machine,
// the user's locale, settings or home.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLocale>

#if THERMEXA_TEST_APPLICATION == 1
#include <QCoreApplication>
#elif THERMEXA_TEST_APPLICATION >= 2
#include <QApplication>
#endif
#ifdef THERMEXA_TEST_FUSION_STYLE
#include <QStyleFactory>
#endif
#ifdef THERMEXA_TEST_PRIVATE_HOME
#include <thermexa_version.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#endif
#ifdef THERMEXA_TEST_APPLICATION_FONTS
#include "ui/foundation/application_fonts.h"
#include "ui/foundation/font_engine.h"
#endif

int main(int argc, char **argv)
{
#if THERMEXA_TEST_APPLICATION == 2
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
#ifdef THERMEXA_TEST_FONT_DIR
    qputenv("QT_QPA_FONTDIR", THERMEXA_TEST_FONT_DIR);
#endif
    qputenv("LC_ALL", THERMEXA_TEST_LC_ALL);
    qputenv("LANG", THERMEXA_TEST_LC_ALL);

#ifdef THERMEXA_TEST_PRIVATE_HOME
    const QTemporaryDir home;
    if (!home.isValid())
        return 2;
    const QString config = home.filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
#endif

#ifdef THERMEXA_TEST_GERMAN_LOCALE
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
#else
    QLocale::setDefault(QLocale::c());
#endif

#if THERMEXA_TEST_APPLICATION == 3 && defined(THERMEXA_TEST_APPLICATION_FONTS)
    choosePlatformFontEngine();
#endif
#if THERMEXA_TEST_APPLICATION == 1
    QCoreApplication application(argc, argv);
#elif THERMEXA_TEST_APPLICATION >= 2
    QApplication application(argc, argv);
#endif

#ifdef THERMEXA_TEST_PRIVATE_HOME
    QCoreApplication::setOrganizationName(QStringLiteral(THERMEXA_ORGANIZATION_NAME));
    QCoreApplication::setApplicationName(QStringLiteral(THERMEXA_APPLICATION_NAME));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
#endif
#ifdef THERMEXA_TEST_FUSION_STYLE
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
#endif
#ifdef THERMEXA_TEST_APPLICATION_FONTS
    registerApplicationFonts();
#endif

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
