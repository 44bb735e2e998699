#pragma once

// The window classes a language switch knows beyond the windows that are open: which windows
// a module may describe, and how to check a description of a window that does not exist yet.
// The switch itself knows no window class; the program's entry registers its windows
// (app/window_classes.h) before it builds the first of them.

#include <QString>

#include <functional>
#include <memory>

class TForm;

struct ProgramWindowClass
{
    QString className; // as the window's meta-object names it, "TfrmInfo"
    // Builds a hidden instance with the components of the built-in description (none of
    // their settings, which a check does not look at), so that a description of the class
    // can be checked while no window of it exists; empty for a class whose window exists
    // whenever a switch runs (the main window).
    std::function<std::unique_ptr<TForm>()> buildForCheck;
};

// Adds `windowClass`, in place of an entry of the same class name. GUI thread only, like
// every switch.
void registerProgramWindowClass(ProgramWindowClass windowClass);

// The entry of `className`, compared ignoring case as module descriptions name their windows
// ("TFRMINFO"); null when no window class of that name has been registered.
const ProgramWindowClass *findProgramWindowClass(const QString &className);
