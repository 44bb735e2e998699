#pragma once

// Splits window-description text into tokens for the parser. Binary data in braces is
// not tokenised: its hex digits would read as numbers and names, so the parser asks for
// it explicitly right after the opening brace.

#include <QByteArray>
#include <QString>
#include <QStringView>

struct DescriptionToken
{
    enum class Type { EndOfInput, Identifier, Integer, String, Symbol, Error };

    Type type = Type::EndOfInput;
    QString text;       // identifier, decoded string, or the message of an Error
    qint64 integer = 0; // Integer
    QChar symbol;       // Symbol: one of = : , . + [ ] ( ) < > { }
    int line = 1;
    int column = 1;

    bool isSymbol(char c) const { return type == Type::Symbol && symbol == QLatin1Char(c); }
    // Keywords (object, inherited, end, item) are identifiers matched regardless of case.
    bool isKeyword(QStringView word) const;
};

class DescriptionLexer
{
public:
    // The text must outlive the lexer.
    explicit DescriptionLexer(QStringView text);

    DescriptionToken next();

    // Reads hex digit pairs up to and including the closing '}' (whitespace and line
    // breaks between digits are ignored). On failure returns false with the position and
    // message of the fault in *error.
    bool readBinary(QByteArray *bytes, DescriptionToken *error);

private:
    QChar peek(qsizetype ahead = 0) const;
    void advance();
    void skipBlanksAndComments();
    DescriptionToken makeError(int line, int column, const QString &message) const;
    DescriptionToken lexIdentifier(DescriptionToken token);
    DescriptionToken lexNumber(DescriptionToken token);
    DescriptionToken lexString(DescriptionToken token);

    QStringView m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_column = 1;
};
