#pragma once

#include "i18n/remembered_language.h"

#include <QByteArray>
#include <QString>

// The remembered language in a settings file laid out as Qt's own configuration files are
// ("[General]" and other sections, "key=value" lines): the value "Language" of the General
// section. The file is the user's, and other programs' settings may share it, so storing
// replaces the bytes of that one value (or adds a "Language" line) and keeps every other byte
// as it was. Lines are read as Qt's reader reads them: "\n", "\r\n" and a lone "\r" end a
// line, section names match in any letter case (keys do not), ";" starts a comment, and
// quotes and escapes in the value are understood. A serialised value ("@Variant(...)") is
// never decoded: decoding trusts the sizes it declares, and a few bytes declaring a huge list
// would take gigabytes; such a value counts as nothing remembered.
class SettingsFileLanguage final : public RememberedLanguage
{
public:
    explicit SettingsFileLanguage(QString path);

    // "<organisation>/<application>.conf" in the user's configuration folder ($XDG_CONFIG_HOME,
    // else ~/.config), the file QSettings itself would choose; both names are the program's
    // (thermexa_version.h).
    static QString userSettingsPath();

    // A place that holds something other than a regular file (a named pipe, a device, a
    // folder) is never opened (a pipe would wait for a writer for ever): it holds nothing
    // remembered, and storing there fails.
    qint32 read() const override;
    [[nodiscard]] bool store(qint32 currentLanguage) override;

    const QString &path() const { return m_path; }

    // The file's content with the remembered language set to `currentLanguage`: the value's
    // bytes replaced, or a "Language" line added to the General section (the section first
    // added when there is none). Empty content gives "[General]\nLanguage=<n>\n".
    static QByteArray withLanguage(const QByteArray &content, qint32 currentLanguage);
    // The remembered language the content holds, 0 when none.
    static qint32 languageIn(const QByteArray &content);

private:
    QString m_path;
};
