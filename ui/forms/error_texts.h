#pragma once

#include "core/table_load_reporter.h"

#include <QString>

// The wording of the error boxes the main window shows. The layers below report what went
// wrong (a table file missing, a key of the language list that is no integer, the language
// that could not be stored); the words come from the active module's string table here, at
// the moment the box is shown, so they are always in the current language.

// Text 2000 or 2001 with the table file's name: "Benötigte Datei 'DeltaL.tab' wurde nicht
// gefunden!" in the built-in language.
QString tableLoadErrorText(TableLoadFault fault, const QString &fileName);

// The conversion error for a language-list key that is no integer:
// "'<key>' ist kein gültiger Integerwert" in the built-in language; the key is inserted as it is.
QString notAnIntegerText(const QString &key);

// The error for a language that could not be remembered at closing:
// "Fehler beim Setzen der Daten für 'Language'" in the built-in language.
QString languageStoreFailedText();
