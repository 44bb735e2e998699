#include "i18n/settings_file_language.h"

#include "core/integer_text.h"
#include "i18n/profile_line.h"

#include <thermexa_version.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <optional>

namespace {

constexpr QByteArrayView utf8ByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// One line as Qt's reader delimits it: from its first non-blank byte up to a line end or a
// comment outside quotes. Quotes may carry a value over line ends, and a backslash makes the
// next byte (or line end) part of the line.
struct LogicalLine
{
    qsizetype start = 0;
    qsizetype end = 0;         // one past the last byte of the line
    qsizetype equals = -1;     // the first "=" outside quotes, or -1
    qsizetype terminator = -1; // the first line end after the line, or -1 at the end of the file
};

class LineReader
{
public:
    LineReader(QByteArrayView data, qsizetype position) : m_data(data), m_position(position) {}

    std::optional<LogicalLine> next()
    {
        while (true) {
            while (m_position < m_data.size() && isBlank(m_data[m_position]))
                ++m_position;
            if (m_position >= m_data.size())
                return std::nullopt;
            if (m_data[m_position] != ';')
                break;
            // A comment: to the end of its physical line.
            while (m_position < m_data.size() && !isLineEnd(m_data[m_position]))
                ++m_position;
        }
        LogicalLine line;
        line.start = m_position;
        bool inQuotes = false;
        qsizetype i = m_position;
        for (; i < m_data.size(); ++i) {
            const char c = m_data[i];
            if (c == '"') {
                inQuotes = !inQuotes;
            } else if (c == '=') {
                if (!inQuotes && line.equals < 0)
                    line.equals = i;
            } else if (c == '\\') {
                if (i + 1 < m_data.size()) {
                    ++i;
                    // "\" before "\r\n" or "\n\r" carries the whole line end.
                    if (i + 1 < m_data.size() && isLineEnd(m_data[i]) && isLineEnd(m_data[i + 1]) &&
                        m_data[i] != m_data[i + 1])
                        ++i;
                }
            } else if ((isLineEnd(c) || c == ';') && !inQuotes) {
                break;
            }
        }
        line.end = i;
        m_position = i;
        for (qsizetype j = i; j < m_data.size(); ++j) {
            if (isLineEnd(m_data[j])) {
                line.terminator = j;
                break;
            }
        }
        return line;
    }

private:
    QByteArrayView m_data;
    qsizetype m_position;
};

// The writer must find the very bytes Qt's reader takes for the language, since Qt's settings
// may share the file; where Qt's rules differ from Language.ini's reader (profile_reader.cpp),
// it follows Qt's:
//  - "\n", "\r\n" and a CR alone end a line (LineReader);
//  - ";" starts a comment anywhere outside quotes, "..." carries a value over line ends, and
//    a backslash escapes the next byte (LineReader); keys are unescaped (unescapedKey) and,
//    on Windows only, match in any letter case;
//  - a section's name and a key lose every kind of white space around them (tabs, line ends,
//    form feeds...), as Qt trims them, and a "[" without a "]" still makes a header whose
//    name runs to the end of the line;
//  - the file is walked in its own bytes, undecoded, so that every byte not of the language
//    stays as it was; the General section's name, plain ASCII, matches in any letter case.
#if defined(Q_OS_WIN)
constexpr Qt::CaseSensitivity kKeyLetterCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kKeyLetterCase = Qt::CaseSensitive;
#endif

// A key as Qt unescapes it: "\" is "/", "%XX" and "%UXXXX" are the characters with those
// hexadecimal codes.
QString unescapedKey(QByteArrayView key)
{
    const QString text = QString::fromUtf8(key);
    QString result;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (c == u'%' && i + 1 < text.size()) {
            const bool wide = text.at(i + 1) == u'U';
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype first = i + (wide ? 2 : 1);
            bool ok = false;
            const ushort code =
                first + digits <= text.size() ? text.sliced(first, digits).toUShort(&ok, 16) : 0;
            if (ok) {
                result += QChar(code);
                i = first + digits;
                continue;
            }
        }
        result += c;
        ++i;
    }
    return result;
}

