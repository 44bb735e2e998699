#pragma once

// Assembling a language module file from its sources: a string table and the descriptions
// of the two windows (see i18n/language_module.h for the file's layout).

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One window description to put into a module, under the window's class name.
struct ModuleDescriptionSource
{
    QString windowClass; // "TfrmMain"
    QString text;
};

// The module file: the signature, "@STRINGTABLE" with `strings`, then one
// "@DESCRIPTION <CLASS>" section per description, class names upper-cased, and the end
// marker that proves the file whole. Each part ends with a line break. Fails (empty result, `error`
// set) when a source holds a line starting with "@", which would open a section of its own.
QByteArray assembleLanguageModule(const QString &strings,
                                  const QList<ModuleDescriptionSource> &descriptions,
                                  QString *error);

// A built-in window description made fit to be applied over the open window, as the German
// module does when the user switches back to German: every picture setting ("{@file}", the
// pictures stay as they are) and the window's own Left and Top (the window stays where the
// user put it) are left out. Fails (empty result, `error` set) when the text, without its
// pictures, does not parse.
QString builtInDescriptionForModule(const QString &builtInText, QString *error);

// A window's texts as translators keep them: one "component.setting = value" entry per line,
// the window itself named by its component name ("frmMain.Caption = ' Thermexa'"), the value
// written as in a window description ('text', #13#10, #160). Blank lines and lines starting
// with "//" are skipped.
struct WindowTextsSource
{
    QString origin; // names the source in messages (its file path)
    QString text;
};

// Where a line of a generated description came from.
struct DescriptionLineOrigin
{
    QString origin; // empty for a line that only gives the component tree
    int line = 0;
};

struct GeneratedDescription
{
    QString text;
    QList<DescriptionLineOrigin> lines; // one per line of `text`
};

// The description to put into a module for a window whose built-in description is
// `builtInText`: the built-in component tree (every "object Name: Class" entry, nested as
// there, nothing else of it) with each entry of `sources`, in order, as a setting of its
// component. So a module applies exactly the entries over the open window, whatever tree
// the translators never see. Fails (none, `error` set with the source and line) for a line
// that is not an entry, a component the window does not have, or an entry given twice;
// the values themselves are checked when the module is checked against the windows.
std::optional<GeneratedDescription> descriptionFromTexts(const QString &builtInText,
                                                         const QList<WindowTextsSource> &sources,
                                                         QString *error);
