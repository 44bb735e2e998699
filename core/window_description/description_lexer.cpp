#include "core/window_description/description_lexer.h"

#include <array>
#include <limits>

namespace {

bool isIdentStart(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

constexpr auto kHexDigits = [] {
    std::array<signed char, 128> table{};
    for (auto &entry : table)
        entry = -1;
    for (int i = 0; i < 10; ++i)
        table['0' + i] = static_cast<signed char>(i);
    for (int i = 0; i < 6; ++i) {
        table['a' + i] = static_cast<signed char>(10 + i);
        table['A' + i] = static_cast<signed char>(10 + i);
    }
    return table;
}();

int hexValue(QChar c)
{
    return c.unicode() < 128 ? kHexDigits[c.unicode()] : -1;
}

QString describe(QChar c)
{
    if (c.isNull())
        return QStringLiteral("end of input");
    if (c.isPrint())
        return QStringLiteral("'%1'").arg(c);
    return QStringLiteral("character U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
}

constexpr char32_t kMaxCodePoint = 0x10FFFF;

} // namespace

bool DescriptionToken::isKeyword(QStringView word) const
{
    return type == Type::Identifier && QStringView(text).compare(word, Qt::CaseInsensitive) == 0;
}

DescriptionLexer::DescriptionLexer(QStringView text) : m_text(text) {}

QChar DescriptionLexer::peek(qsizetype ahead) const
{
    const qsizetype at = m_pos + ahead;
    return at < m_text.size() ? m_text[at] : QChar();
}

void DescriptionLexer::advance()
{
    if (m_pos >= m_text.size())
        return;
    if (m_text[m_pos] == QLatin1Char('\n')) {
        ++m_line;
        m_column = 1;
    } else {
        ++m_column;
    }
    ++m_pos;
}

void DescriptionLexer::skipBlanksAndComments()
{
    while (m_pos < m_text.size()) {
        const QChar c = peek();
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
            c == QLatin1Char('\n')) {
            advance();
        } else if (c == QLatin1Char('/') && peek(1) == QLatin1Char('/')) {
            while (m_pos < m_text.size() && peek() != QLatin1Char('\n'))
                advance();
        } else {
            return;
        }
    }
}

DescriptionToken DescriptionLexer::makeError(int line, int column, const QString &message) const
{
    DescriptionToken token;
    token.type = DescriptionToken::Type::Error;
    token.text = message;
    token.line = line;
    token.column = column;
    return token;
}

DescriptionToken DescriptionLexer::next()
{
    skipBlanksAndComments();
    DescriptionToken token;
    token.line = m_line;
    token.column = m_column;
    if (m_pos >= m_text.size())
        return token;

    const QChar c = peek();
    if (isIdentStart(c))
        return lexIdentifier(token);
    if (isDigit(c) || c == QLatin1Char('$') ||
        (c == QLatin1Char('-') && (isDigit(peek(1)) || peek(1) == QLatin1Char('$'))))
        return lexNumber(token);
    if (c == QLatin1Char('\'') || c == QLatin1Char('#'))
        return lexString(token);
    if (QStringView(u"=:,.+[]()<>{}").contains(c)) {
        token.type = DescriptionToken::Type::Symbol;
        token.symbol = c;
        advance();
        return token;
    }
    return makeError(m_line, m_column, QStringLiteral("unexpected %1").arg(describe(c)));
}

DescriptionToken DescriptionLexer::lexIdentifier(DescriptionToken token)
{
    const qsizetype start = m_pos;
    while (isIdentStart(peek()) || isDigit(peek()))
        advance();
    token.type = DescriptionToken::Type::Identifier;
    token.text = m_text.sliced(start, m_pos - start).toString();
    return token;
}

DescriptionToken DescriptionLexer::lexNumber(DescriptionToken token)
{
    const bool negative = peek() == QLatin1Char('-');
    if (negative)
        advance();
    const bool hex = peek() == QLatin1Char('$');
    if (hex)
        advance();

    const int base = hex ? 16 : 10;
    // Accumulate as a negative number so that the most negative 64-bit value fits too.
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    qint64 magnitude = 0; // <= 0
    int digits = 0;
    bool overflow = false;
    while (true) {
        const int d = hex ? hexValue(peek()) : (isDigit(peek()) ? peek().unicode() - '0' : -1);
        if (d < 0)
            break;
        if (magnitude < (kMin + d) / base)
            overflow = true;
        else
            magnitude = magnitude * base - d;
        ++digits;
        advance();
    }
    if (digits == 0)
        return makeError(token.line, token.column,
                         QStringLiteral("expected hexadecimal digits after '$', found %1")
                             .arg(describe(peek())));
    if (isIdentStart(peek()) || isDigit(peek()))
        return makeError(
            token.line, token.column,
            QStringLiteral("malformed number: %1 follows its digits").arg(describe(peek())));
    if (overflow || (!negative && magnitude == kMin))
        return makeError(token.line, token.column,
                         QStringLiteral("number out of the 64-bit range"));
    token.type = DescriptionToken::Type::Integer;
    token.integer = negative ? magnitude : -magnitude;
    return token;
}

// A string is a run of quoted parts and #nn character codes with nothing between them:
// 'L-Maß in Abhängigkeit des'#13#10'Anspritzpunktdurchmessers'. Quoted parts end on
// their line; '' inside quotes stands for one quote.
DescriptionToken DescriptionLexer::lexString(DescriptionToken token)
{
    QString text;
    while (true) {
        if (peek() == QLatin1Char('\'')) {
            const int line = m_line;
            const int column = m_column;
            advance();
            while (true) {
                const QChar c = peek();
                if (m_pos >= m_text.size() || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                    return makeError(line, column,
                                     QStringLiteral("unterminated string: expected a closing "
                                                    "quote before the end of the line"));
                advance();
                if (c == QLatin1Char('\'')) {
                    if (peek() != QLatin1Char('\''))
                        break;
                    advance();
                }
                text.append(c);
            }
        } else if (peek() == QLatin1Char('#')) {
            const int line = m_line;
            const int column = m_column;
            advance();
            const bool hex = peek() == QLatin1Char('$');
            if (hex)
                advance();
            char32_t code = 0;
            int digits = 0;
            while (true) {
                const int d =
                    hex ? hexValue(peek()) : (isDigit(peek()) ? peek().unicode() - '0' : -1);
                if (d < 0)
                    break;
                code = code * (hex ? 16 : 10) + char32_t(d);
                if (code > kMaxCodePoint)
                    return makeError(line, column,
                                     QStringLiteral("character code beyond U+10FFFF"));
                ++digits;
                advance();
            }
            if (digits == 0)
                return makeError(line, column,
                                 QStringLiteral("expected a character code after '#', found %1")
                                     .arg(describe(peek())));
            if (code >= 0xD800 && code <= 0xDFFF)
                return makeError(
                    line, column,
                    QStringLiteral("character code %1 is a lone surrogate").arg(uint(code)));
            text.append(QStringView(QChar::fromUcs4(code)));
        } else {
            break;
        }
    }
    token.type = DescriptionToken::Type::String;
    token.text = std::move(text);
    return token;
}

// Pictures make up most of a description's bytes, so this loop works on the characters
// directly and keeps line and column by itself.
bool DescriptionLexer::readBinary(QByteArray *bytes, DescriptionToken *error)
{
    const qsizetype close = m_text.indexOf(QLatin1Char('}'), m_pos);
    // At most one byte per two characters up to the brace; trimmed at the end.
    bytes->resize(((close < 0 ? m_text.size() : close) - m_pos) / 2);
    char *out = bytes->data();
    const QChar *const data = m_text.data();
    const qsizetype size = m_text.size();
    qsizetype pos = m_pos;
    int line = m_line;
    qsizetype lineStart = pos - (m_column - 1); // column = pos - lineStart + 1
    int high = -1; // the first digit of a pair, until its second one comes
    int pairLine = 0;
    int pairColumn = 0;
    const auto finish = [&] {
        bytes->truncate(out - bytes->constData());
        m_pos = pos;
        m_line = line;
        m_column = int(pos - lineStart + 1);
    };
    for (; pos < size; ++pos) {
        const QChar c = data[pos];
        const int d = hexValue(c);
        if (d >= 0 && high < 0) {
            high = d;
            pairLine = line;
            pairColumn = int(pos - lineStart + 1);
        } else if (d >= 0) {
            *out++ = char((high << 4) | d);
            high = -1;
        } else if (c == QLatin1Char('\n')) {
            ++line;
            lineStart = pos + 1;
        } else if (c == QLatin1Char('}')) {
            finish();
            if (high >= 0) {
                *error = makeError(pairLine, pairColumn,
                                   QStringLiteral("odd number of hex digits in binary data"));
                return false;
            }
            advance();
            return true;
        } else if (!c.isSpace()) {
            finish();
            *error =
                makeError(m_line, m_column,
                          QStringLiteral("expected a hex digit or '}' in binary data, found %1")
                              .arg(describe(c)));
            return false;
        }
    }
    finish();
    *error = makeError(m_line, m_column, QStringLiteral("unterminated binary data: expected '}'"));
    return false;
}
