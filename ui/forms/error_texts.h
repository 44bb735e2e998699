#pragma once

#include "core/table_load_reporter.h"

#include <QString>

struct DescriptionReadResult;

// The wording of every error box the program shows. The layers below report what went wrong
// (a table file missing, a key of the language list that is no integer, the language that
// could not be stored, a window description that does not fit its window); the words come
// from the active module's string table here, at the moment the box is shown, so they are
// always in the current language. Names reported from below are inserted as they are.

// The text of a table file's fault with the file's name: "Benötigte Datei 'DeltaL.tab' wurde
// nicht gefunden!" in the built-in language; a last line cut short names `line` too
// ("... ist unvollständig: Zeile 16 bricht ab!").
QString tableLoadErrorText(TableLoadFault fault, const QString &fileName, int line = 0);

// The conversion error for a language-list key that is no integer:
// "'<key>' ist kein gültiger Integerwert" in the built-in language; the key is inserted as it is.
QString notAnIntegerText(const QString &key);

// The error for a language that could not be remembered at closing:
// "Fehler beim Setzen der Daten für 'Language'" in the built-in language.
QString languageStoreFailedText();

// The error for a result sheet that could not be printed.
QString sheetNotPrintedText();

// The error for a language whose module cannot be loaded: "Language file not found!", the same
// English text whatever language is active. It is fixed and never translated: it says that
// the texts of the chosen language are not there, and the language still active is not the
// one the user asked for, so no module's words are the right ones for it.
QString languageFileNotFoundText();

// The error of a failed window-description read; empty when the read did not fail for a
// fault of the description. A setting's fault reads "Fehler beim Lesen von
// <component>.<setting>: <reason>"; a text that does not parse gives the stream-format text
// with its position: "Ungültiges Stream-Format (Zeile 2, Spalte 13)". What exactly did not
// fit (the parser's or the decoder's English words) stays in the result's detail.
QString descriptionReadErrorText(const DescriptionReadResult &read);

// For developers and logs: the worded error followed by the detail in brackets, when there is
// one ("Fehler beim Lesen von lblL.Caption: ... (expected a value)").
QString descriptionReadReport(const DescriptionReadResult &read);
