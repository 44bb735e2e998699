/*
 * Checks how chosen values and calculated results become a report of lines with name, value and
 * unit, and how that report becomes tab-separated text for copying. Most tests pass the fixed
 * inputs of chosen() and calculated() through buildResultReport, and some pass its report on to
 * resultReportText. Texts come from a lookup function handed in: idText shows which id fills a
 * place, builtInText gives the German wording. Both steps receive the decimal separator, the first
 * for the results and the second for the chosen values. The later tests add entries to the
 * results' `missing` list and expect a mark and a sentence in place of a number.
 */
#include "core/expansion_calculation.h"
#include "core/result_report.h"
#include "core/text_resources.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// Names every text by its id, so a test sees which id fills which place.
QString idText(int id)
{
    return QStringLiteral("#%1").arg(id);
}

// The built-in German texts, as the program shows them while no language module is active.
QString builtInText(int id)
{
    // An id without a text shows up as "<missing 6010>" in the compared text, which names the gap
    // instead of leaving an empty place.
    return builtInResourceModule()->text(id).value_or(QStringLiteral("<missing %1>").arg(id));
}

// Filled by position: length, gate diameter, temperature difference, manifold height, tip angle.
// All five are strings, so a changed member order would still compile; the values differ from each
// other so that the tests notice a swap.
ExpansionSelections chosen()
{
    return {QStringLiteral("150"), QStringLiteral("1.2"), QStringLiteral("250"),
            QStringLiteral("40"), QStringLiteral("45")};
}

// Four decimals where the report shows three, so rounding is tested both ways: 0.0214 becomes
// 0.021 and 0.5266 becomes 0.527. The cold length is set here, not added up by the report.
ExpansionResults calculated()
{
    ExpansionResults results;
    results.nozzleLength = 150.0;
    results.expansion = 0.5266;
    results.airGap = 0.0214;
    results.coldNozzleLength = 150.5266;
    return results;
}

TEST(ResultReport, NamesEachLineByItsTextAndKeepsTheWindowsOrder)
{
    const ResultReport report =
        buildResultReport(chosen(), calculated(), QStringLiteral(","), idText);
    // The order differs from that of the members: the tip angle 45 is the last member but the
    // second line. The gate diameter stays "1.2" although the separator is a comma, since only the
    // copied text converts chosen values.
    const QList<ResultLine> selections = {
        {"#6010", "150", "#6030"}, {"#6011", "45", "#6031"},  {"#6012", "1.2", "#6030"},
        {"#6013", "40", "#6030"},  {"#6014", "250", "#6032"},
    };
    // K stands first and the sum last, so the lines do not follow the order in which calculated()
    // sets the members.
    const QList<ResultLine> results = {
        {"#6020", "0,021", "#6030"},
        {"#6021", "0,527", "#6030"},
        {"#6022", "150,000", "#6030"},
        {"#6023", "150,527", "#6030"},
    };
    // Fatal, because the loop indexes the report by the expected size and would run past the end
    // of a shorter list.
    ASSERT_EQ(report.selections.size(), selections.size());
    for (qsizetype i = 0; i < selections.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "chosen value " << i);
        EXPECT_EQ(report.selections[i].name, selections[i].name);
        EXPECT_EQ(report.selections[i].value, selections[i].value);
        EXPECT_EQ(report.selections[i].unit, selections[i].unit);
    }
    ASSERT_EQ(report.results.size(), results.size());
    for (qsizetype i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "result " << i);
        EXPECT_EQ(report.results[i].name, results[i].name);
        EXPECT_EQ(report.results[i].value, results[i].value);
        EXPECT_EQ(report.results[i].unit, results[i].unit);
    }
}

TEST(ResultReport, CopiedTextHasOneTabSeparatedLinePerValueInGerman)
{
    // Every line ends with a line feed, the last one too. The gate diameter is "1,2" here, while
    // the report it is made from holds "1.2".
    const QString expected = QStringLiteral("Düsenlänge L\t150\tmm\n"
                                            "Spitzenwinkel PA\t45\t°\n"
                                            "Angusspunkt ØD\t1,2\tmm\n"
                                            "Verteilerhöhe H\t40\tmm\n"
                                            "Temperaturdifferenz T\t250\t°C\n"
                                            "K\t0,021\tmm\n"
                                            "ΔL\t0,527\tmm\n"
                                            "L\t150,000\tmm\n"
                                            "L + ΔL\t150,527\tmm\n");
    EXPECT_EQ(resultReportText(
                  buildResultReport(chosen(), calculated(), QStringLiteral(","), builtInText),
                  QStringLiteral(",")),
              expected);
}

