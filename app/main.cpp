// Program entry: the application, the program's windows registered with the language switch,
// then the main window (whose creation step runs to its end inside its constructor); the
// information window is built when "Info" first asks for it. The event loop shows the main
// window and runs until it has been closed, which runs its closing step. No arguments are
// read. While the window is being built, the session bus is connected on a thread of its own
// (see session_bus_warm_up.h).

#include "app/session_bus_warm_up.h"
#include "app/window_classes.h"
#include "core/program_location.h"
#include "ui/forms/Info_frm.h"
#include "ui/forms/Main_frm.h"
#include "ui/foundation/application_fonts.h"
#include "ui/foundation/application_style.h"
#include "ui/foundation/font_engine.h"

#include <thermexa_version.h>

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // The program reads no command line, and neither may the toolkit: its own options
    // (-reverse, -geometry, -platform, ...) would take effect otherwise. The application object
    // gets the program's name alone; it keeps the count and the array for its whole life.
    static char programName[] = THERMEXA_APPLICATION_NAME;
    static char *programArguments[] = {argc > 0 ? argv[0] : programName, nullptr};
    static int programArgumentCount = 1;
    choosePlatformFontEngine();
    QApplication application(programArgumentCount, programArguments);
    QApplication::setOrganizationName(QStringLiteral(THERMEXA_ORGANIZATION_NAME));
    QApplication::setApplicationName(QStringLiteral(THERMEXA_APPLICATION_NAME));
    QApplication::setApplicationVersion(QStringLiteral(THERMEXA_VERSION));
    const SessionBusWarmUp sessionBus;
    installApplicationStyle();
    registerApplicationFonts();
    registerProgramWindowClasses();

    TfrmMain frmMain(programFilePath());
    std::unique_ptr<TfrmInfo> frmInfo;
    frmMain.setInfoWindow([&frmMain, &frmInfo] {
        if (!frmInfo)
            frmInfo = std::make_unique<TfrmInfo>([&frmMain] { return frmMain.tables(); });
        return frmInfo.get();
    });

    frmMain.show();
    application.exec();
    return 0;
}
