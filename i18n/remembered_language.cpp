#include "i18n/remembered_language.h"

#include "core/integer_text.h"

#include <QFileInfo>
#include <QIODevice>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

#include <limits>
#include <optional>

namespace {

// A stored value as a 32-bit integer: an integer within range, or a text of decimal digits
// with an optional "-" (the configuration-file form of an integer).
std::optional<qint32> storedInt32(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        if (value.toULongLong() > quint64(std::numeric_limits<qint32>::max()))
            return std::nullopt;
        return static_cast<qint32>(value.toULongLong());
    case QMetaType::Long:
    case QMetaType::LongLong: {
        const qlonglong number = value.toLongLong();
        if (number < std::numeric_limits<qint32>::min() ||
            number > std::numeric_limits<qint32>::max())
            return std::nullopt;
        return static_cast<qint32>(number);
    }
    case QMetaType::QString:
        return plainDecimalToInt32(value.toString());
    default:
        return std::nullopt;
    }
}

#if !defined(Q_OS_WIN) && !defined(Q_OS_DARWIN)
// The configuration file is read and written as plain "key=value" lines under "[section]"
// headers, the layout Qt's own configuration files have. Unlike Qt's reader, a value is kept
// as the text it is: a serialised value ("@Variant(...)") is never decoded, because decoding
// trusts the sizes it declares, and a few bytes declaring a huge list would take gigabytes.
// The program itself only ever stores a plain integer.
bool readPlainSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    QString prefix;
    const QList<QByteArray> lines = device.readAll().split('\n');
    for (const QByteArray &rawLine : lines) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString section = line.mid(1, line.size() - 2).trimmed();
            prefix = section == u"General" ? QString() : section + u'/';
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue;
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        const QString key = line.left(equals).trimmed().replace(u'\\', u'/');
        map.insert(prefix + key, value);
    }
    return true;
}

bool writePlainSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    // Keys without a group belong to "[General]", which comes first.
    QMap<QString, QStringList> sections;
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        const qsizetype slash = entry.key().indexOf(u'/');
        const QString section = slash < 0 ? QStringLiteral("General") : entry.key().left(slash);
        QString key = slash < 0 ? entry.key() : entry.key().mid(slash + 1);
        key.replace(u'/', u'\\');
        sections[section].append(key + u'=' + entry.value().toString());
    }
    QByteArray text;
    const auto appendSection = [&text](const QString &name, const QStringList &lines) {
        if (!text.isEmpty())
            text += '\n';
        text += '[' + name.toUtf8() + "]\n";
        for (const QString &line : lines)
            text += line.toUtf8() + '\n';
    };
    if (sections.contains(QStringLiteral("General")))
        appendSection(QStringLiteral("General"), sections.take(QStringLiteral("General")));
    for (auto section = sections.cbegin(); section != sections.cend(); ++section)
        appendSection(section.key(), section.value());
    return device.write(text) == text.size();
}

QSettings::Format plainSettingsFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), readPlainSettings, writePlainSettings);
    return format;
}
#endif

} // namespace

RememberedLanguage::RememberedLanguage(QSettings &settings) : FSettings(settings) {}

std::unique_ptr<QSettings> RememberedLanguage::openUserSettings()
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Norvalen"), QStringLiteral("Thermexa"));
#else
    // QSettings opens its file as it is constructed, and opening a named pipe or a device
    // waits for a writer that never comes; so the location is looked at first, and one that
    // is not a regular file holds nothing remembered and takes nothing at closing.
    return openSettingsFile(userSettingsPath());
#endif
}

#if !defined(Q_OS_WIN) && !defined(Q_OS_DARWIN)
std::unique_ptr<QSettings> RememberedLanguage::openSettingsFile(const QString &path)
{
    const QFileInfo location(path);
    if (location.exists() && !location.isFile())
        return nullptr;
    return std::make_unique<QSettings>(path, plainSettingsFormat());
}
#endif

#if !defined(Q_OS_WIN) && !defined(Q_OS_DARWIN)
QString RememberedLanguage::userSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Norvalen/Thermexa.conf");
}
#endif

QString RememberedLanguage::valueName()
{
    return QStringLiteral("Language");
}

qint32 RememberedLanguage::read() const
{
    return storedInt32(FSettings.value(valueName())).value_or(0);
}

bool RememberedLanguage::store(qint32 currentLanguage)
{
    if (!FSettings.isWritable())
        return false;
    FSettings.setValue(valueName(), currentLanguage);
    FSettings.sync();
    return FSettings.status() == QSettings::NoError;
}
