#include "ui/forms/program_windows.h"

#include "ui/forms/Info_frm.h"
#include "ui/forms/Main_frm.h"

const QList<ProgramWindowClass> &programWindowClasses()
{
    static const QList<ProgramWindowClass> classes = {
        {QString::fromLatin1(TfrmMain::staticMetaObject.className()), {}},
        {QString::fromLatin1(TfrmInfo::staticMetaObject.className()),
         [] { return std::unique_ptr<TForm>(TfrmInfo::componentsForCheck()); }},
    };
    return classes;
}

const ProgramWindowClass *findProgramWindowClass(const QString &className)
{
    for (const ProgramWindowClass &windowClass : programWindowClasses()) {
        if (windowClass.className.compare(className, Qt::CaseInsensitive) == 0)
            return &windowClass;
    }
    return nullptr;
}
