// The window-description parser: values of every kind, the tree, precise errors, and
// survival of damaged and hostile input.
#include "core/window_description/description_parser.h"

#include "support/case_name.h"
#include "support/read_result_text.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

QByteArray wrapSetting(const QByteArray &value)
{
    return "object frmTest: TfrmTest\n  Value = " + value + "\nend\n";
}

// One value as it is written in a description, with the decoded value it must equal.
struct ValueCase
{
    const char *name;
    QByteArray text;
    DescriptionValue expected;
};

class WindowDescriptionValues : public testing::TestWithParam<ValueCase>
{
};

// The kind is compared first and then what each accessor returns, whatever the kind is. A value
// therefore also has to agree with the expected one in the accessors that don't belong to its
// kind. Collection items are not compared here, so a collection added to the cases would need its
// own check; the tree test below covers them.
TEST_P(WindowDescriptionValues, DecodesValue)
{
    const ValueCase &c = GetParam();
    const WindowDescriptionParseResult result = parseWindowDescription(wrapSetting(c.text));
    ASSERT_TRUE(result.ok()) << "value " << c.text.toStdString() << ": " << show(result);
    // Must hold before the first property is read by index. It also catches a value that was split
    // into more than one setting.
    ASSERT_EQ(result.root->properties.size(), 1);
    const DescriptionValue &value = result.root->properties[0].value;
    // Compared by name so that a failure prints readable kinds. If the kinds differ, the
    // comparisons below would say little, so the test ends here.
    ASSERT_EQ(DescriptionValue::kindName(value.kind()).toStdString(),
              DescriptionValue::kindName(c.expected.kind()).toStdString());
    EXPECT_EQ(value.toInteger(), c.expected.toInteger());
    EXPECT_EQ(value.text(), c.expected.text());
    EXPECT_EQ(value.list(), c.expected.list());
    // Compared as hex digits, which keeps binary data readable in a failure.
    EXPECT_EQ(value.bytes().toHex().toStdString(), c.expected.bytes().toHex().toStdString());
}

// Takes UTF-16 so that expected texts can hold any character directly. One beyond U+FFFF, such as
// U+1F600, becomes a surrogate pair, just as it must in the parsed text.
DescriptionValue str(const char16_t *text)
{
    return DescriptionValue::string(QString::fromUtf16(text));
}

// In '''' the outer quotes delimit and the inner two stand for one quote. Quoted parts and # codes
// that touch form one string, while a blank inside a string list starts the next element, so 'a'
// 'b'#9'c' gives two. Hex digits pair up across blanks and line breaks: A, B0, C and 1D become AB
// 0C 1D. The smallest 64-bit number needs its sign included in the range check, because its digits
// alone are one above the largest.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowDescriptionValues,
    testing::Values(ValueCase{"Decimal", "483", DescriptionValue::integer(483)},
                    ValueCase{"Negative", "-11", DescriptionValue::integer(-11)},
                    ValueCase{"Hex", "$00DEEDEF", DescriptionValue::integer(0x00DEEDEF)},
                    ValueCase{"NegativeHex", "-$10", DescriptionValue::integer(-16)},
                    ValueCase{"LargestInt64", "9223372036854775807",
                              DescriptionValue::integer(std::numeric_limits<qint64>::max())},
                    ValueCase{"SmallestInt64", "-9223372036854775808",
                              DescriptionValue::integer(std::numeric_limits<qint64>::min())},
                    ValueCase{"PlainString", "' Thermexa'", str(u" Thermexa")},
                    ValueCase{"EmptyString", "''", str(u"")},
                    ValueCase{"DoubledQuote", "'It''s'", str(u"It's")},
                    ValueCase{"OnlyQuote", "''''", str(u"'")},
                    ValueCase{"LineBreakCodes", "'L-Maß in'#13#10'Materials.'",
                              str(u"L-Maß in\r\nMaterials.")},
                    ValueCase{"CodesOnly", "#65#66", str(u"AB")},
                    ValueCase{"HexCode", "#$41'x'", str(u"Ax")},
                    ValueCase{"CodeBeyondLatin1", "#8364", str(u"\u20AC")},
                    ValueCase{"CodeBeyondBmp", "#128512", str(u"\U0001F600")},
                    ValueCase{"Umlauts", "'Düsenlänge ØD°'", str(u"Düsenlänge ØD°")},
                    ValueCase{"PlusJoinsAcrossLines", "'Für kleinere ' +\n    'Durchmesser' + #33",
                              str(u"Für kleinere Durchmesser!")},
                    ValueCase{"CommentAfterString", "'a//b' // not part of it", str(u"a//b")},
                    ValueCase{"Identifier", "alLeft", DescriptionValue::identifier("alLeft")},
                    ValueCase{"Boolean", "True", DescriptionValue::identifier("True")},
                    ValueCase{"EmptySet", "[]", DescriptionValue::set({})},
                    ValueCase{"Set", "[bsLeft, bsTop,bsBottom , bsRight]",
                              DescriptionValue::set({"bsLeft", "bsTop", "bsBottom", "bsRight"})},
                    ValueCase{"SetAcrossLines", "[fsBold,\n  fsUnderline]",
                              DescriptionValue::set({"fsBold", "fsUnderline"})},
                    ValueCase{"Binary", "{FFD8FFe0}",
                              DescriptionValue::binary(QByteArray::fromHex("ffd8ffe0"))},
                    ValueCase{"BinaryAcrossLines", "{\n  0A 0b\n  C0\tDE\n}",
                              DescriptionValue::binary(QByteArray::fromHex("0a0bc0de"))},
                    ValueCase{"BinaryPairSplitAcrossLines", "{A\n  B0\tC 1D}",
                              DescriptionValue::binary(QByteArray::fromHex("ab0c1d"))},
                    ValueCase{"EmptyBinary", "{}", DescriptionValue::binary({})},
                    ValueCase{"StringList", "( 'a' 'b'#9'c'\n  'd' )",
                              DescriptionValue::stringList({"a", "b\tc", "d"})},
                    ValueCase{"EmptyStringList", "()", DescriptionValue::stringList({})}),
    CaseName());

