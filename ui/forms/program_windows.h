#pragma once

// The program's window classes, as a language switch needs to know them: which windows a
// module may describe, and how to check a description of a window that does not exist yet.

#include <QList>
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

// The main window first, then the information window, which is created after the start-up
// switch and whose contents depend on nothing the main window holds.
const QList<ProgramWindowClass> &programWindowClasses();

// The entry of `className`, compared ignoring case as module descriptions name their windows
// ("TFRMINFO"); null when the program has no window of that class.
const ProgramWindowClass *findProgramWindowClass(const QString &className);
