#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// Locale identifiers: the 32-bit numbers that name a language and region (1031 German
// (Germany), 1033 English (United States)), with their three-letter abbreviated language
// names (DEU, ENU) that name the language modules.

// The built-in language and the identifier used when the system's locale maps to none.
inline constexpr qint32 GermanGermany = 1031;
inline constexpr qint32 EnglishUnitedStates = 1033;

// The three-letter abbreviated language name of an identifier ("DEU" for 1031), or an empty
// text when the identifier is not known: on Windows the system's own (GetLocaleInfo), of at
// most four characters; elsewhere the fixed table's.
QString abbreviatedLanguageName(qint32 localeIdentifier);

// The fixed table's abbreviated language name of an identifier, or an empty text.
QString fixedAbbreviatedLanguageName(qint32 localeIdentifier);

// The language and territory an identifier stands for, or none when it is not known.
std::optional<QLocale> localeOfIdentifier(qint32 localeIdentifier);

// The identifier of a locale's language and territory, or none when no identifier has them.
std::optional<qint32> identifierOfLocale(const QLocale &locale);

// The system's default locale identifier: on Windows the main thread's locale at start
// (GetThreadLocale), elsewhere QLocale::system() mapped by language and territory;
// EnglishUnitedStates when there is none.
qint32 systemDefaultLocaleIdentifier();
