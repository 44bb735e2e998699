#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

// The per-user remembered language: one locale identifier, stored under the name "Language"
// when the main window closes and read when it is next created. Nothing else is stored.
class RememberedLanguage
{
public:
    virtual ~RememberedLanguage() = default;

    // The remembered locale identifier, or 0 when nothing is remembered: the value is missing,
    // 0, or not a 32-bit integer of the store's own kind, in which case it is simply
    // overwritten at the next store. Reading never creates anything.
    virtual qint32 read() const = 0;

    // Stores `currentLanguage` and writes it through, creating the store when it does not
    // exist. False when it could not be stored; the caller then reports it.
    [[nodiscard]] virtual bool store(qint32 currentLanguage) = 0;

    // The name of the value: "Language".
    static QString valueName();
};

// The current user's remembered language where this platform keeps it: on Windows the
// REG_DWORD value "Language" under HKEY_CURRENT_USER\SOFTWARE\Norvalen\Thermexa
// (i18n/registry_language.h), elsewhere the settings file "Norvalen/Thermexa.conf" in the
// user's configuration folder (i18n/settings_file_language.h).
std::unique_ptr<RememberedLanguage> openUserRememberedLanguage();
