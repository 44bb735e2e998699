// The language list file "Language.ini": the input is the whole file. Every entry read from
// section SPRACHEN is trimmed, unquoted and cut as the profile format promises, and reading
// the file beside an executable lists exactly the entries whose keys are integers, in order.

#include "fuzz_check.h"

#include "core/integer_text.h"
#include "i18n/language_list.h"
#include "i18n/profile_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

QTemporaryDir *folder = nullptr;

bool blank(QChar c)
{
    return c == u' ' || c == u'\t';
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
    const QList<ProfileEntry> entries = parseProfileSection(content, QStringLiteral("SPRACHEN"));
    for (const ProfileEntry &entry : entries) {
        const QString shown = entry.key + u'=' + entry.value;
        FUZZ_CHECK(entry.value.size() <= ProfileValueMaxLength, shown.left(100));
        // A quoted value keeps the blanks inside its quotes; a key has none around it.
        FUZZ_CHECK(entry.key.isEmpty() || (!blank(entry.key.front()) && !blank(entry.key.back())),
                   shown.left(100));
        FUZZ_CHECK(!shown.contains(u'\n'), shown.left(100));
    }

    const QString exeDir = folder->path() + u'/';
    {
        QFile file(exeDir + languageListFileName());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(content) != content.size())
            std::abort();
    }
    const LanguageList list = readLanguageList(exeDir, exeDir + QStringLiteral("Thermexa"));
    QList<qint32> expected;
    QStringList expectedInvalid;
    for (const ProfileEntry &entry : entries) {
        if (const std::optional<qint32> identifier = textToInt32(entry.key))
            expected.append(*identifier);
        else
            expectedInvalid.append(entry.key);
    }
    QList<qint32> listed;
    for (const LanguageListItem &item : list.items) {
        listed.append(item.localeIdentifier);
        FUZZ_CHECK(!item.moduleInstalled, item.caption.left(100)); // no module lies there
    }
    FUZZ_CHECK(listed == expected && list.invalidKeys == expectedInvalid,
               QStringLiteral("%1 languages and %2 invalid keys, the section holds %3 and %4")
                   .arg(listed.size())
                   .arg(list.invalidKeys.size())
                   .arg(expected.size())
                   .arg(expectedInvalid.size()));
    return 0;
}
