#include "i18n/remembered_language.h"

#include "core/text_format.h"
#include "core/text_ids.h"
#include "core/text_resources.h"

#include <QFileInfo>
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
    case QMetaType::QString: {
        const QString text = value.toString();
        const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
        if (text.size() == firstDigit)
            return std::nullopt;
        for (qsizetype i = firstDigit; i < text.size(); ++i) {
            if (text[i] < u'0' || text[i] > u'9')
                return std::nullopt;
        }
        bool ok = false;
        const int number = text.toInt(&ok, 10);
        return ok ? std::optional<qint32>(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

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
    const QString path = userSettingsPath();
    const QFileInfo location(path);
    if (location.exists() && !location.isFile())
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::NativeFormat);
#endif
}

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

QString RememberedLanguage::storeFailedMessage()
{
    return formatMessage(LoadText(TextId::SettingWriteFailed), {valueName()});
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
