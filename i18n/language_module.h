#pragma once

#include "core/string_table.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ResourceModule;

// A language module file: UTF-8 text, read whole and checked before anything of it is used;
// nothing in it is ever executed. Layout:
//
//   THERMEXA-LANGUAGE-MODULE 2
//   @STRINGTABLE
//   1000=Please select the nozzle length ...
//   @DESCRIPTION TFRMMAIN
//   object frmMain: TfrmMain
//     ...
//   end
//   @DESCRIPTION TFRMINFO
//   ...
//   @END 48213 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08
//
// The first line is the signature with the format version. Every other line belongs to the
// section opened by the last marker line before it; a marker line starts with "@", which no
// string-table line and no line of a window description can start with. Exactly one
// "@STRINGTABLE" section (string-table text format of the core) is required; each
// "@DESCRIPTION <name>" section holds one window description as raw text, names compared
// ignoring case, each name at most once. Only blank lines (core/blank_line.h) may stand
// between the signature and the first marker. A byte-order mark before the signature is
// skipped.
//
// The last line is the end marker: "@END", the number of bytes before it and the SHA-256 of
// those bytes in lower-case hex. A file cut anywhere, even at a line end, or changed after it
// was built fails that check, so a module proves it is whole before anything of it is used.
// The string table must also hold every id of the built-in one: a module lacking a text
// would show empty hints and buttons.

// The first line of every module file.
inline constexpr char LanguageModuleSignature[] = "THERMEXA-LANGUAGE-MODULE 2";
// Larger files are rejected without being read.
inline constexpr qint64 LanguageModuleMaxSize = 16 * 1024 * 1024;

// One window description of a module.
struct ModuleDescription
{
    QString name;  // as written after "@DESCRIPTION", e.g. "TFRMMAIN"
    QString text;  // the description's lines, joined by "\n"
    int firstLine; // line of the file holding the description's first line
};

// The validated contents of one language module file.
class LanguageModule
{
public:
    LanguageModule(StringTable strings, QList<ModuleDescription> descriptions);

    const StringTable &strings() const { return m_strings; }
    const QList<ModuleDescription> &descriptions() const { return m_descriptions; }
    // The description named `name` (ignoring case), or none when the module has none.
    const ModuleDescription *description(const QString &name) const;

    // A resource module with these texts and descriptions, to be made the active one.
    std::shared_ptr<const ResourceModule> toResourceModule(qint32 languageId) const;

private:
    StringTable m_strings;
    QList<ModuleDescription> m_descriptions;
};

// Either a module or the reason why the content is not a valid module.
struct LanguageModuleRead
{
    std::optional<LanguageModule> module;
    QString error; // empty when `module` holds one; otherwise names the file, line and fault
};

// `body` (signature and sections, ending with a line break) with the end marker appended:
// the module file as the builder writes it.
QByteArray sealLanguageModule(const QByteArray &body);

// Checks module content in memory (end marker, sections, completeness of the string table);
// `origin` names it in error messages (a file path).
LanguageModuleRead parseLanguageModule(const QByteArray &content, const QString &origin);

// Reads a module file whole and checks it. A missing file, a folder or another non-file,
// an unreadable or oversized file is reported like damaged content.
LanguageModuleRead readLanguageModuleFile(const QString &filePath);

// The result of looking for a language's module beside the executable.
struct LanguageModuleLoad
{
    std::optional<LanguageModule> module;
    QString filePath;     // the file the module came from; empty when none was loaded
    QStringList failures; // why each candidate tried before (or instead) was not taken
};

// Tries the module files of a language in order (three-letter name, then two-letter name);
// the second is tried when the first is missing or not a valid module. Reads only: making a
// module active is the language switch's step (ui/forms/language_switch.h).
LanguageModuleLoad findLanguageModule(qint32 localeIdentifier, const QString &applicationFilePath);