// One text covers nesting, order and line numbers together. Settings and child objects are kept in
// separate lists, each in the order of the text. The capitals in INHERITED and END show that
// keywords are matched regardless of case.
TEST(WindowDescriptionParser, BuildsTheTreeWithNamesClassesLinesAndOrder)
{
    // The number beside each row is its line in the parsed text, counted from 1. The line checks
    // below depend on these numbers, so inserting a row means adjusting them.
    const QByteArray text = "// comment before\n"                            // 1
                            "object frmMain: TfrmMain\n"                     // 2
                            "  Left = 483\n"                                 // 3
                            "  Font.Style = [fsBold]\n"                      // 4
                            "  OnCreate = FormCreate\n"                      // 5
                            "  object pnlSelections: TQmBorderPanel\n"       // 6
                            "    EnhBevelAdjustments.ColorArea = 14609903\n" // 7
                            "    object lblL: TLabel\n"                      // 8
                            "      Caption = 'L:'\n"                         // 9
                            "    end\n"                                      // 10
                            "  end\n"                                        // 11
                            "  INHERITED stbMain: TStatusBar\n"              // 12
                            "    Panels = <\n"                               // 13
                            "      item\n"                                   // 14
                            "        Width = 50\n"                           // 15
                            "        Text = 'x'\n"                           // 16
                            "      end\n"                                    // 17
                            "      item\n"                                   // 18
                            "      end>\n"                                   // 19
                            "    Empty = <>\n"                               // 20
                            "  END\n"                                        // 21
                            "end\n";                                         // 22
    const WindowDescriptionParseResult result = parseWindowDescription(text);
    ASSERT_TRUE(result.ok()) << show(result);
    // Valid only after the check above, since it dereferences the root of a successful parse.
    const DescriptionObject &root = *result.root;
    EXPECT_EQ(root.name, "frmMain");
    EXPECT_EQ(root.className, "TfrmMain");
    EXPECT_FALSE(root.inherited);
    EXPECT_EQ(root.line, 2);
    ASSERT_EQ(root.properties.size(), 3);
    EXPECT_EQ(root.properties[0].name, "Left");
    // A dotted name stays one setting with its full name; it is not broken up into a nested Font
    // object.
    EXPECT_EQ(root.properties[1].name, "Font.Style");
    EXPECT_EQ(root.properties[1].line, 4);
    EXPECT_EQ(root.properties[2].name, "OnCreate");
    // FormCreate has no quotes and so is an identifier; text() gives its name just as it gives the
    // content of a string.
    EXPECT_EQ(root.properties[2].value.text(), "FormCreate");

    // Only direct children count. The label lies inside the panel and must not appear here.
    ASSERT_EQ(root.children.size(), 2);
    const DescriptionObject &panel = root.children[0];
    EXPECT_EQ(panel.name, "pnlSelections");
    EXPECT_EQ(panel.className, "TQmBorderPanel");
    EXPECT_EQ(panel.line, 6);
    ASSERT_EQ(panel.properties.size(), 1);
    EXPECT_EQ(panel.properties[0].name, "EnhBevelAdjustments.ColorArea");
    EXPECT_EQ(panel.properties[0].value.toInteger(), 14609903);
    ASSERT_EQ(panel.children.size(), 1);
    EXPECT_EQ(panel.children[0].name, "lblL");
    EXPECT_EQ(panel.children[0].properties[0].line, 9);

    const DescriptionObject &bar = root.children[1];
    EXPECT_TRUE(bar.inherited);
    EXPECT_EQ(bar.line, 12);
    ASSERT_EQ(bar.properties.size(), 2);
    const DescriptionValue &panels = bar.properties[0].value;
    ASSERT_EQ(panels.kind(), DescriptionValue::Kind::Collection);
    ASSERT_EQ(panels.items().size(), 2);
    EXPECT_EQ(panels.items()[0].line, 14);
    ASSERT_EQ(panels.items()[0].properties.size(), 2);
    EXPECT_EQ(panels.items()[0].properties[0].name, "Width");
    EXPECT_EQ(panels.items()[0].properties[0].value.toInteger(), 50);
    EXPECT_EQ(panels.items()[0].properties[1].line, 16);
    // An item without settings is still an item and keeps its place in the list. It also shows
    // that the closing bracket may follow end without a blank.
    EXPECT_TRUE(panels.items()[1].properties.isEmpty());
    // Empty brackets give a collection without items, so a setting that was written empty can be
    // told from one that is absent.
    EXPECT_EQ(bar.properties[1].value.kind(), DescriptionValue::Kind::Collection);
    EXPECT_TRUE(bar.properties[1].value.items().isEmpty());
}

