// The remembered language as the settings file holds it: the input is the whole per-user
// settings file. Whatever it holds, the remembered value is a 32-bit integer written as one
// (decimal digits with an optional "-", or a stored integer variant), else 0 (nothing
// remembered).

#include "fuzz_check.h"

#include "i18n/remembered_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdint>
#include <limits>
#include <memory>

namespace {

QTemporaryDir *folder = nullptr;

qint32 expectedLanguage(const QVariant &value)
{
    bool ok = false;
    qlonglong number = 0;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        const bool negative = text.startsWith(u'-');
        QStringView digits = QStringView(text).mid(negative ? 1 : 0);
        if (digits.isEmpty())
            return 0;
        for (const QChar c : digits) {
            if (c.unicode() < u'0' || c.unicode() > u'9')
                return 0;
        }
        while (digits.size() > 1 && digits.front() == u'0')
            digits = digits.mid(1); // leading zeros change nothing
        if (digits.size() > 10)
            return 0;
        number = digits.toLongLong(&ok) * (negative ? -1 : 1);
    } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::Long ||
               value.typeId() == QMetaType::LongLong) {
        number = value.toLongLong(&ok);
    } else if (value.typeId() == QMetaType::UInt || value.typeId() == QMetaType::ULong ||
               value.typeId() == QMetaType::ULongLong) {
        const qulonglong unsignedNumber = value.toULongLong(&ok);
        if (unsignedNumber > qulonglong(std::numeric_limits<qint32>::max()))
            return 0;
        number = static_cast<qlonglong>(unsignedNumber);
    }
    if (!ok || number < std::numeric_limits<qint32>::min() ||
        number > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(number);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    folder = new QTemporaryDir;
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A new file name every time: settings files are cached by name.
    static quint64 serial = 0;
    const QString path = folder->filePath(QStringLiteral("settings%1.conf").arg(++serial));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    qint32 remembered = 0;
    QVariant stored;
    {
        const std::unique_ptr<QSettings> settings = RememberedLanguage::openSettingsFile(path);
        if (!settings)
            std::abort(); // a regular file was just written there
        remembered = RememberedLanguage(*settings).read();
        stored = settings->value(RememberedLanguage::valueName());
    }
    QFile::remove(path);
    const qint32 expected = expectedLanguage(stored);
    FUZZ_CHECK(remembered == expected, QStringLiteral("stored %1 (%2) gave %3, expected %4")
                                           .arg(stored.toString(), stored.typeName())
                                           .arg(remembered)
                                           .arg(expected));
    return 0;
}