TEST(ResultReport, CopiedNumbersAreAllInTheRegionalFormAndOtherTextsStayAsListed)
{
    // One regional setting per case: its decimal separator, then the copied values of the
    // nine lines in the window's order (five chosen values, K, ΔL, L, L + ΔL).
    struct Case
    {
        const char *regional;
        QString decimalSeparator;
        ExpansionSelections chosen;
        // In the order of the window, not of ExpansionSelections: the fifth chosen member, the tip
        // angle, is the second entry here.
        QStringList copied;
    };
    // One decimal each for gate and height. In the German case "1.0" must become "1,0", keeping
    // its zero, so the text is not converted to a number and printed anew.
    const ExpansionSelections decimals{QStringLiteral("150"), QStringLiteral("1.0"),
                                       QStringLiteral("250"), QStringLiteral("40.5"),
                                       QStringLiteral("45")};
    // Only a text that reads as a number has its point replaced: "-.5" becomes "-,5", while
    // "1.2.3" keeps both points. "1,5" keeps its comma even where the separator is a point.
    const ExpansionSelections texts{QStringLiteral("150 (kurz)"), QStringLiteral("1.2.3"),
                                    QStringLiteral("-.5"), QStringLiteral("1,5"),
                                    QStringLiteral("45°")};
    // The rest of a number stays untouched: " 1.0" becomes " 1,0" with its leading blank, and
    // "2.5e1" becomes "2,5e1" without being worked out to 25. A lone "." is no number and stays.
    const ExpansionSelections edges{QStringLiteral("-40"), QStringLiteral(".5"),
                                    QStringLiteral("2.5e1"), QStringLiteral("."),
                                    QStringLiteral(" 1.0")};
    const Case cases[] = {
        {"German, whole numbers and decimals",
         QStringLiteral(","),
         decimals,
         {"150", "45", "1,0", "40,5", "250", "0,021", "0,527", "150,000", "150,527"}},
        {"English (C), whole numbers and decimals",
         QStringLiteral("."),
         decimals,
         {"150", "45", "1.0", "40.5", "250", "0.021", "0.527", "150.000", "150.527"}},
        {"German, texts that are not numbers and a signed decimal",
         QStringLiteral(","),
         texts,
         {"150 (kurz)", "45°", "1.2.3", "1,5", "-,5", "0,021", "0,527", "150,000", "150,527"}},
        {"English (C), texts that are not numbers and a signed decimal",
         QStringLiteral("."),
         texts,
         {"150 (kurz)", "45°", "1.2.3", "1,5", "-.5", "0.021", "0.527", "150.000", "150.527"}},
        {"German, what TextToFloat reads and what it reads as no number",
         QStringLiteral(","),
         edges,
         {"-40", " 1,0", ",5", ".", "2,5e1", "0,021", "0,527", "150,000", "150,527"}},
    };
    // Parallel to `units` and to `copied` of each case: entry i of all three makes up line i, so
    // each needs nine entries.
    const QStringList names = {"Düsenlänge L",
                               "Spitzenwinkel PA",
                               "Angusspunkt ØD",
                               "Verteilerhöhe H",
                               "Temperaturdifferenz T",
                               "K",
                               "ΔL",
                               "L",
                               "L + ΔL"};
    const QStringList units = {"mm", "°", "mm", "mm", "°C", "mm", "mm", "mm", "mm"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.regional);
        QString expected;
        for (qsizetype i = 0; i < names.size(); ++i)
            expected += names[i] + u'\t' + c.copied[i] + u'\t' + units[i] + u'\n';
        const ResultReport report =
            buildResultReport(c.chosen, calculated(), c.decimalSeparator, builtInText);
        // Given the same separator as the report above. With a different one, results and chosen
        // values would carry different decimal signs in one text.
        EXPECT_EQ(resultReportText(report, c.decimalSeparator).toStdString(),
                  expected.toStdString());
        // The report itself keeps the list texts as the window shows them.
        EXPECT_EQ(report.selections[2].value, c.chosen.gateDiameter);
    }
}

TEST(ResultReport, ResultsTakeTheGivenDecimalSeparatorAndChosenValuesStayAsListed)
{
    const ResultReport report =
        buildResultReport(chosen(), calculated(), QStringLiteral("."), builtInText);
    // The last line is L + ΔL and the first is K, in the order the first test fixes.
    EXPECT_EQ(report.results.last().value, QStringLiteral("150.527"));
    EXPECT_EQ(report.results.first().value, QStringLiteral("0.021"));
    // A list text stays in the report as the list shows it, whatever the separator.
    EXPECT_EQ(report.selections[2].value, QStringLiteral("1.2"));
}

