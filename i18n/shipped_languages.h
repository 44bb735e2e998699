#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

// The languages shipped with the program, as resources/languages/shipped_languages.cmake lists
// them once (the build writes the table from it): what the language menu offers, what is staged
// beside the executable, and what the toolkit's texts follow. Tests go through this list, so a
// new language is tested without a test being touched.
struct ShippedLanguage
{
    const char *abbreviation;       // "ENU": names the module file (Thermexa.ENU)
    qint32 localeIdentifier;        // 1033: its key in Language.ini
    const char *toolkitTranslation; // "de", "pt_BR": Qt's qtbase_<it>.qm; "" for English
    const char *menuName;           // the menu's caption in UTF-8 ("Français")

    QString menuCaption() const { return QString::fromUtf8(menuName); }
};

// Every shipped language in menu order; the first is the built-in language.
std::span<const ShippedLanguage> shippedLanguages();

// The shipped languages but the built-in one: those whose modules are translations.
std::span<const ShippedLanguage> translatedLanguages();

// The shipped language of an identifier, or null when none has it.
const ShippedLanguage *findShippedLanguage(qint32 localeIdentifier);
