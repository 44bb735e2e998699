#include "ui/forms/program_windows.h"

#include <QList>

#include <utility>

namespace {

QList<ProgramWindowClass> &registeredClasses()
{
    static QList<ProgramWindowClass> classes;
    return classes;
}

} // namespace

void registerProgramWindowClass(ProgramWindowClass windowClass)
{
    for (ProgramWindowClass &registered : registeredClasses()) {
        if (registered.className == windowClass.className) {
            registered = std::move(windowClass);
            return;
        }
    }
    registeredClasses().append(std::move(windowClass));
}

const ProgramWindowClass *findProgramWindowClass(const QString &className)
{
    for (const ProgramWindowClass &windowClass : registeredClasses()) {
        if (windowClass.className.compare(className, Qt::CaseInsensitive) == 0)
            return &windowClass;
    }
    return nullptr;
}