TEST(ResultReport, EmptySelectionsGiveEmptyValueColumnsNotMissingLines)
{
    // Empty braces give empty strings and zeros, with nothing listed as missing.
    const QString text = resultReportText(
        buildResultReport({}, {}, QStringLiteral(","), builtInText), QStringLiteral(","));
    const QStringList lines = text.split(u'\n');
    // Fatal, since the lines are read by index below. Nine line feeds cut the text into ten
    // pieces.
    ASSERT_EQ(lines.size(), 10) << "nine lines and the empty rest after the last line feed";
    // Two tabs in a row: the empty value keeps its column, so the unit stays in the third one.
    EXPECT_EQ(lines[0], QStringLiteral("Düsenlänge L\t\tmm"));
    // A result is a number and prints as 0,000 even without any choice; the mark for a missing
    // value appears only for what `missing` names.
    EXPECT_EQ(lines[8], QStringLiteral("L + ΔL\t0,000\tmm"));
    EXPECT_EQ(lines[9], QString());
}

// ---- Values the tables do not give -----------------------------------------------------

// The results of the cut nozzle-length table: L 63 and K given, ΔL's cell empty.
ExpansionResults withoutExpansion()
{
    // Starts from calculated(), so K keeps 0.0214 and must still be printed as a number.
    ExpansionResults results = calculated();
    results.nozzleLength = 63.0;
    // The zero and the sum of 63 look like ordinary results. Only the entry in `missing` tells
    // that they are not to be shown.
    results.expansion = 0.0;
    results.coldNozzleLength = 63.0;
    results.missing = {{LookedUpValue::Expansion, MissingReason::CellEmpty, "DeltaL.tab",
                        "L 63, ØD 2.0", "T 300 °C", "300°C", ""}};
    return results;
}

TEST(ResultReport, AResultTheTablesDoNotGiveIsCopiedAsTheMarkWithItsSentenceAndNoNumber)
{
    // The chosen values match the row and column named in the missing entry: L 63, ØD 2.0 and T
    // 300.
    const ExpansionSelections chosenValues{QStringLiteral("63"), QStringLiteral("2.0"),
                                           QStringLiteral("300"), QStringLiteral("40"),
                                           QStringLiteral("45")};
    // L + ΔL carries the mark too, although only the expansion is listed as missing. Marked lines
    // keep their unit, and the sentence follows the nine lines with a line feed of its own. The
    // gate line converts to "2,0", but the sentence quotes "2.0" as the entry holds it.
    const QString expected = QStringLiteral("Düsenlänge L\t63\tmm\n"
                                            "Spitzenwinkel PA\t45\t°\n"
                                            "Angusspunkt ØD\t2,0\tmm\n"
                                            "Verteilerhöhe H\t40\tmm\n"
                                            "Temperaturdifferenz T\t300\t°C\n"
                                            "K\t0,021\tmm\n"
                                            "ΔL\t– – –\tmm\n"
                                            "L\t63,000\tmm\n"
                                            "L + ΔL\t– – –\tmm\n"
                                            "DeltaL.tab: kein Wert für L 63, ØD 2.0, T 300 °C\n");
    const ResultReport report =
        buildResultReport(chosenValues, withoutExpansion(), QStringLiteral(","), builtInText);
    EXPECT_EQ(resultReportText(report, QStringLiteral(",")).toStdString(), expected.toStdString());
    // Joined with "|", which the expected text does not contain, so this also shows that there is
    // exactly one sentence.
    EXPECT_EQ(report.missing.join(u'|'),
              QStringLiteral("DeltaL.tab: kein Wert für L 63, ØD 2.0, T 300 °C"));
}

