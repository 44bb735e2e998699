/*
 * Checks how formatMessage puts a list of arguments into a pattern. Each %s takes the next
 * argument, from left to right, and %% becomes a single percent sign. The cases share one
 * parameterised test that compares the whole resulting text.
 */
#include "core/text_format.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase
{
    const char *name;
    QString pattern;
    QStringList arguments;
    QString expected;
};

class FormatMessage : public testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatMessage, FillsPlacesLiterally)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(formatMessage(c.pattern, c.arguments), c.expected)
        << "pattern \"" << c.pattern.toStdString() << "\"";
}

// An inserted argument is not scanned again: "a%s%1%%" arrives unchanged, so its %s does not use
// up "b" and its %% is not shortened. A place without an argument becomes empty, as in [x][], and
// surplus arguments are ignored. Other percent signs stay as they are, including a lone one at the
// end of the pattern.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatMessage,
    testing::Values(
        FormatCase{"one_place",
                   QStringLiteral("Benötigte Datei '%s' wurde nicht gefunden!"),
                   {QStringLiteral("DeltaK.tab")},
                   QStringLiteral("Benötigte Datei 'DeltaK.tab' wurde nicht gefunden!")},
        FormatCase{"places_in_order",
                   QStringLiteral("Fehler beim Lesen von %s.%s: %s"),
                   {QStringLiteral("frmMain"), QStringLiteral("Caption"), QStringLiteral("x")},
                   QStringLiteral("Fehler beim Lesen von frmMain.Caption: x")},
        FormatCase{"argument_holding_places_is_not_expanded",
                   QStringLiteral("'%s' + '%s'"),
                   {QStringLiteral("a%s%1%%"), QStringLiteral("b")},
                   QStringLiteral("'a%s%1%%' + 'b'")},
        FormatCase{"missing_argument_is_empty",
                   QStringLiteral("[%s][%s]"),
                   {QStringLiteral("x")},
                   QStringLiteral("[x][]")},
        FormatCase{"percent_escape",
                   QStringLiteral("100%% of %s"),
                   {QStringLiteral("L")},
                   QStringLiteral("100% of L")},
        FormatCase{"other_percent_kept",
                   QStringLiteral("%d %1 %"),
                   {QStringLiteral("x")},
                   QStringLiteral("%d %1 %")},
        FormatCase{"no_places",
                   QStringLiteral("Fehler"),
                   {QStringLiteral("x")},
                   QStringLiteral("Fehler")}),
    CaseName());

} // namespace
