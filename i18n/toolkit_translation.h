#pragma once

// The toolkit's own texts in the program's language: the print dialog and the boxes it asks
// with ("... already exists. Do you want to overwrite it?", "... is not writable"), the
// buttons of those boxes and the names of keys beside menu items ("Strg+P" in German, "Ctrl+P"
// in English). They come from the toolkit's translation of a language, "qtbase_<language>.qm"
// (Debian's qt6-translations-l10n); the toolkit's own language is English.

#include "i18n/toolkit_translations_folder.h"

#include <QString>
#include <QtGlobal>

// Makes the toolkit's texts those of the language of `localeIdentifier`: its translation from
// `folder` is installed in the application in place of the one installed before, never beside
// it. A shipped language takes the translation its entry names (i18n/shipped_languages.h),
// any other the locale's most specific file (qtbase_de_CH.qm, then qtbase_de.qm). A language
// without a translation there, and an identifier without a language (0 or unknown), remove the
// installed one: the toolkit's texts are English then. Asking again for the language already
// installed changes nothing. Installing or removing a translation tells every window
// (QEvent::LanguageChange, posted). Returns whether a translation is installed afterwards.
// GUI thread, with the application object in place.
bool setToolkitLanguage(qint32 localeIdentifier, const QString &folder);
