#include "i18n/language_list.h"

#include "core/integer_text.h"
#include "i18n/module_file_names.h"
#include "i18n/profile_reader.h"

QString languageListFileName()
{
    return QStringLiteral("Language.ini");
}

LanguageList readLanguageList(const QString &exeDir, const QString &applicationFilePath)
{
    LanguageList list;
    const QList<ProfileEntry> entries =
        readProfileSection(exeDir + languageListFileName(), QStringLiteral("SPRACHEN"));
    for (const ProfileEntry &entry : entries) {
        const std::optional<qint32> identifier = textToInt32(entry.key);
        if (!identifier) {
            list.invalidKeys.append(entry.key);
            continue;
        }
        list.items.append({entry.value, *identifier,
                           isLanguageModuleInstalled(*identifier, applicationFilePath)});
    }
    return list;
}