TEST(WindowDescriptionParser, AcceptsByteOrderMarkAndCrLf)
{
    const WindowDescriptionParseResult result = parseWindowDescription(
        QByteArray("\xEF\xBB\xBFobject a: TA\r\n  Caption = 'x'\r\nend\r\n"));
    ASSERT_TRUE(result.ok()) << show(result);
    EXPECT_EQ(result.root->properties[0].value.text(), "x");
    EXPECT_EQ(result.root->properties[0].line, 2);
}

// A faulty text with the place and wording of the error it must give. Line and column count from
// 1. Only a part of the message is compared, so the words around it may change.
struct ErrorCase
{
    const char *name;
    QByteArray text;
    int line;
    int column;
    const char *messagePart;
};

class WindowDescriptionErrors : public testing::TestWithParam<ErrorCase>
{
};

TEST_P(WindowDescriptionErrors, ReportsLineColumnAndWhatWasExpected)
{
    const ErrorCase &c = GetParam();
    const WindowDescriptionParseResult result = parseWindowDescription(c.text);
    // The error fields are meaningful only after a failed parse, so a text that parses ends the
    // test here.
    ASSERT_FALSE(result.ok()) << "text parsed but should fail:\n" << c.text.toStdString();
    EXPECT_EQ(result.error.line, c.line) << show(result);
    EXPECT_EQ(result.error.column, c.column) << show(result);
    EXPECT_TRUE(result.error.message.contains(QString::fromUtf8(c.messagePart)))
        << "expected the message to contain \"" << c.messagePart << "\", got "
        << result.error.message.toStdString();
}

