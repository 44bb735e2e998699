#pragma once

class QString;
class ComponentRegistry;
class TForm;
struct DescriptionReadResult;

// The registry of every component class the windows are built from.
const ComponentRegistry &windowComponentRegistry();

// Builds a window's components from the built-in module's description of its class
// ("TfrmMain"). When another module is active and has a description of this window, that
// description is then applied to the new window as a language switch would apply it, so a
// window created while a language is active starts in that language. A module without a
// description of the window leaves it in the built-in texts.
DescriptionReadResult buildWindow(TForm &window, const QString &className);

// Stops the program when `built` failed: the built-in descriptions are part of the program,
// so a window that cannot be built from them is a broken build, not a user's mistake.
void requireBuilt(const DescriptionReadResult &built, const QString &className);

// Builds only the components of the built-in description of the window's class, named and
// nested as buildWindow builds them, with none of their settings (DescriptionReadMode::
// Components): a hidden window to check another module's description of the class against.
DescriptionReadResult buildWindowComponents(TForm &window, const QString &className);
