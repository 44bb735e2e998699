#include "i18n/settings_file_language.h"

#include "core/integer_text.h"
#include "i18n/profile_line.h"

#include <thermexa_version.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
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

// The settings file is read as Qt's own reader reads it, since Qt's settings may share the
// file; where that differs from Language.ini's reader (profile_reader.cpp), it must:
//  - "\n", "\r\n" and a CR alone end a line (LineReader);
//  - ";" starts a comment anywhere outside quotes, "..." carries a value over line ends, and
//    a backslash escapes the next byte (LineReader, unescapedValue); keys are unescaped too;
//  - a section's name and a key lose every kind of white space around them (tabs, line ends,
//    form feeds...), as Qt trims them, and a "[" without a "]" still makes a header whose
//    name runs to the end of the line;
//  - the file is walked in its own bytes, undecoded, so that every byte not of the language
//    stays as it was; the General section's name, plain ASCII, matches in any letter case.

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

// A value as Qt unescapes it, or none when it is a list (a "," outside quotes): blanks before
// it and (unless it is quoted) after it dropped, quotes removed, escapes decoded ("\t", "\x31",
// "\61"; a backslash before any other byte or a line end drops both).
// Each byte of 0x80 and above stands for one character that is no digit. Qt decodes the plain
// bytes of a value as UTF-8 with one decoder that it never flushes: a sequence still
// incomplete after the last plain byte gives no character at all (escapes and quotes after it
// do not complete it), so its bytes are taken back here.
std::optional<QString> unescapedValue(QByteArrayView value)
{
    QString result;
    QList<qsizetype> pendingAt; // where the characters of an incomplete UTF-8 sequence stand
    int pendingNeeded = 0;      // how many continuation bytes it still lacks
    bool inQuotes = false;
    bool quoted = false;
    qsizetype keep = 0; // trailing blanks are dropped back to here
    const auto skipBlanks = [&value](qsizetype &i) {
        while (i < value.size() && (value[i] == ' ' || value[i] == '\t'))
            ++i;
    };
    // The code of the digits of `base` from `i` on; false when there is none.
    const auto numberAt = [&value](qsizetype &i, int base, char16_t &code) {
        const auto digit = [base](char c) {
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : 99;
            return d < base ? d : -1;
        };
        const qsizetype first = i;
        for (code = 0; i < value.size() && digit(value[i]) >= 0; ++i)
            code = char16_t(code * base + digit(value[i]));
        return i > first;
    };
    qsizetype i = 0;
    skipBlanks(i);
    while (i < value.size()) {
        const char c = value[i++];
        if (c == '"') {
            inQuotes = !inQuotes;
            quoted = true;
            if (!inQuotes)
                skipBlanks(i);
            keep = result.size();
        } else if (c == ',' && !inQuotes) {
            return std::nullopt;
        } else if (c == '\\') {
            keep = result.size();
            if (i >= value.size())
                break;
            const char escaped = value[i++];
            char16_t code = 0;
            if (QByteArrayView("abfnrtv\"?'\\").contains(escaped)) {
                result += QChar(u'\x01'); // a character, and no digit
            } else if (escaped == 'x') {
                if (numberAt(i, 16, code))
                    result += QChar(code);
            } else if (escaped >= '0' && escaped <= '7') {
                --i;
                numberAt(i, 8, code);
                result += QChar(code);
            } else if (isLineEnd(escaped) && i < value.size() && isLineEnd(value[i]) &&
                       value[i] != escaped) {
                ++i;
            }
            keep = result.size();
        } else {
            const uchar byte = uchar(c);
            if (pendingNeeded > 0 && byte >= 0x80 && byte <= 0xBF) {
                --pendingNeeded;
            } else {
                // A sequence cut short by this byte was a character after all.
                if (pendingNeeded > 0)
                    keep = std::max(keep, pendingAt.back() + 1);
                pendingAt.clear();
                pendingNeeded = byte >= 0xC2 && byte <= 0xDF   ? 1
                                : byte >= 0xE0 && byte <= 0xEF ? 2
                                : byte >= 0xF0 && byte <= 0xF4 ? 3
                                                               : 0;
            }
            pendingAt.append(result.size());
            result += QChar(byte < 0x80 ? char16_t(c) : u'\x01');
            // The characters of a sequence not yet complete count once it is.
            if (pendingNeeded == 0) {
                pendingAt.clear();
                if (c != ' ' && c != '\t')
                    keep = result.size();
            }
        }
    }
    // Only the sequence's own characters go; what escapes added among them stays.
    if (pendingNeeded > 0) {
        for (auto at = pendingAt.crbegin(); at != pendingAt.crend(); ++at) {
            result.remove(*at, 1);
            if (keep > *at)
                --keep;
        }
    }
    if (!quoted)
        result.truncate(keep);
    return result;
}

// Where the remembered language stands in a file's content.
struct LanguagePlaces
{
    qsizetype contentStart = 0;             // after a byte-order mark
    std::optional<qsizetype> valueStart;    // the last "Language" of the General section:
    qsizetype valueEnd = 0;                 //   its value's bytes, blanks around left out
    qsizetype valueLineEnd = 0;             //   and the end of its line, blanks included
    std::optional<qsizetype> generalHeader; // the line end after the first General header
    QByteArray lineEnd = "\n";              // the file's own line end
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
    LineReader reader(content, places.contentStart);
    while (const std::optional<LogicalLine> line = reader.next()) {
        const QByteArrayView text = content.sliced(line->start, line->end - line->start);
        const ProfileLine<QByteArrayView> parts = classifyProfileLine(
            text, kQtSettingsDialect, line->equals < 0 ? -1 : line->equals - line->start);
        if (parts.kind == ProfileLineKind::SectionHeader) {
            inGeneral = sameSectionName(parts.sectionName, QByteArrayView("general"));
            if (inGeneral && !places.generalHeader && line->terminator >= 0)
                places.generalHeader = line->terminator;
            continue;
        }
        if (!inGeneral || parts.kind != ProfileLineKind::Entry ||
            unescapedKey(parts.key) != RememberedLanguage::valueName())
            continue;
        places.valueStart = parts.value.data() - content.data();
        places.valueEnd = *places.valueStart + parts.value.size();
        places.valueLineEnd = line->end;
    }
    return places;
}

// The stored text as an integer: plain decimal digits, "@String(...)" around them allowed.
qint32 storedInteger(const QString &value)
{
    QStringView text(value);
    if (text.startsWith(u'@')) {
        if (!text.startsWith(u"@String(") || !text.endsWith(u')'))
            return 0;
        text = text.sliced(8).chopped(1);
    }
    return plainDecimalToInt32(text).value_or(0);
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

qint32 SettingsFileLanguage::languageIn(const QByteArray &content)
{
    const LanguagePlaces places = findLanguage(content);
    if (!places.valueStart)
        return 0;
    // Read to the line's end: blanks after an incomplete UTF-8 sequence complete it (wrongly),
    // so it gives a character then.
    const std::optional<QString> value = unescapedValue(QByteArrayView(content).sliced(
        *places.valueStart, places.valueLineEnd - *places.valueStart));
    return value ? storedInteger(*value) : 0;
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
    return result.insert(places.contentStart, section);
}

qint32 SettingsFileLanguage::read() const
{
    const std::optional<QByteArray> content = readRegularFile(m_path);
    return content ? languageIn(*content) : 0;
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