// The value of `c` as a digit of `base` (8 or 16), or -1.
int digitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// The character an escape's digits from `from` on stand for in a value, as Qt's reader takes
// them: every digit of `base` that follows, the code kept in 16 bits.
char16_t escapedCode(QByteArrayView text, qsizetype from, int base)
{
    char16_t code = 0;
    for (qsizetype i = from; i < text.size() && digitValue(text[i], base) >= 0; ++i)
        code = char16_t(code * base + digitValue(text[i], base));
    return code;
}

// How Qt reads a byte-order mark at the start of a file. Up to Qt 6.4 (Debian 12) it reads
// the first line together with the mark: the mark keeps the blanks before the first key from
// being trimmed, and decoding the key drops that one mark only. Qt 6.8 (Debian 13, and the
// Windows build) skips the mark before it reads the first line, which it then reads as every
// other. The releases between were not tried.
constexpr bool kQtReadsTheMarkWithTheFirstLine = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// Where the remembered language stands in a file's content.
struct LanguagePlaces
{
    qsizetype contentStart = 0;             // after a byte-order mark
    std::optional<qsizetype> valueStart;    // the last "Language" of the General section:
    qsizetype valueEnd = 0;                 //   its value's bytes, blanks around left out
    std::optional<qsizetype> generalHeader; // the line end after the first General header
    QByteArray lineEnd = "\n";              // the file's own line end
    // Where Qt reads the first line together with a byte-order mark before it
    // (kQtReadsTheMarkWithTheFirstLine) and the key would read differently without the mark,
    // the line must stay right behind it.
    bool firstKeyNeedsTheMark = false;
};

LanguagePlaces findLanguage(QByteArrayView content)
{
    LanguagePlaces places;
    if (content.startsWith(utf8ByteOrderMark))
        places.contentStart = utf8ByteOrderMark.size();
    // The first line end decides the form of those added: "\n", "\r\n" or "\r".
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (isLineEnd(content[i])) {
            places.lineEnd =
                content.sliced(i, content.sliced(i).startsWith("\r\n") ? 2 : 1).toByteArray();
            break;
        }
    }

    bool inGeneral = true; // keys before the first header belong to the General section
    bool firstLine = true;
    LineReader reader(content, places.contentStart);
    while (const std::optional<LogicalLine> line = reader.next()) {
        const QByteArrayView text = content.sliced(line->start, line->end - line->start);
        const ProfileLine<QByteArrayView> parts = classifyProfileLine(
            text, kQtSettingsDialect, line->equals < 0 ? -1 : line->equals - line->start);
        QString key;
        if (parts.kind == ProfileLineKind::Entry) {
            key = unescapedKey(parts.key);
            const QByteArrayView beforeLine =
                content.sliced(places.contentStart, line->start - places.contentStart);
            if (kQtReadsTheMarkWithTheFirstLine && firstLine && places.contentStart > 0 &&
                !beforeLine.contains('\n') && !beforeLine.contains('\r')) {
                const QString keyWithMark =
                    // The text starts with the mark, which is no white space: only the white
                    // space at its end goes.
                    unescapedKey(
                        withoutBlanksAround(content.first(line->equals), isQtSettingsWhiteSpace));
                places.firstKeyNeedsTheMark = keyWithMark != key;
                key = keyWithMark;
            }
        }
        firstLine = false;
        if (parts.kind == ProfileLineKind::SectionHeader) {
            inGeneral = sameSectionName(parts.sectionName, QByteArrayView("general"));
            if (inGeneral && !places.generalHeader && line->terminator >= 0)
                places.generalHeader = line->terminator;
            continue;
        }
        if (!inGeneral || parts.kind != ProfileLineKind::Entry ||
            key.compare(RememberedLanguage::valueName(), kKeyLetterCase) != 0)
            continue;
        places.valueStart = parts.value.data() - content.data();
        places.valueEnd = *places.valueStart + parts.value.size();
    }
    return places;
}

