#include "app/window_classes.h"

#include "ui/forms/Info_frm.h"
#include "ui/forms/Main_frm.h"
#include "ui/forms/program_windows.h"

void registerProgramWindowClasses()
{
    registerProgramWindowClass({QString::fromLatin1(TfrmMain::staticMetaObject.className()), {}});
    registerProgramWindowClass({QString::fromLatin1(TfrmInfo::staticMetaObject.className()), [] {
                                    return std::unique_ptr<TForm>(TfrmInfo::componentsForCheck());
                                }});
}
