#pragma once

#include <QStringList>

// The files a language's module may be stored in, in the order the loader tries them: the
// executable's full file name with the extension of its file name replaced by the three-letter
// abbreviated language name, then by its first two letters ("/opt/t/Thermexa.exe" ->
// "/opt/t/Thermexa.DEU", "/opt/t/Thermexa.DE"). A file name without an extension gets "." and
// the abbreviation appended ("Thermexa" -> "Thermexa.DEU"); folder names are never changed.
// The file name is split off as splitExecutablePath (core/executable_path.h) splits it, so on
// Linux a "\\" is a character of the name. An unknown identifier or an empty file name gives
// no candidates.
QStringList languageModuleCandidates(qint32 localeIdentifier, const QString &applicationFilePath);

// Whether a module of the language is installed, i.e. one of its candidates is a file (a
// folder of that name does not count). The language menu enables an item exactly then.
bool isLanguageModuleInstalled(qint32 localeIdentifier, const QString &applicationFilePath);