// Where the wrong token was read, the position is that token's start: in "object a TA" the missing
// colon is reported at TA, column 10. An unterminated string is reported at its opening quote, but
// unterminated binary data at the end of input. An odd hex digit is reported at the digit itself.
// For 1.5 the number 1 is already a complete value, so the fault is the dot in column 11. Invalid
// UTF-8 gives column 1 of its line, not the place of the bad byte.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowDescriptionErrors,
    testing::Values(
        ErrorCase{"Empty", "", 1, 1, "expected 'object'"},
        ErrorCase{"SettingBeforeObject", "Left = 5\n", 1, 1, "expected 'object'"},
        ErrorCase{"MissingColon", "object a TA\nend\n", 1, 10,
                  "expected ':' after the component name"},
        ErrorCase{"MissingClass", "object a: = 1\nend\n", 1, 11, "expected a class name"},
        ErrorCase{"MissingEquals", "object a: TA\n  Left 5\nend\n", 2, 8,
                  "expected '=' after the setting name 'Left', found number 5"},
        ErrorCase{"MissingValue", "object a: TA\n  Left = ]\nend\n", 2, 10, "expected a value"},
        ErrorCase{"MissingEnd", "object a: TA\n  Left = 5\n", 3, 1, "found end of input"},
        ErrorCase{"TextAfterEnd", "object a: TA\nend\nobject b: TB\nend\n", 3, 1,
                  "expected the end of the description"},
        ErrorCase{"DanglingDot", "object a: TA\n  Font. = 1\nend\n", 2, 9,
                  "expected a name after '.'"},
        ErrorCase{"UnterminatedString", "object a: TA\n  Caption = 'abc\nend\n", 2, 13,
                  "unterminated string"},
        ErrorCase{"PlusWithoutString", "object a: TA\n  Caption = 'a' + 5\nend\n", 2, 19,
                  "expected a string after '+'"},
        ErrorCase{"HashWithoutDigits", "object a: TA\n  Caption = #x\nend\n", 2, 13,
                  "expected a character code"},
        ErrorCase{"CodeBeyondUnicode", "object a: TA\n  Caption = #1114112\nend\n", 2, 13,
                  "beyond U+10FFFF"},
        ErrorCase{"LoneSurrogate", "object a: TA\n  Caption = #55296\nend\n", 2, 13,
                  "lone surrogate"},
        ErrorCase{"NumberTooLarge", "object a: TA\n  Left = 9223372036854775808\nend\n", 2, 10,
                  "64-bit range"},
        ErrorCase{"NumberWithLetters", "object a: TA\n  Left = 12ab\nend\n", 2, 10,
                  "malformed number"},
        ErrorCase{"DollarWithoutDigits", "object a: TA\n  Left = $\nend\n", 2, 10,
                  "expected hexadecimal digits"},
        ErrorCase{"FloatNotSupported", "object a: TA\n  Left = 1.5\nend\n", 2, 11,
                  "expected a setting, 'object' or 'end' in 'a', found '.'"},
        ErrorCase{"UnexpectedCharacter", "object a: TA\n  @Left = 1\nend\n", 2, 3,
                  "unexpected '@'"},
        ErrorCase{"SetWithoutComma", "object a: TA\n  S = [a b]\nend\n", 2, 10,
                  "expected ',' or ']' after a name in the set"},
        ErrorCase{"SetWithNumber", "object a: TA\n  S = [1]\nend\n", 2, 8,
                  "expected a name in the set"},
        // "end" reads as a further name of the set, so the fault shows at the end of input.
        ErrorCase{"UnclosedSet", "object a: TA\n  S = [a,\nend\n", 4, 1, "expected ',' or ']'"},
        ErrorCase{"CollectionWithoutItem", "object a: TA\n  P = < Width = 1 >\nend\n", 2, 9,
                  "expected 'item' or '>'"},
        ErrorCase{"ItemWithoutEnd", "object a: TA\n  P = <\n    item\n      W = 1\n  >\nend\n", 5,
                  3, "expected a setting or 'end' in the collection item"},
        ErrorCase{"BinaryBadDigit", "object a: TA\n  D = {0AG1}\nend\n", 2, 10,
                  "expected a hex digit or '}'"},
        ErrorCase{"BinaryOddDigits", "object a: TA\n  D = {0A\n  B}\nend\n", 3, 3,
                  "odd number of hex digits"},
        ErrorCase{"BinaryUnterminated", "object a: TA\n  D = {0A0B\n", 3, 1, "unterminated binary"},
        ErrorCase{"StringListWithName", "object a: TA\n  L = ('a' b)\nend\n", 2, 12,
                  "expected a string or ')'"},
        ErrorCase{"InvalidUtf8", "object a: TA\n  Caption = '\xC3\x28'\nend\n", 2, 1,
                  "not valid UTF-8"}),
    CaseName());

// A name of `segments` dotted parts "Ab.Ab.Ab...".
QByteArray dottedName(int segments)
{
    // The first part has no dot before it, so the loop starts at 1 and n parts give 3n - 1
    // characters.
    QByteArray name = "Ab";
    for (int i = 1; i < segments; ++i)
        name += ".Ab";
    return name;
}

