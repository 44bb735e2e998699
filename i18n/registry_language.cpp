#include "i18n/registry_language.h"

#include <thermexa_version.h>
#include <windows.h>

#include <string>

namespace {

std::wstring wide(const QString &text)
{
    return text.toStdWString();
}

} // namespace

RegistryLanguage::RegistryLanguage(QString keyPath) : m_keyPath(std::move(keyPath)) {}

QString RegistryLanguage::userKeyPath()
{
    return QStringLiteral("SOFTWARE\\" THERMEXA_ORGANIZATION_NAME "\\" THERMEXA_APPLICATION_NAME);
}

qint32 RegistryLanguage::read() const
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(m_keyPath).c_str(), 0, KEY_QUERY_VALUE, &key) !=
        ERROR_SUCCESS)
        return 0;
    DWORD type = REG_NONE;
    DWORD value = 0;
    DWORD size = sizeof value;
    const LSTATUS status = RegQueryValueExW(key, wide(valueName()).c_str(), nullptr, &type,
                                            reinterpret_cast<BYTE *>(&value), &size);
    RegCloseKey(key);
    // A value of another type, or longer than 4 bytes, is nothing remembered.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value)
        return 0;
    return static_cast<qint32>(value);
}

bool RegistryLanguage::store(qint32 currentLanguage)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(m_keyPath).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const DWORD value = static_cast<DWORD>(currentLanguage);
    const LSTATUS status = RegSetValueExW(key, wide(valueName()).c_str(), 0, REG_DWORD,
                                          reinterpret_cast<const BYTE *>(&value), sizeof value);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}
