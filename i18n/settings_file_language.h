#pragma once

#include "i18n/remembered_language.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The remembered language in a settings file laid out as Qt's own configuration files are
// ("[General]" and other sections, "key=value" lines): the value "Language" of the General
// section. The file is the user's, and other programs' settings may share it, so storing
// replaces the bytes of that one value (or adds a "Language" line) and keeps every other byte
// as it was.
//
// Reading is Qt's own reader's, except where it would decode a serialised value
// ("@Variant(...)"): decoding trusts the sizes the value declares, and a few bytes declaring a
// huge list would take gigabytes. Qt decodes every value of a section the first time any key
// of it is asked for, so a file that might hold one anywhere (mightHoldSerialisedValue) is
// never given to it; only a plain decimal language, as this program writes it, is read from
// such a file. The file is read and checked first and then read by Qt: a file replaced in
// between is the one case the check does not cover, and only this program writes it. Qt
// keeps a file it has read by name, and within one process takes a rewrite of the same size
// and time (to the millisecond) for unchanged; the program reads the file once a run.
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
    // Whether Qt's reader could find a serialised value in the content: a value can only
    // start with "@" where the content holds one, or an escape that stands for one ("\x40",
    // "\100").
    static bool mightHoldSerialisedValue(QByteArrayView content);

private:
    QString m_path;
};
