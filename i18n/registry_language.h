#pragma once

#include "i18n/remembered_language.h"

#include <QString>

// The remembered language in the Windows registry: the value "Language" of type REG_DWORD
// under a key of HKEY_CURRENT_USER. Only a REG_DWORD counts: a value of another type
// (REG_SZ, REG_QWORD, REG_BINARY, ...) is nothing remembered and is replaced by a REG_DWORD
// at the next store. Reading opens the key without creating it; a key that cannot be opened
// holds nothing. Storing creates the key (and its parents) when it does not exist.
class RegistryLanguage final : public RememberedLanguage
{
public:
    // `keyPath` below HKEY_CURRENT_USER, with "\\" between its parts.
    explicit RegistryLanguage(QString keyPath);

    // "SOFTWARE\\<organisation>\\<application>", the program's own key; both names are the
    // program's (thermexa_version.h).
    static QString userKeyPath();

    qint32 read() const override;
    [[nodiscard]] bool store(qint32 currentLanguage) override;

    const QString &keyPath() const { return m_keyPath; }

private:
    QString m_keyPath;
};
