#include "core/string_table.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

TEST(StringTableParser, ReadsEntriesVerbatimWithEscapes)
{
    const QString text = QStringLiteral("# comment line\n"
                                        "\n"
                                        "   \t \n"
                                        "1000=Bitte wählen Sie die Düsenlänge aus ...\r\n"
                                        "1001=  leading and trailing blanks  \n"
                                        "1002=a\\nb\\tc\\\\d\n"
                                        "1003=\n"
                                        "1004=x=y # not a comment\n"
                                        "-5=negative id\n"
                                        "2147483647=largest\n"
                                        "-2147483648=smallest");
    const StringTableParse parsed = parseStringTable(QStringView(text));
    ASSERT_TRUE(parsed.ok()) << parsed.errorText().toStdString();

    const std::pair<int, QString> expected[] = {
        {1000, QStringLiteral("Bitte wählen Sie die Düsenlänge aus ...")},
        {1001, QStringLiteral("  leading and trailing blanks  ")},
        {1002, QStringLiteral("a\nb\tc\\d")},
        {1003, QString()},
        {1004, QStringLiteral("x=y # not a comment")},
        {-5, QStringLiteral("negative id")},
        {2147483647, QStringLiteral("largest")},
        {-2147483647 - 1, QStringLiteral("smallest")},
    };
    EXPECT_EQ(parsed.table.size(), qsizetype(std::size(expected)));
    for (const auto &[id, entry] : expected) {
        SCOPED_TRACE(testing::Message() << "id " << id);
        ASSERT_TRUE(parsed.table.contains(id));
        EXPECT_EQ(parsed.table.value(id), entry);
    }
}

struct BadTableCase
{
    const char *name;
    QString text;
    int line;
    const char *messagePart;
};

class StringTableFaults : public testing::TestWithParam<BadTableCase>
{
};

TEST_P(StringTableFaults, NameTheFirstMalformedLine)
{
    const BadTableCase &c = GetParam();
    const StringTableParse parsed = parseStringTable(QStringView(c.text));
    EXPECT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.errorLine, c.line) << parsed.errorText().toStdString();
    EXPECT_TRUE(parsed.errorFault.contains(QString::fromUtf8(c.messagePart)))
        << "fault: " << parsed.errorFault.toStdString();
    EXPECT_FALSE(parsed.errorFault.startsWith(QStringLiteral("line")))
        << "the line is a field of its own: " << parsed.errorFault.toStdString();
    EXPECT_EQ(parsed.errorText(), QStringLiteral("line %1: ").arg(c.line) + parsed.errorFault);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringTableFaults,
    testing::Values(
        BadTableCase{"no_equals", QStringLiteral("1=a\n# c\n1000 Fehler\n"), 3, "no \"=\""},
        BadTableCase{"id_not_a_number", QStringLiteral("abc=x"), 1, "\"abc\" is not"},
        BadTableCase{"blank_in_id", QStringLiteral("\n1000 =x"), 2, "\"1000 \" is not"},
        BadTableCase{"empty_id", QStringLiteral("=x"), 1, "is not a 32-bit"},
        BadTableCase{"id_too_large", QStringLiteral("2147483648=x"), 1, "is not a 32-bit"},
        BadTableCase{"id_too_small", QStringLiteral("-2147483649=x"), 1, "is not a 32-bit"},
        BadTableCase{"duplicate_id", QStringLiteral("7=a\r\n7=b\r\n"), 2, "id 7 is given twice"},
        BadTableCase{"unknown_escape", QStringLiteral("1=a\n2=C:\\Daten"), 2, "unknown escape"},
        BadTableCase{"trailing_backslash", QStringLiteral("1=a\\"), 1, "backslash at the end"},
        BadTableCase{"indented_comment_is_an_entry", QStringLiteral(" # x"), 1, "no \"=\""},
        BadTableCase{"form_feed_line_is_not_blank", QStringLiteral("1=a\n \t\n\f\n"), 3,
                     "no \"=\""},
        BadTableCase{"no_break_space_line_is_not_blank", QStringLiteral("1=a\n\u00A0\n"), 2,
                     "no \"=\""}),
    CaseName());

TEST(StringTableParser, RawBytesMustBeUtf8)
{
    const StringTableParse good = parseStringTable(QByteArrayView("\xEF\xBB\xBF"
                                                                  "1=D\xC3\xBCse\n"));
    ASSERT_TRUE(good.ok()) << good.errorText().toStdString();
    EXPECT_EQ(good.table.value(1), QStringLiteral("Düse"));

    const StringTableParse bad = parseStringTable(QByteArrayView("1=ok\n2=D\xFCse\n"));
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.errorLine, 2) << bad.errorText().toStdString();
    EXPECT_TRUE(bad.errorFault.contains(QStringLiteral("UTF-8"))) << bad.errorText().toStdString();
}

TEST(StringTableParser, EmptyTextGivesEmptyTable)
{
    const StringTableParse parsed = parseStringTable(QStringView());
    EXPECT_TRUE(parsed.ok());
    EXPECT_TRUE(parsed.table.isEmpty());
}

} // namespace