// Input quoted in a message is cut to 64 characters, however long the input: the message
// of a fault after a 100 000-part dotted name (or a long component name) stays short and
// still says what was expected.
TEST(WindowDescriptionErrorMessages, QuoteAtMost64CharactersOfTheInput)
{
    // 22 parts make 65 characters, the first length above 64, so their first 64 equal those of the
    // name with 100000 parts. In the last case TA and 62 letters make up the 64. Each expected
    // quote ends in three dots and the closing mark, which proves that the cut came right there.
    const struct
    {
        const char *name;
        QByteArray text;
        QString quotedStart; // the quote as it opens in the message
    } cases[] = {
        {"after a long dotted name", "object a: TA\n  " + dottedName(100000) + " 5\nend\n",
         QStringLiteral("expected '=' after the setting name '") +
             QString::fromLatin1(dottedName(22).left(64)) + QStringLiteral("...'")},
        {"dangling dot after a long dotted name",
         "object a: TA\n  " + dottedName(100000) + ". = 1\nend\n",
         QStringLiteral("expected a name after '.' in '") +
             QString::fromLatin1(dottedName(22).left(64)) + QStringLiteral("...'")},
        {"long component name", "object " + QByteArray(5000, 'n') + ": TA\n  Left = 1.5\nend\n",
         QStringLiteral("in '") + QString(64, u'n') + QStringLiteral("...', found '.'")},
        {"long unexpected name", "object a TA" + QByteArray(5000, 'x') + "\nend\n",
         QStringLiteral("found 'TA") + QString(62, u'x') + QStringLiteral("...'")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const WindowDescriptionParseResult result = parseWindowDescription(c.text);
        ASSERT_FALSE(result.ok());
        EXPECT_TRUE(result.error.message.contains(c.quotedStart))
            << "expected \"" << c.quotedStart.toStdString() << "\" in "
            << result.error.message.toStdString();
        // Bounds the whole message, since the check above would also pass if the long input were
        // repeated somewhere else in it.
        EXPECT_LE(result.error.message.size(), 200) << result.error.message.toStdString();
    }
}

// Opens all objects first and then closes them, each on a line of its own. The object at depth n
// therefore stands on line n, which the expected error lines use.
QByteArray nestedObjects(int depth)
{
    QByteArray text;
    for (int i = 0; i < depth; ++i)
        text += "object o" + QByteArray::number(i) + ": TO\n";
    for (int i = 0; i < depth; ++i)
        text += "end\n";
    return text;
}

QByteArray nestedCollections(int depth)
{
    QByteArray text = "object a: TA\n";
    for (int i = 0; i < depth; ++i)
        text += "P = < item\n";
    for (int i = 0; i < depth; ++i)
        text += "end >\n";
    return text + "end\n";
}

// Checks the greatest depth that is accepted and the first one refused. Very deep input must stop
// at the same line as input that is one level too deep, which shows that the parser gives up at
// the limit and does not first descend through the rest.
TEST(WindowDescriptionParser, LimitsNestingInsteadOfExhaustingTheStack)
{
    EXPECT_TRUE(parseWindowDescription(nestedObjects(kMaxDescriptionNesting)).ok());
    // One less than for objects, because the object around the collections uses up a level itself.
    EXPECT_TRUE(parseWindowDescription(nestedCollections(kMaxDescriptionNesting - 1)).ok());

    struct Case
    {
        const char *name;
        QByteArray text;
        int line;
    };
    // All three fail on the same line by different counts: for objects it is the one after the
    // last allowed. For collections it is the one numbered kMaxDescriptionNesting, which stands
    // one line lower because of the object around it.
    const Case cases[] = {
        {"objects one too deep", nestedObjects(kMaxDescriptionNesting + 1),
         kMaxDescriptionNesting + 1},
        {"objects far too deep", nestedObjects(200000), kMaxDescriptionNesting + 1},
        {"collections far too deep", nestedCollections(200000), kMaxDescriptionNesting + 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const WindowDescriptionParseResult result = parseWindowDescription(c.text);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error.line, c.line) << show(result);
        // The limit is spelled out as 64 here, while the inputs are built from
        // kMaxDescriptionNesting, so the two have to agree.
        EXPECT_TRUE(result.error.message.contains(QStringLiteral("nesting deeper than 64")))
            << show(result);
    }
}

// A valid text that mixes nested objects, strings with codes, a set, a collection, a string list
// and binary data, so that cutting or altering it reaches many parts of the parser. It must stay
// valid and end in the end of its single root object, or the truncation test no longer holds.
const QByteArray kSample = "object frmMain: TfrmMain\n"
                           "  Caption = ' Thermexa'\n"
                           "  Font.Style = [fsBold]\n"
                           "  object pnl: TQmBorderPanel\n"
                           "    BorderWidth.Unique = -1\n"
                           "    object lbl: TLabel\n"
                           "      Caption = 'L-Maß'#13#10'x'\n"
                           "    end\n"
                           "  end\n"
                           "  object stb: TStatusBar\n"
                           "    Panels = <\n"
                           "      item\n"
                           "        Width = 50\n"
                           "      end>\n"
                           "    Items = ('a' 'b')\n"
                           "  end\n"
                           "  object img: TImage\n"
                           "    Picture.Data = {FFD8FFE0}\n"
                           "  end\n"
                           "end\n";

// Every fault must carry a position inside the text (or just past its end) and a message.
void expectSaneError(const WindowDescriptionParseResult &result, const QByteArray &text)
{
    // Leaves only this function when it fails; the calling loop goes on with its next input. The
    // error fields are not looked at for a text that parsed.
    ASSERT_FALSE(result.ok());
    EXPECT_GE(result.error.line, 1);
    // A text of n line breaks has n + 1 lines. For one that ends in a line break, the last of
    // these is empty, and an error at the end of input is reported there.
    EXPECT_LE(result.error.line, text.count('\n') + 1);
    EXPECT_GE(result.error.column, 1);
    EXPECT_FALSE(result.error.message.isEmpty());
}

TEST(WindowDescriptionParser, EveryTruncationFailsWithAPositionInsideTheText)
{
    // If the sample itself were invalid, the cut texts would fail for the wrong reason and the
    // loop would prove nothing.
    ASSERT_TRUE(parseWindowDescription(kSample).ok());
    // The position just after the last end. The line break behind it is left out, because the
    // description is already complete without it.
    const qsizetype complete = kSample.lastIndexOf("end") + 3;
    // Starts with the empty text and stops one byte short of the complete one. The cuts are made
    // by bytes, so one of them falls between the two bytes of the ß and leaves invalid UTF-8,
    // which must also give a proper position.
    for (qsizetype length = 0; length < complete; ++length) {
        const QByteArray prefix = kSample.left(length);
        SCOPED_TRACE("prefix of " + std::to_string(length) + " bytes");
        expectSaneError(parseWindowDescription(prefix), prefix);
    }
    // One byte more than the last prefix tried must parse, which shows that the loop went right up
    // to the border.
    EXPECT_TRUE(parseWindowDescription(kSample.left(complete)).ok());
}

// No particular result is expected for an input. The parser has to return for each one, and if it
// reports a fault, the position and message must pass the same checks as for cut texts.
TEST(WindowDescriptionParser, SurvivesRandomBytesAndMutations)
{
    // The inputs depend on the order in which numbers are drawn, so an added or removed draw
    // changes all the inputs after it.
    QRandomGenerator random(20240611); // fixed seed: the same inputs on every run
    for (int round = 0; round < 3000; ++round) {
        QByteArray text;
        if (round % 2 == 0) {
            // The upper bound is excluded, which gives 1 to 199 bytes. The empty text is covered
            // by the truncation test.
            text.resize(random.bounded(1, 200));
            for (char &byte : text)
                byte = char(random.bounded(256));
        } else {
            // The assignment shares its data with the sample until the first write, when the text
            // gets its own copy, so the edits don't carry over into later rounds.
            text = kSample;
            // Gives 1 to 5 edits. Two of them may hit the same byte, or write the character that
            // was there already.
            const int edits = random.bounded(1, 6);
            for (int e = 0; e < edits; ++e)
                text[random.bounded(int(text.size()))] =
                    "'#{}<>[]()=:.+-$\n x9"[random.bounded(20)];
        }
        const WindowDescriptionParseResult result = parseWindowDescription(text);
        // An altered text can still be valid, for instance when only a letter inside a caption
        // changed, so success is accepted without further checks.
        if (!result.ok()) {
            // With the fixed seed, the round number is enough to find the failing input again.
            SCOPED_TRACE("round " + std::to_string(round));
            expectSaneError(result, text);
        }
    }
}

} // namespace
