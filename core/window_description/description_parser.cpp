#include "core/window_description/description_parser.h"

#include "core/window_description/description_lexer.h"

#include <QStringDecoder>

#include <type_traits>

namespace {

// A parse fault travels up the recursive descent as this exception and is turned into
// the WindowDescriptionParseError of the result at the top; nothing outside this file sees it.
struct ParseFailure
{
    WindowDescriptionParseError error;
};

// Input quoted in a message is cut to this many characters, so a message stays readable
// and its cost does not grow with the input.
constexpr qsizetype MaxQuotedLength = 64;

// `text` between single quotes, cut with "..." when it is longer than MaxQuotedLength.
QString quoted(QStringView text)
{
    if (text.size() <= MaxQuotedLength)
        return u'\'' + text.toString() + u'\'';
    return u'\'' + text.first(MaxQuotedLength).toString() + QStringLiteral("...'");
}

// What the parser expected, built only when it was not found: a fixed text, or a function
// that builds one from the names read so far.
QString expectation(const char *what)
{
    return QString::fromUtf8(what);
}

template <typename Build>
    requires std::is_invocable_r_v<QString, Build>
QString expectation(Build &&build)
{
    return build();
}

QString describe(const DescriptionToken &token)
{
    switch (token.type) {
    case DescriptionToken::Type::EndOfInput:
        return QStringLiteral("end of input");
    case DescriptionToken::Type::Identifier:
        return quoted(token.text);
    case DescriptionToken::Type::Integer:
        return QStringLiteral("number %1").arg(token.integer);
    case DescriptionToken::Type::String:
        return QStringLiteral("a string");
    case DescriptionToken::Type::Symbol:
        return QStringLiteral("'%1'").arg(token.symbol);
    case DescriptionToken::Type::Error:
        break;
    }
    return token.text;
}

class Parser
{
public:
    explicit Parser(QStringView text) : m_lexer(text) { m_token = m_lexer.next(); }

    DescriptionObject parseDocument()
    {
        if (!m_token.isKeyword(u"object") && !m_token.isKeyword(u"inherited"))
            fail(QStringLiteral("expected 'object' at the start of the description"));
        DescriptionObject root = parseObject(1);
        if (m_token.type != DescriptionToken::Type::EndOfInput)
            fail(QStringLiteral("expected the end of the description after the final 'end'"));
        return root;
    }

private:
    // A fault of the lexer (a broken string or number) says more than what the parser
    // expected there, so it is reported as it is.
    [[noreturn]] void fail(const QString &expected) const
    {
        const QString message = m_token.type == DescriptionToken::Type::Error
                                    ? m_token.text
                                    : expected + QStringLiteral(", found ") + describe(m_token);
        throw ParseFailure{{m_token.line, m_token.column, message}};
    }

    void advance() { m_token = m_lexer.next(); }

    void checkDepth(int depth) const
    {
        if (depth > kMaxDescriptionNesting)
            throw ParseFailure{
                {m_token.line, m_token.column,
                 QStringLiteral("nesting deeper than %1 levels").arg(kMaxDescriptionNesting)}};
    }

    // `what` and `context` are texts or functions building one; either is turned into a
    // message only on a fault, so parsing stays linear in its input.
    template <typename What> QString expectIdentifier(What &&what)
    {
        if (m_token.type != DescriptionToken::Type::Identifier)
            fail(QStringLiteral("expected ") + expectation(what));
        QString name = m_token.text;
        advance();
        return name;
    }

    template <typename Context> void expectSymbol(char symbol, Context &&context)
    {
        if (!m_token.isSymbol(symbol))
            fail(QStringLiteral("expected '%1' %2")
                     .arg(QLatin1Char(symbol))
                     .arg(expectation(context)));
        advance();
    }

    // At "object" or "inherited".
    DescriptionObject parseObject(int depth)
    {
        checkDepth(depth);
        DescriptionObject object;
        object.line = m_token.line;
        object.inherited = m_token.isKeyword(u"inherited");
        advance();
        object.name = expectIdentifier("a component name");
        expectSymbol(':', "after the component name");
        object.className = expectIdentifier("a class name after ':'");
        while (true) {
            if (m_token.isKeyword(u"end")) {
                advance();
                return object;
            }
            if (m_token.isKeyword(u"object") || m_token.isKeyword(u"inherited"))
                object.children.append(parseObject(depth + 1));
            else if (m_token.type == DescriptionToken::Type::Identifier)
                object.properties.append(parseProperty(depth));
            else
                fail(QStringLiteral("expected a setting, 'object' or 'end' in %1")
                         .arg(quoted(object.name)));
        }
    }

    DescriptionProperty parseProperty(int depth)
    {
        DescriptionProperty property;
        property.line = m_token.line;
        property.name = expectIdentifier("a setting name");
        while (m_token.isSymbol('.')) {
            advance();
            property.name +=
                QLatin1Char('.') + expectIdentifier([&property] {
                    return QStringLiteral("a name after '.' in %1").arg(quoted(property.name));
                });
        }
        expectSymbol('=', [&property] {
            return QStringLiteral("after the setting name %1").arg(quoted(property.name));
        });
        property.value = parseValue(depth);
        return property;
    }

