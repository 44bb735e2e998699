#include "i18n/remembered_language.h"

#if defined(Q_OS_WIN)
#include "i18n/registry_language.h"
#else
#include "i18n/settings_file_language.h"
#endif

QString RememberedLanguage::valueName()
{
    return QStringLiteral("Language");
}

std::unique_ptr<RememberedLanguage> openUserRememberedLanguage()
{
#if defined(Q_OS_WIN)
    return std::make_unique<RegistryLanguage>(RegistryLanguage::userKeyPath());
#else
    return std::make_unique<SettingsFileLanguage>(SettingsFileLanguage::userSettingsPath());
#endif
}
