#include "core/functions_unt.h"

#include "support/scoped_locale.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct FloatCase
{
    QString text;
    double expected;
};

TEST(TextToFloat, ReadsWellFormedNumbersWithADecimalPoint)
{
    const FloatCase cases[] = {
        {QStringLiteral("0.527"), 0.527},
        {QStringLiteral("  150"), 150.0},
        {QStringLiteral("-0.25"), -0.25},
        {QStringLiteral("+0.25"), 0.25},
        {QStringLiteral("1.5e2"), 150.0},
        {QStringLiteral("1.5E+2"), 150.0},
        {QStringLiteral("15e-1"), 1.5},
        {QStringLiteral("5."), 5.0},
        {QStringLiteral(".5"), 0.5},
        {QStringLiteral("."), 0.0},
        {QStringLiteral("-"), 0.0},
        {QStringLiteral("e5"), 0.0},
        {QString(), 0.0},
        {QStringLiteral("   "), 0.0},
        {QStringLiteral("0.1"), 0.1},
        {QStringLiteral("123456789012345678901234567890"), 1.2345678901234568e29},
        {QStringLiteral("1.7976931348623157e308"), std::numeric_limits<double>::max()},
        {QStringLiteral("2.2250738585072014e-308"), std::numeric_limits<double>::min()},
        {QStringLiteral("0.30000000000000004"), 0.30000000000000004},
        {QStringLiteral("9007199254740993"), 9007199254740992.0}, // halfway: even mantissa
    };
    for (const FloatCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "text \"" << c.text.toStdString() << "\"");
        double value = -999.0;
        TextToFloat(c.text, value);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(TextToFloat(c.text), c.expected);
    }
}

TEST(TextToFloat, AnythingElseGivesZero)
{
    const QString cases[] = {
        QStringLiteral("0,527"),  QStringLiteral("150 "), QStringLiteral("150mm"),
        QStringLiteral("\t150"),  QStringLiteral("1e"),   QStringLiteral("1e+"),
        QStringLiteral("--1"),    QStringLiteral("+-1"),  QStringLiteral("1.2.3"),
        QStringLiteral("0x10"),   QStringLiteral("inf"),  QStringLiteral("nan"),
        QStringLiteral("1 000"),  QStringLiteral("- 1"),  QStringLiteral("1e5.0"),
        QStringLiteral("55°"),    QStringLiteral("１"),   QStringLiteral("1e400"),
        QStringLiteral("-1e400"),
    };
    for (const QString &text : cases) {
        SCOPED_TRACE(testing::Message() << "text \"" << text.toStdString() << "\"");
        double value = -999.0;
        TextToFloat(text, value);
        EXPECT_EQ(value, 0.0);
    }
}

TEST(TextToFloat, IgnoresTheRegionalSettings)
{
    ScopedDefaultLocale german(germanLocale());
    EXPECT_EQ(TextToFloat(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(TextToFloat(QStringLiteral("1,5")), 0.0);
}

// Sorts the texts with CompareAsIntegers under the given collation.
QStringList sortedAsIntegers(QStringList texts, const QCollator &collator)
{
    for (int i = 1; i < texts.size(); ++i) {
        for (int j = i; j > 0 && CompareAsIntegers(texts, j - 1, j, collator) > 0; --j)
            texts.swapItemsAt(j - 1, j);
    }
    return texts;
}

TEST(CompareAsIntegers, WholeNumbersByValueThenOtherTextsInTextOrder)
{
    const QCollator collator = listCollator(germanLocale());
    struct Case
    {
        QStringList input;
        QStringList expected;
    };
    const Case cases[] = {
        {{"100", "50", "150"}, {"50", "100", "150"}},
        {{"9", "10", "-3", "+4", " 7"}, {"-3", "+4", " 7", "9", "10"}},
        {{"62.5", "100", "", "abc", "2147483647", "-2147483648"},
         {"-2147483648", "100", "2147483647", "", "62.5", "abc"}},
        {{"2147483648", "1"}, {"1", "2147483648"}},
        {{"7 ", "8"}, {"8", "7 "}},
        {{"b", "A", "a1"}, {"A", "a1", "b"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "input " << c.input.join(u'|').toStdString());
        EXPECT_EQ(sortedAsIntegers(c.input, collator), c.expected);
    }
}

TEST(CompareAsIntegers, IsATotalDeterministicOrder)
{
    const QCollator collator = listCollator(germanLocale());
    const QStringList texts = {"50", "050", " 50", "+50", "a", "A", "1.5", "", "-0", "0"};
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = 0; j < texts.size(); ++j) {
            SCOPED_TRACE(testing::Message() << "\"" << texts[i].toStdString() << "\" vs \""
                                            << texts[j].toStdString() << "\"");
            const int forward = CompareAsIntegers(texts, i, j, collator);
            EXPECT_EQ(forward, -CompareAsIntegers(texts, j, i, collator));
            EXPECT_EQ(forward == 0, i == j);
            EXPECT_TRUE(forward == -1 || forward == 0 || forward == 1);
        }
    }
    // Equal values stay together, before every text that is not a whole number; between
    // them the collation decides (Windows' word sort puts the one with the hyphen second).
    QStringList zeros = sortedAsIntegers({"a", "050", "0", "50", "-0"}, collator).mid(0, 2);
    zeros.sort();
    EXPECT_EQ(zeros, (QStringList{"-0", "0"}));
}

// (On Windows the regional setting in the registry decides, no environment variable.)
#if !defined(Q_OS_WIN)
// The lists follow the user's collation setting, never the message language: a German
// user reading messages in English (LC_MESSAGES=C) or preferring Swedish messages
// (LANGUAGE=sv) keeps the German order, and with it the default choices.
TEST(ListCollationLocale, FollowsTheCollationSettingNotTheMessageLanguage)
{
    const struct
    {
        const char *name;
        QStringList environment;
        const char *expected; // locale name and the order of the probe's texts
    } cases[] = {
        {"messages in C", {"LANG=de_DE.UTF-8", "LC_MESSAGES=C"}, "de_DE Äste,Ost,Zug"},
        {"Swedish messages", {"LANG=de_DE.UTF-8", "LANGUAGE=sv"}, "de_DE Äste,Ost,Zug"},
        {"Swedish collation", {"LANG=de_DE.UTF-8", "LC_COLLATE=sv_SE.UTF-8"}, "sv_SE Ost,Zug,Äste"},
        {"LC_ALL above LC_COLLATE",
         {"LC_ALL=sv_SE.UTF-8", "LC_COLLATE=de_DE.UTF-8"},
         "sv_SE Ost,Zug,Äste"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QProcess probe;
        probe.setEnvironment(c.environment);
        probe.start(QStringLiteral(THERMEXA_COLLATION_PROBE), {});
        ASSERT_TRUE(probe.waitForFinished(30000)) << "the probe did not finish";
        ASSERT_EQ(probe.exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput().trimmed()).toStdString(),
                  c.expected);
    }
}
#endif

TEST(CompareAsIntegers, ThreeArgumentFormUsesTheUsersLocale)
{
    ScopedDefaultLocale german(germanLocale());
    const QStringList texts = {"b", "A", "10", "9"};
    EXPECT_EQ(CompareAsIntegers(texts, 0, 1), 1);
    EXPECT_EQ(CompareAsIntegers(texts, 2, 3), 1);
    EXPECT_EQ(CompareAsIntegers(texts, 3, 0), -1);
}

} // namespace