    DescriptionValue parseValue(int depth)
    {
        switch (m_token.type) {
        case DescriptionToken::Type::Integer: {
            const qint64 value = m_token.integer;
            advance();
            return DescriptionValue::integer(value);
        }
        case DescriptionToken::Type::String:
            return DescriptionValue::string(parseStringExpression());
        case DescriptionToken::Type::Identifier: {
            QString name = m_token.text;
            advance();
            return DescriptionValue::identifier(std::move(name));
        }
        case DescriptionToken::Type::Symbol:
            if (m_token.isSymbol('['))
                return parseSet();
            if (m_token.isSymbol('<'))
                return parseCollection(depth + 1);
            if (m_token.isSymbol('{'))
                return parseBinary();
            if (m_token.isSymbol('('))
                return parseStringList();
            break;
        case DescriptionToken::Type::EndOfInput:
        case DescriptionToken::Type::Error:
            break;
        }
        fail(QStringLiteral("expected a value (number, string, name, [set], <collection>, "
                            "{binary} or (strings))"));
    }

    // 'a'#13#10'b' + 'c': parts joined with '+', also across lines.
    QString parseStringExpression()
    {
        QString text = m_token.text;
        advance();
        while (m_token.isSymbol('+')) {
            advance();
            if (m_token.type != DescriptionToken::Type::String)
                fail(QStringLiteral("expected a string after '+'"));
            text += m_token.text;
            advance();
        }
        return text;
    }

    DescriptionValue parseSet()
    {
        advance(); // [
        QStringList names;
        if (!m_token.isSymbol(']')) {
            while (true) {
                names.append(expectIdentifier("a name in the set"));
                if (m_token.isSymbol(']'))
                    break;
                expectSymbol(',', "or ']' after a name in the set");
            }
        }
        advance(); // ]
        return DescriptionValue::set(std::move(names));
    }

    DescriptionValue parseCollection(int depth)
    {
        checkDepth(depth);
        advance(); // <
        QList<DescriptionCollectionItem> items;
        while (!m_token.isSymbol('>')) {
            if (!m_token.isKeyword(u"item"))
                fail(QStringLiteral("expected 'item' or '>' in the collection"));
            DescriptionCollectionItem item;
            item.line = m_token.line;
            advance();
            while (!m_token.isKeyword(u"end")) {
                if (m_token.type != DescriptionToken::Type::Identifier)
                    fail(QStringLiteral("expected a setting or 'end' in the collection item"));
                item.properties.append(parseProperty(depth));
            }
            advance(); // end
            items.append(std::move(item));
        }
        advance(); // >
        return DescriptionValue::collection(std::move(items));
    }

    DescriptionValue parseBinary()
    {
        // The lexer stands right after '{': read the digits before fetching a token.
        QByteArray bytes;
        DescriptionToken error;
        if (!m_lexer.readBinary(&bytes, &error))
            throw ParseFailure{{error.line, error.column, error.text}};
        advance();
        return DescriptionValue::binary(std::move(bytes));
    }

    DescriptionValue parseStringList()
    {
        advance(); // (
        QStringList strings;
        while (!m_token.isSymbol(')')) {
            if (m_token.type != DescriptionToken::Type::String)
                fail(QStringLiteral("expected a string or ')' in the string list"));
            strings.append(parseStringExpression());
        }
        advance(); // )
        return DescriptionValue::stringList(std::move(strings));
    }

    DescriptionLexer m_lexer;
    DescriptionToken m_token;
};

// Line breaks are plain bytes in UTF-8, so decoding line by line finds the faulty line.
int firstInvalidUtf8Line(QByteArrayView utf8)
{
    int line = 1;
    for (qsizetype start = 0; start <= utf8.size(); ++line) {
        qsizetype end = utf8.indexOf('\n', start);
        if (end < 0)
            end = utf8.size();
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(utf8.sliced(start, end - start));
        if (decoder.hasError())
            return line;
        start = end + 1;
    }
    return 1;
}

} // namespace

QString WindowDescriptionParseError::toString() const
{
    return QStringLiteral("%1:%2: %3").arg(line).arg(column).arg(message);
}

WindowDescriptionParseResult parseWindowDescription(QByteArrayView utf8)
{
    WindowDescriptionParseResult result;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        result.error = {firstInvalidUtf8Line(utf8), 1,
                        QStringLiteral("the line is not valid UTF-8")};
        return result;
    }
    return parseWindowDescription(QStringView(text));
}

WindowDescriptionParseResult parseWindowDescription(QStringView text)
{
    WindowDescriptionParseResult result;
    if (text.startsWith(QChar(0xFEFF)))
        text = text.sliced(1);
    try {
        result.root = Parser(text).parseDocument();
    } catch (const ParseFailure &failure) {
        result.error = failure.error;
    }
    return result;
}
