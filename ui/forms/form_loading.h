#pragma once

class QString;
class ComponentRegistry;
class TForm;
struct DescriptionReadResult;

// The registry of every component class the windows are built from.
const ComponentRegistry &FormComponentRegistry();

// The built-in description of a window class ("TfrmMain"), compiled into the program.
QString BuiltInFormDescription(const QString &className);

// Builds a window's components from its built-in description. When the active resource
// module is a language module with a description of this window, that description is then
// applied to the new window as a language switch would apply it, so a window created while
// a language is active starts in that language. A module without a description of the
// window leaves it in the built-in texts.
DescriptionReadResult BuildForm(TForm &form, const QString &className);
