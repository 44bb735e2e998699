#pragma once

// Switching the program's language while its windows are open.
//
// A switch is all-or-nothing. The language's module file is read whole, then each of its
// window descriptions is checked against the window of that class (every component found
// by name, every setting known and of a fitting type) without changing anything. A window
// class that has no window yet (the information window during the start-up switch) is
// checked against a throw-away instance built as its class was registered
// (ui/forms/program_windows.h), so that its later creation cannot fail. Only a module that
// passes becomes the active resource module; then every existing window is re-read from it
// in place. A module that fails changes nothing: windows, texts and the active module stay
// as they were.
//
// The built-in module (core/text_resources.h) is a resource module like any other: it holds
// the built-in texts and descriptions, so reading a window "from the active module" is the
// same step whichever module is active.

#include "ui/description/description_reader.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class LanguageModule;
class ResourceModule;
class TForm;
struct QMetaObject;

Q_DECLARE_LOGGING_CATEGORY(languageSwitchLog)

namespace LanguageSwitch {

enum class LoadOutcome {
    Activated, // the module passed its check and is the active resource module now
    NotFound,  // no candidate file holds a valid module (or the language has no name)
    Rejected,  // a description does not fit its window; `message` holds the reader's error
};

struct ModuleLoad
{
    LoadOutcome outcome = LoadOutcome::NotFound;
    // The reader's error as the user sees it (descriptionReadErrorText, error_texts.h), worded
    // in the language active before the switch (so it is never empty because the rejected
    // module lacks the reader's texts).
    QString message;
    // Why the module was not taken, for developers and translators: NotFound lists each
    // candidate file with the fault that ruled it out (none when the language has no
    // abbreviation); Rejected holds the reader's error with the file it came from and what
    // exactly did not fit. Empty when the module was activated.
    QStringList reasons;
};

// Loads the module of `lcid` beside the executable (three-letter name, then two-letter),
// checks it against the windows and, when it passes, makes it the active resource module
// through SetResourceModule. On any other outcome nothing has changed. The module's language
// is `lcid` from then on.
ModuleLoad LoadLanguageModule(qint32 lcid, const QString &applicationFilePath);

// Writes why the module of `lcid` was not taken (`load.reasons`) to the log category
// "thermexa.language" at info level, which is off unless enabled, for example with
// QT_LOGGING_RULES="thermexa.language.info=true". The user sees only the error box.
void logReasons(qint32 lcid, const ModuleLoad &load);

// Makes `module` the active resource module; the module active before is released (the
// switch drops its reference to it). A null module makes the built-in texts active.
// Returns `module`.
std::shared_ptr<const ResourceModule>
SetResourceModule(std::shared_ptr<const ResourceModule> module);

// Checks every description of `module` against each window of `windows` whose class it
// names (ignoring case); a class without a window there is checked against a throw-away
// instance when its registered class can build one (the information window), and is
// otherwise left unchecked, as it is never read. Returns the first failure.
DescriptionReadResult checkLanguageModule(const LanguageModule &module,
                                          const QList<TForm *> &windows);

// The program's windows that exist, shown or hidden, in the order of the application's
// list of top-level widgets.
QList<TForm *> existingForms();

// Re-reads every existing window from the active resource module. Each window keeps its
// position (the user put it there). Stops at the first read that fails and returns it.
DescriptionReadResult ReloadAllForms();

// Re-reads one window from the descriptions of its class chain; keeps its position.
DescriptionReadResult ReloadForm(TForm &window);

// What reading a class chain or one description did: whether any description was found,
// and the reader's result (a failure stops the chain).
struct FormRead
{
    bool found = false;
    DescriptionReadResult read;
};

// Reads the descriptions of `windowClass` and its ancestors, base class first, into
// `window`; TForm and its bases have none. Every class of the chain is tried.
FormRead ReadFormChain(const QMetaObject &windowClass, TForm &window);

// Reads the description `name` of `module` (the built-in module when null) into the existing
// `window` as inherited: components found by name, nothing created or deleted. A module
// without that description leaves the window exactly as it was (found = false).
FormRead ReadFormResource(const QString &name, const ResourceModule *module, TForm &window);

} // namespace LanguageSwitch
