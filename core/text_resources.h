#pragma once

#include "core/string_table.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

// A resource module: the texts and the window descriptions that one language supplies. The
// built-in module holds the German texts and descriptions compiled into the program; a
// language module replaces it while it is active.
class ResourceModule
{
public:
    ResourceModule() = default;
    ResourceModule(int languageId, StringTable strings);

    // Locale identifier of the module's language (1031 for the built-in German module).
    int languageId() const { return m_languageId; }

    const StringTable &strings() const { return m_strings; }
    // The stored text of `id`, or nothing when the table has no such entry.
    std::optional<QString> text(int id) const;

    // Window descriptions by window class name, compared ignoring case ("TFRMMAIN").
    void setDescription(const QString &windowClassName, const QString &description);
    // The same from UTF-8 bytes, which are kept as they are and decoded each time the
    // description is asked for: a window reads its description once, so none is held decoded
    // (twice the bytes) beyond that read. The bytes may point into the program's own data.
    void setEncodedDescription(const QString &windowClassName, const QByteArray &utf8);
    std::optional<QString> description(const QString &windowClassName) const;

private:
    int m_languageId = 0;
    StringTable m_strings;
    QHash<QString, std::variant<QString, QByteArray>> m_descriptions; // keys upper-cased
};

// The program's built-in German module, read once: the compiled-in string table and every
// window description compiled in under ":/forms/" ("TfrmMain.form" is the description of
// TfrmMain). A program without compiled-in descriptions (the core's own tests) gets a module
// with texts only.
std::shared_ptr<const ResourceModule> builtInResourceModule();

// The process-wide active resource module; every text lookup goes through it. It is the
// built-in module until a language switch sets another one. GUI thread only.
class ActiveResourceModule
{
public:
    static std::shared_ptr<const ResourceModule> get();
    // A null module makes the built-in module active again.
    static void set(std::shared_ptr<const ResourceModule> module);
};

// Longest text LoadText hands out; a longer stored text is cut after this many characters.
inline constexpr qsizetype MaxLoadedTextLength = 4095;

// The text of `id` in the active module only (no fall-back to the built-in texts): empty
// text when the active module has no entry, at most MaxLoadedTextLength characters.
// Looked up anew at every call, so a text is always in the current language.
QString LoadText(int id);