std::optional<QByteArray> readRegularFile(const QString &path)
{
    const QFileInfo location(path);
    if (!location.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

SettingsFileLanguage::SettingsFileLanguage(QString path) : m_path(std::move(path)) {}

QString SettingsFileLanguage::userSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/" THERMEXA_ORGANIZATION_NAME "/" THERMEXA_APPLICATION_NAME ".conf");
}

bool SettingsFileLanguage::mightHoldSerialisedValue(QByteArrayView content)
{
    if (content.contains('@'))
        return true;
    // Every backslash is taken for the start of an escape, even one Qt reads otherwise (an
    // escaped backslash, a key's "\\"): that only ever refuses more.
    for (qsizetype i = content.indexOf('\\'); i >= 0; i = content.indexOf('\\', i + 1)) {
        const bool hex = i + 1 < content.size() && content[i + 1] == 'x';
        if (escapedCode(content, hex ? i + 2 : i + 1, hex ? 16 : 8) == u'@')
            return true;
    }
    return false;
}

QByteArray SettingsFileLanguage::withLanguage(const QByteArray &content, qint32 currentLanguage)
{
    const LanguagePlaces places = findLanguage(content);
    const QByteArray number = QByteArray::number(currentLanguage);
    QByteArray result = content;
    if (places.valueStart)
        return result.replace(*places.valueStart, places.valueEnd - *places.valueStart, number);
    const QByteArray line = RememberedLanguage::valueName().toLatin1() + '=' + number;
    // After the General header's own line end ("\r\n" counts as one). A header that ends the
    // file has none, and what follows it there may run on (a final "\"): the section is then
    // added at the start as when there is none.
    if (places.generalHeader && *places.generalHeader < content.size()) {
        const qsizetype at = *places.generalHeader;
        const qsizetype after = content.mid(at, 2) == "\r\n" ? at + 2 : at + 1;
        return result.insert(after, line + places.lineEnd);
    }
    QByteArray section = "[General]" + places.lineEnd + line + places.lineEnd;
    if (content.size() > places.contentStart)
        section += places.lineEnd;
    return result.insert(places.firstKeyNeedsTheMark ? 0 : places.contentStart, section);
}

qint32 SettingsFileLanguage::read() const
{
    const std::optional<QByteArray> content = readRegularFile(m_path);
    if (!content)
        return 0;
    if (mightHoldSerialisedValue(*content)) {
        // Qt's reader must not see it, so only the value as this program writes it is taken.
        const LanguagePlaces places = findLanguage(*content);
        if (!places.valueStart)
            return 0;
        const QByteArrayView value = QByteArrayView(*content).sliced(
            *places.valueStart, places.valueEnd - *places.valueStart);
        return plainDecimalToInt32(QString::fromLatin1(value)).value_or(0);
    }
    const QVariant value =
        QSettings(m_path, QSettings::IniFormat).value(RememberedLanguage::valueName());
    if (value.typeId() != QMetaType::QString)
        return 0;
    return plainDecimalToInt32(value.toString()).value_or(0);
}

bool SettingsFileLanguage::store(qint32 currentLanguage)
{
    const QFileInfo location(m_path);
    QByteArray content;
    if (location.exists()) {
        const std::optional<QByteArray> existing = readRegularFile(m_path);
        if (!existing)
            return false;
        content = *existing;
    } else if (!QDir().mkpath(location.absolutePath())) {
        return false;
    }
    // Written beside and then put in place, so a failed write leaves the old file whole.
    // Unbuffered: a write that fails while a buffer is flushed at commit would go unnoticed
    // and put an incomplete file in place.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray updated = withLanguage(content, currentLanguage);
    if (file.write(updated) != updated.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