TEST(ResultReport, EachValueTheTablesDoNotGiveMarksExactlyTheResultsThatNeedIt)
{
    // One value missing at a time; the result lines K, ΔL, L, L + ΔL as copied and printed.
    struct Case
    {
        LookedUpValue missing;
        const char *values[4];
    };
    // The table states what each result depends on. The tip correction enters ΔL and so marks the
    // same two lines as the expansion; the air gap concerns K alone; the nozzle length marks L and
    // the sum.
    const Case cases[] = {
        {LookedUpValue::NozzleLength, {"0,021", "0,527", "– – –", "– – –"}},
        {LookedUpValue::Expansion, {"0,021", "– – –", "150,000", "– – –"}},
        {LookedUpValue::AirGap, {"– – –", "0,527", "150,000", "150,527"}},
        {LookedUpValue::TipCorrection, {"0,021", "– – –", "150,000", "– – –"}},
    };
    for (const Case &c : cases) {
        // All numbers stay filled in, so a mark can come only from the entry set below.
        ExpansionResults results = calculated();
        results.missing = {
            {c.missing, MissingReason::RowNotFound, "DeltaL.tab", "L 150", "", "", ""}};
        const ResultReport report =
            buildResultReport(chosen(), results, QStringLiteral(","), builtInText);
        ASSERT_EQ(report.results.size(), 4);
        for (int line = 0; line < 4; ++line) {
            SCOPED_TRACE(testing::Message()
                         << "value " << int(c.missing) << ", result line " << line);
            EXPECT_EQ(report.results[line].value.toStdString(), c.values[line]);
        }
    }
}

TEST(ResultReport, EachReasonHasItsSentenceInTheActiveLanguage)
{
    // Longer than the sentence quotes: the first 40 characters are kept, the last of them a blank,
    // and "…" stands for the rest.
    const QString longCell =
        QStringLiteral("0.1;0.2;0.3 and the rest of a line that lost its ends");
    struct Case
    {
        const char *reason;
        // By position: the value, the reason, the file, the row's description, the column's
        // description, the column's header and the cell's text. An empty column description is
        // left out with its comma, giving "für PA 55°" rather than "für PA 55°, ".
        MissingValue missing;
        const char *german;
        const char *byId; // the ids and the texts they receive, as idText names them
    };
    // Each reason uses only some of the fields. "Row not found" leaves out the column "T 100 °C"
    // it was given, and "no length chosen" does not even name the file. The text "%s 63" must come
    // out unchanged, percent sign included.
    const Case cases[] = {
        {"no length chosen",
         {LookedUpValue::NozzleLength, MissingReason::NoChoice, "DeltaL.tab", "L", "", "", ""},
         "Keine Düsenlänge L gewählt",
         "#2014"},
        {"row not found",
         {LookedUpValue::AirGap, MissingReason::RowNotFound, "DeltaK.tab", "H 99", "T 100 °C",
          "100°C", ""},
         "DeltaK.tab: keine Zeile für H 99",
         "#2010"},
        {"column not found",
         {LookedUpValue::TipCorrection, MissingReason::ColumnNotFound, "DeltaPA.tab", "PA 55°", "",
          "Differenz", ""},
         "DeltaPA.tab: keine Spalte „Differenz“",
         "#2011"},
        {"cell empty",
         {LookedUpValue::TipCorrection, MissingReason::CellEmpty, "DeltaPA.tab", "PA 55°", "",
          "Differenz", ""},
         "DeltaPA.tab: kein Wert für PA 55°",
         "#2012"},
        {"not a number",
         {LookedUpValue::Expansion, MissingReason::NotANumber, "DeltaL.tab", "L 40, ØD 0.8",
          "T 100 °C", "100°C", "0,399"},
         "DeltaL.tab: kein Zahlenwert für L 40, ØD 0.8, T 100 °C („0,399“)",
         "#2013"},
        {"cell cut short",
         {LookedUpValue::Expansion, MissingReason::CellCut, "DeltaL.tab", "L 63, ØD 2.0",
          "T 275 °C", "275°C", "0."},
         "DeltaL.tab: Wert für L 63, ØD 2.0, T 275 °C unvollständig („0.“)",
         "#2015"},
        {"not a number, a long cell quoted in part",
         {LookedUpValue::Expansion, MissingReason::NotANumber, "DeltaL.tab", "L 40, ØD 0.8",
          "T 100 °C", "100°C", longCell},
         "DeltaL.tab: kein Zahlenwert für L 40, ØD 0.8, T 100 °C („0.1;0.2;0.3 and the rest of a "
         "line that …“)",
         "#2013"},
        {"the chosen length is no number",
         {LookedUpValue::NozzleLength, MissingReason::NotANumber, "DeltaL.tab", "L", "", "",
          "%s 63"},
         "DeltaL.tab: kein Zahlenwert für L („%s 63“)",
         "#2013"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason);
        // Joined, so that a failure prints the texts.
        EXPECT_EQ(missingValueTexts({c.missing}, builtInText).join(u'|'),
                  QString::fromUtf8(c.german));
        // idText returns the bare id, so this compares the choice of sentence alone: the three
        // NotANumber cases must all take 2013, whatever their cell holds.
        EXPECT_EQ(missingValueTexts({c.missing}, idText).join(u'|'), QString::fromUtf8(c.byId));
    }
}

} // namespace
