// The remembered language as the settings file holds it: the input is the whole per-user
// settings file. Whatever it holds, reading gives a 32-bit integer, the one Qt's own reader
// finds under "Language" when that is one (else 0); storing changes nothing Qt's reader sees
// but the language, and reads back as stored. Qt's reader serves as the reference only for
// files it can read safely: it decodes serialised values ("@Variant(...)"), trusting the
// sizes they declare, so a file the program keeps away from it is kept from it here too.

#include "fuzz_check.h"

#include "i18n/settings_file_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdint>
#include <limits>

namespace {

QTemporaryDir *folder = nullptr;

// What a value Qt's reader gives stands for as a remembered language.
qint32 expectedLanguage(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return 0;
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
    const qlonglong number = digits.toLongLong() * (negative ? -1 : 1);
    if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(number);
}

QString newPath()
{
    // A new file name every time: QSettings caches files by name.
    static quint64 serial = 0;
    return folder->filePath(QStringLiteral("settings%1.conf").arg(++serial));
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        std::abort();
}

// What Qt's reader reads from a file: the language, and every other value by its key.
struct QtReading
{
    QVariant language;
    QVariantMap others;
};

QtReading readWithQt(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    QtReading reading{settings.value(QStringLiteral("Language")), {}};
    for (const QString &key : settings.allKeys()) {
        // Qt looks keys up with their slashes tidied ("/Language" is "Language").
        if (key.split(u'/', Qt::SkipEmptyParts).join(u'/') != u"Language")
            reading.others.insert(key, settings.value(key));
    }
    return reading;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    folder = new QTemporaryDir;
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString before = newPath();
    writeFile(before, content);
    const qint32 remembered = SettingsFileLanguage(before).read();
    const qint32 stored = remembered == 1033 ? 2057 : 1033;
    const QByteArray updated = SettingsFileLanguage::withLanguage(content, stored);
    const QString after = newPath();
    writeFile(after, updated);
    const qint32 readBack = SettingsFileLanguage(after).read();
    FUZZ_CHECK(readBack == stored,
               QStringLiteral("stored %1, read back %2").arg(stored).arg(readBack));

    // Qt's reader as the reference, where it only parses: no serialised values, which it
    // would decode, and no "\0" (its files are texts).
    if (SettingsFileLanguage::mightHoldSerialisedValue(content) ||
        SettingsFileLanguage::mightHoldSerialisedValue(updated) || content.contains('\0')) {
        QFile::remove(before);
        QFile::remove(after);
        return 0;
    }
    const QtReading qtBefore = readWithQt(before);
    const QtReading qtAfter = readWithQt(after);
    QFile::remove(before);
    QFile::remove(after);

    const qint32 expected = expectedLanguage(qtBefore.language);
    FUZZ_CHECK(remembered == expected,
               QStringLiteral("Qt reads \"%1\", the program %2, expected %3")
                   .arg(qtBefore.language.toString())
                   .arg(remembered)
                   .arg(expected));
    FUZZ_CHECK(qtAfter.language == QVariant(QString::number(stored)),
               QStringLiteral("after storing %1 Qt reads \"%2\"")
                   .arg(stored)
                   .arg(qtAfter.language.toString()));
    FUZZ_CHECK(qtBefore.others == qtAfter.others,
               QStringLiteral("storing changed what Qt reads besides the language"));
    return 0;
}
