#pragma once

// Assembling a language module file from its sources: a string table and the descriptions
// of the two windows (see i18n/language_module.h for the file's layout).

#include <QByteArray>
#include <QList>
#include <QString>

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
