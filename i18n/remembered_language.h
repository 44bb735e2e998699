#pragma once

#include <QtGlobal>
#include <memory>

class QSettings;

// The per-user remembered language: the one value "Language" (a locale identifier) of the
// settings of organisation "Norvalen", application "Thermexa". Nothing else is read or written.
class RememberedLanguage
{
public:
    // Works on `settings`, which must outlive this object (tests pass settings of their own).
    explicit RememberedLanguage(QSettings &settings);

    // The per-user settings in the platform's native format (the registry key
    // HKEY_CURRENT_USER\SOFTWARE\Norvalen\Thermexa on Windows, a configuration file elsewhere).
    // None when the configuration file's place holds something other than a regular file (a
    // named pipe, a device, a folder): nothing is remembered then, and storing fails.
    static std::unique_ptr<QSettings> openUserSettings();

#if !defined(Q_OS_WIN) && !defined(Q_OS_DARWIN)
    // The configuration file: "Norvalen/Thermexa.conf" in the user's configuration folder
    // ($XDG_CONFIG_HOME, else ~/.config), the file QSettings itself would choose.
    static QString userSettingsPath();

    // The settings in the configuration file at `path`, as openUserSettings opens its own:
    // none when the place holds something other than a regular file; values are read as the
    // texts they are, so no content makes reading allocate more than the file's size.
    static std::unique_ptr<QSettings> openSettingsFile(const QString &path);
#endif

    // The remembered locale identifier, or 0 when nothing is remembered: the value is missing,
    // 0, or not a 32-bit integer (a text, a number out of range), in which case it is simply
    // overwritten at the next store.
    qint32 read() const;

    // Stores `currentLanguage` and writes it through. Returns false when it could not be
    // stored (the settings file cannot be created or written); the caller then reports it.
    [[nodiscard]] bool store(qint32 currentLanguage);

    // The name of the value: "Language".
    static QString valueName();

private:
    QSettings &FSettings;
};
