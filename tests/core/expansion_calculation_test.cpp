#include "core/expansion_calculation.h"
#include "core/main_tables.h"

#include "support/case_name.h"
#include "support/table_fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

const char *valueName(LookedUpValue value)
{
    switch (value) {
    case LookedUpValue::NozzleLength:
        return "L";
    case LookedUpValue::Expansion:
        return "ΔL";
    case LookedUpValue::AirGap:
        return "K";
    case LookedUpValue::TipCorrection:
        return "P";
    }
    return "?";
}

const char *reasonName(MissingReason reason)
{
    switch (reason) {
    case MissingReason::NoChoice:
        return "no choice";
    case MissingReason::RowNotFound:
        return "row not found";
    case MissingReason::ColumnNotFound:
        return "column not found";
    case MissingReason::CellEmpty:
        return "cell empty";
    case MissingReason::CellCut:
        return "cell cut";
    case MissingReason::NotANumber:
        return "not a number";
    }
    return "?";
}

} // namespace

void PrintTo(const MissingValue &missing, std::ostream *out)
{
    *out << valueName(missing.value) << ": " << reasonName(missing.reason) << " in "
         << missing.fileName.toStdString() << " [" << missing.rowEntry.toStdString() << " | "
         << missing.columnEntry.toStdString() << " | " << missing.columnHeader.toStdString()
         << "] '" << missing.text.toStdString() << "'";
}

namespace {

MainTables sampleTables()
{
    MainTables tables;
    tables.grdDeltaL = tableFromLines(
        QStringLiteral("grdDeltaL"),
        {"L;ØD;60°C;100°C;Notiz;1.0abc;12.05.2004xyz", "100;1.5;0.06;0.1;a", "100;0.8;0.07;0.11",
         "100;2.0;0.3;0.5;a", "150;1.5;0.09;0,15;a", "150;100;9;9;a"});
    tables.grdDeltaK = tableFromLines(
        QStringLiteral("grdDeltaK"),
        {"Verteilerhoehe;60°C;100°C;1.0abc;12.05.2004xyz", "36;0.02;0.03", "46;0.04;0.05"});
    tables.grdDeltaPA =
        tableFromLines(QStringLiteral("grdDeltaPA"),
                       {"PA°;Differenz;1.0abc;12.05.2004xyz", "45°;-0.1", "55°;0.05", "60°;0.2"});
    return tables;
}

struct CalculationCase
{
    const char *name;
    ExpansionSelections selections; // L, ØD, T, H, PA
    double nozzleLength;
    double expansion;
    double airGap;
    const char *germanTexts[4]; // lblDL, lblDiffL, lblResultK, lblResultL
    const char *englishTexts[4];
};

class Calculation : public testing::TestWithParam<CalculationCase>
{
};

TEST_P(Calculation, LooksUpTheThreeTablesAndFormatsFourResults)
{
    const CalculationCase &c = GetParam();
    const MainTables tables = sampleTables();
    const ExpansionResults german = calculateExpansion(c.selections, tables, QStringLiteral(","));
    EXPECT_DOUBLE_EQ(german.nozzleLength, c.nozzleLength) << "L";
    EXPECT_DOUBLE_EQ(german.expansion, c.expansion) << "ΔL + P";
    EXPECT_DOUBLE_EQ(german.airGap, c.airGap) << "K";
    EXPECT_EQ(german.coldNozzleLength, german.nozzleLength + german.expansion) << "L + ΔL";

    const QString germanTexts[] = {german.nozzleLengthText, german.expansionText, german.airGapText,
                                   german.coldNozzleLengthText};
    const ExpansionResults english = calculateExpansion(c.selections, tables, QStringLiteral("."));
    const QString englishTexts[] = {english.nozzleLengthText, english.expansionText,
                                    english.airGapText, english.coldNozzleLengthText};
    const char *labels[] = {"lblDL", "lblDiffL", "lblResultK", "lblResultL"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(germanTexts[i], QString::fromUtf8(c.germanTexts[i])) << labels[i] << " (German)";
        EXPECT_EQ(englishTexts[i], QString::fromUtf8(c.englishTexts[i])) << labels[i] << " (US)";
    }
}

// One case a line: name, selections (L, ØD, T, H, PA), L, ΔL + P, K, then the four texts
// with a decimal comma and with a decimal point.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Calculation, testing::Values(
    CalculationCase{"all_found", {"100", "1.5", "100", "36", "55"}, 100, 0.15, 0.03, {"100,000 mm", "0,150 mm", "0,030 mm", "100,150 mm"}, {"100.000 mm", "0.150 mm", "0.030 mm", "100.150 mm"}},
    CalculationCase{"negative_tip_correction", {"100", "2.0", "100", "46", "45"}, 100, 0.4, 0.05, {"100,000 mm", "0,400 mm", "0,050 mm", "100,400 mm"}, {"100.000 mm", "0.400 mm", "0.050 mm", "100.400 mm"}},
    CalculationCase{"combination_not_in_table_gives_tip_correction_only", {"150", "0.8", "60", "36", "60"}, 150, 0.2, 0.02, {"150,000 mm", "– – – mm", "0,020 mm", "– – – mm"}, {"150.000 mm", "– – – mm", "0.020 mm", "– – – mm"}},
    CalculationCase{"row_found_with_texts_in_other_columns", {"100", "150", "60", "36", "55"}, 100, 9.05, 0.02, {"100,000 mm", "9,050 mm", "0,020 mm", "109,050 mm"}, {"100.000 mm", "9.050 mm", "0.020 mm", "109.050 mm"}},
    CalculationCase{"cell_with_decimal_comma_reads_as_zero", {"150", "1.5", "100", "36", "55"}, 150, 0.05, 0.03, {"150,000 mm", "– – – mm", "0,030 mm", "– – – mm"}, {"150.000 mm", "– – – mm", "0.030 mm", "– – – mm"}},
    CalculationCase{"no_temperature_selected_looks_up_degrees_alone", {"100", "1.5", "", "36", "55"}, 100, 0.05, 0, {"100,000 mm", "– – – mm", "– – – mm", "– – – mm"}, {"100.000 mm", "– – – mm", "– – – mm", "– – – mm"}},
    CalculationCase{"no_tip_angle_selected_gives_no_correction", {"100", "1.5", "60", "46", ""}, 100, 0.06, 0.04, {"100,000 mm", "– – – mm", "0,040 mm", "– – – mm"}, {"100.000 mm", "– – – mm", "0.040 mm", "– – – mm"}},
    CalculationCase{"no_length_selected_matches_a_short_row", {"", "0.8", "100", "36", ""}, 0, 0.11, 0.03, {"– – – mm", "– – – mm", "0,030 mm", "– – – mm"}, {"– – – mm", "– – – mm", "0.030 mm", "– – – mm"}},
    CalculationCase{"unknown_height_gives_no_gap", {"100", "1.5", "100", "99", "55"}, 100, 0.15, 0, {"100,000 mm", "0,150 mm", "– – – mm", "100,150 mm"}, {"100.000 mm", "0.150 mm", "– – – mm", "100.150 mm"}}),
    CaseName());
// clang-format on

// ---- Values the tables do not give ----------------------------------------------------------

using Value = LookedUpValue;
using Reason = MissingReason;

struct AvailabilityCase
{
    const char *name;
    QStringList deltaL;  // lines of DeltaL.tab in place of the sample's; none: the sample's
    QStringList deltaPA; // likewise for DeltaPA.tab
    ExpansionSelections selections; // L, ØD, T, H, PA
    const char *texts[4];           // lblDL, lblDiffL, lblResultK, lblResultL, German
    QList<MissingValue> missing;
    std::optional<TableCell> deltaLCut = std::nullopt;  // where DeltaL.tab was cut short
    std::optional<TableCell> deltaPACut = std::nullopt; // where DeltaPA.tab was cut short
    QStringList deltaK = {};                            // lines of DeltaK.tab; none: the sample's
    std::optional<TableCell> deltaKCut = std::nullopt;  // where DeltaK.tab was cut short
};

class Availability : public testing::TestWithParam<AvailabilityCase>
{
};

TEST_P(Availability, NamesEveryValueTheTablesDoNotGiveAndMarksTheResultsThatNeedIt)
{
    const AvailabilityCase &c = GetParam();
    MainTables tables = sampleTables();
    if (!c.deltaL.isEmpty())
        tables.grdDeltaL = tableFromLines(QStringLiteral("grdDeltaL"), c.deltaL);
    if (!c.deltaPA.isEmpty())
        tables.grdDeltaPA = tableFromLines(QStringLiteral("grdDeltaPA"), c.deltaPA);
    if (!c.deltaK.isEmpty())
        tables.grdDeltaK = tableFromLines(QStringLiteral("grdDeltaK"), c.deltaK);
    tables.deltaLCutCell = c.deltaLCut;
    tables.deltaKCutCell = c.deltaKCut;
    tables.deltaPACutCell = c.deltaPACut;
    const ExpansionResults results = calculateExpansion(c.selections, tables, QStringLiteral(","));
    EXPECT_EQ(results.missing, c.missing);
    EXPECT_EQ(results.nozzleLengthText, QString::fromUtf8(c.texts[0])) << "lblDL";
    EXPECT_EQ(results.expansionText, QString::fromUtf8(c.texts[1])) << "lblDiffL";
    EXPECT_EQ(results.airGapText, QString::fromUtf8(c.texts[2])) << "lblResultK";
    EXPECT_EQ(results.coldNozzleLengthText, QString::fromUtf8(c.texts[3])) << "lblResultL";
}

const QString kL = QStringLiteral("DeltaL.tab");
const QString kK = QStringLiteral("DeltaK.tab");
const QString kPA = QStringLiteral("DeltaPA.tab");
const QStringList kSample; // the sample table stays
const QString kHeaderL = QStringLiteral("L;ØD;60°C;100°C;Notiz;1.0abc;12.05.2004xyz");
const QString kHeaderK = QStringLiteral("Verteilerhoehe;60°C;100°C");

// One case a line: the table replaced, the selections, the four texts, and every value the
// tables do not give with why and what was looked for (file, row entry, column entry, header,
// cell text). The values that are given are the sample's own (see the cases above).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Availability, testing::Values(
    AvailabilityCase{"every_value_given", kSample, kSample, {"100", "1.5", "100", "36", "55"}, {"100,000 mm", "0,150 mm", "0,030 mm", "100,150 mm"}, {}},
    AvailabilityCase{"missing_row", kSample, kSample, {"100", "9.9", "100", "36", "55"}, {"100,000 mm", "– – – mm", "0,030 mm", "– – – mm"},
        {{Value::Expansion, Reason::RowNotFound, kL, "L 100, ØD 9.9", "T 100 °C", "100°C", ""}}},
    AvailabilityCase{"missing_column_in_two_tables", kSample, kSample, {"100", "1.5", "300", "36", "55"}, {"100,000 mm", "– – – mm", "– – – mm", "– – – mm"},
        {{Value::Expansion, Reason::ColumnNotFound, kL, "L 100, ØD 1.5", "T 300 °C", "300°C", ""},
         {Value::AirGap, Reason::ColumnNotFound, kK, "H 36", "T 300 °C", "300°C", ""}}},
    AvailabilityCase{"missing_tip_angle_row_marks_both_lengths", kSample, kSample, {"100", "1.5", "100", "36", "50"}, {"100,000 mm", "– – – mm", "0,030 mm", "– – – mm"},
        {{Value::TipCorrection, Reason::RowNotFound, kPA, "PA 50°", "", "Differenz", ""}}},
    AvailabilityCase{"missing_difference_column", kSample, {"PA°;Korrektur", "55°;0.05"}, {"100", "1.5", "100", "36", "55"}, {"100,000 mm", "– – – mm", "0,030 mm", "– – – mm"},
        {{Value::TipCorrection, Reason::ColumnNotFound, kPA, "PA 55°", "", "Differenz", ""}}},
    AvailabilityCase{"empty_cell", {kHeaderL, "100;1.5;;0.1"}, kSample, {"100", "1.5", "60", "36", "55"}, {"100,000 mm", "– – – mm", "0,020 mm", "– – – mm"},
        {{Value::Expansion, Reason::CellEmpty, kL, "L 100, ØD 1.5", "T 60 °C", "60°C", ""}}},
    AvailabilityCase{"cell_of_blanks", {kHeaderL, "100;1.5;   ;0.1"}, kSample, {"100", "1.5", "60", "36", "55"}, {"100,000 mm", "– – – mm", "0,020 mm", "– – – mm"},
        {{Value::Expansion, Reason::CellEmpty, kL, "L 100, ØD 1.5", "T 60 °C", "60°C", ""}}},
    AvailabilityCase{"decimal_comma", kSample, kSample, {"150", "1.5", "100", "36", "55"}, {"150,000 mm", "– – – mm", "0,030 mm", "– – – mm"},
        {{Value::Expansion, Reason::NotANumber, kL, "L 150, ØD 1.5", "T 100 °C", "100°C", "0,15"}}},
    AvailabilityCase{"unit_after_the_number", {kHeaderL, "100;1.5;0.399 mm;0.1"}, kSample, {"100", "1.5", "60", "36", "55"}, {"100,000 mm", "– – – mm", "0,020 mm", "– – – mm"},
        {{Value::Expansion, Reason::NotANumber, kL, "L 100, ØD 1.5", "T 60 °C", "60°C", "0.399 mm"}}},
    AvailabilityCase{"dash_for_no_value", kSample, {"PA°;Differenz", "55°;-"}, {"100", "1.5", "100", "36", "55"}, {"100,000 mm", "– – – mm", "0,030 mm", "– – – mm"},
        {{Value::TipCorrection, Reason::NotANumber, kPA, "PA 55°", "", "Differenz", "-"}}},
    AvailabilityCase{"cut_final_row_without_the_cell", {kHeaderL, "100;1.5;0.06;0.1", "150;1.5;0.0"}, kSample, {"150", "1.5", "100", "36", "55"}, {"150,000 mm", "– – – mm", "0,030 mm", "– – – mm"},
        {{Value::Expansion, Reason::CellEmpty, kL, "L 150, ØD 1.5", "T 100 °C", "100°C", ""}}, TableCell{2, 2}},
    AvailabilityCase{"cut_final_row_in_the_cell", {kHeaderL, "100;1.5;0.06;0.1", "150;1.5;0.0"}, kSample, {"150", "1.5", "60", "36", "55"}, {"150,000 mm", "– – – mm", "0,020 mm", "– – – mm"},
        {{Value::Expansion, Reason::CellCut, kL, "L 150, ØD 1.5", "T 60 °C", "60°C", "0.0"}}, TableCell{2, 2}},
    AvailabilityCase{"cut_final_row_before_the_chosen_row", {kHeaderL, "100;1.5;0.06;0.1", "150;1.5;0.0"}, kSample, {"100", "1.5", "60", "36", "55"}, {"100,000 mm", "0,110 mm", "0,020 mm", "100,110 mm"}, {}, TableCell{2, 2}},
    AvailabilityCase{"header_only_with_its_empty_lists", {kHeaderL}, {"PA°;Differenz"}, {"", "", "60", "36", ""}, {"– – – mm", "– – – mm", "0,020 mm", "– – – mm"},
        {{Value::NozzleLength, Reason::NoChoice, kL, "L", "", "", ""},
         {Value::Expansion, Reason::RowNotFound, kL, "L –, ØD –", "T 60 °C", "60°C", ""},
         {Value::TipCorrection, Reason::RowNotFound, kPA, "PA –°", "", "Differenz", ""}}},
    AvailabilityCase{"chosen_length_that_is_no_number", {kHeaderL, "63a;1.5;0.06"}, kSample, {"63a", "1.5", "60", "36", "55"}, {"– – – mm", "0,110 mm", "0,020 mm", "– – – mm"},
        {{Value::NozzleLength, Reason::NotANumber, kL, "L", "", "", "63a"}}},
    AvailabilityCase{"cut_in_the_length_column", {kHeaderL, "100;1.5;0.06;0.1", "15"}, kSample, {"15", "1.5", "60", "36", "55"}, {"– – – mm", "– – – mm", "0,020 mm", "– – – mm"},
        {{Value::NozzleLength, Reason::CellCut, kL, "L", "", "", "15"},
         {Value::Expansion, Reason::RowNotFound, kL, "L 15, ØD 1.5", "T 60 °C", "60°C", ""}}, TableCell{0, 2}},
    AvailabilityCase{"cut_length_that_a_whole_row_gives_too", {kHeaderL, "15;1.5;0.06;0.1", "15"}, kSample, {"15", "1.5", "60", "36", "55"}, {"15,000 mm", "0,110 mm", "0,020 mm", "15,110 mm"}, {}, TableCell{0, 2}},
    AvailabilityCase{"cut_tip_correction_cell", kSample, {"PA°;Differenz", "45°;-0.1", "55°;0.0"}, {"100", "1.5", "60", "36", "55"}, {"100,000 mm", "– – – mm", "0,020 mm", "– – – mm"},
        {{Value::TipCorrection, Reason::CellCut, kPA, "PA 55°", "", "Differenz", "0.0"}}, std::nullopt, TableCell{1, 2}},
    AvailabilityCase{"cut_air_gap_cell", kSample, kSample, {"100", "1.5", "60", "46", "55"}, {"100,000 mm", "0,110 mm", "– – – mm", "100,110 mm"},
        {{Value::AirGap, Reason::CellCut, kK, "H 46", "T 60 °C", "60°C", "0.0"}}, std::nullopt, std::nullopt, {kHeaderK, "36;0.02;0.03", "46;0.0"}, TableCell{1, 2}},
    AvailabilityCase{"empty_air_gap_cell", kSample, kSample, {"100", "1.5", "60", "36", "55"}, {"100,000 mm", "0,110 mm", "– – – mm", "100,110 mm"},
        {{Value::AirGap, Reason::CellEmpty, kK, "H 36", "T 60 °C", "60°C", ""}}, std::nullopt, std::nullopt, {kHeaderK, "36;;0.03"}},
    AvailabilityCase{"air_gap_with_decimal_comma", kSample, kSample, {"100", "1.5", "60", "36", "55"}, {"100,000 mm", "0,110 mm", "– – – mm", "100,110 mm"},
        {{Value::AirGap, Reason::NotANumber, kK, "H 36", "T 60 °C", "60°C", "0,02"}}, std::nullopt, std::nullopt, {kHeaderK, "36;0,02;0.03"}}),
    CaseName());
// clang-format on

TEST(CalculationEdges, EmptyFilesGiveNoValueAndNameWhatWasLookedFor)
{
    // All three tables empty and their lists with them: every value is missing, each for the
    // first lookup that fails (an empty text finds the empty header row of an empty Table).
    const MainTables empty;
    const ExpansionResults results = calculateExpansion({}, empty, QStringLiteral(","));
    EXPECT_EQ(results.missing,
              (QList<MissingValue>{
                  {Value::NozzleLength, Reason::NoChoice, kL, "L", "", "", ""},
                  {Value::Expansion, Reason::ColumnNotFound, kL, "L –, ØD –", "T – °C", "°C", ""},
                  {Value::AirGap, Reason::ColumnNotFound, kK, "H –", "T – °C", "°C", ""},
                  {Value::TipCorrection, Reason::RowNotFound, kPA, "PA –°", "", "Differenz", ""},
              }));
    EXPECT_FALSE(results.nozzleLengthGiven() || results.expansionGiven() || results.airGapGiven() ||
                 results.coldNozzleLengthGiven());
}

TEST(CalculationEdges, AllTablesMissingAndAllListsEmptyShowTheMarkNotZero)
{
    const MainTables empty;
    const ExpansionResults results = calculateExpansion({}, empty, QStringLiteral(","));
    for (const QString &text : {results.nozzleLengthText, results.expansionText, results.airGapText,
                                results.coldNozzleLengthText})
        EXPECT_EQ(text, QStringLiteral("– – – mm"));
}

TEST(CalculationEdges, HeaderOfDegreesAloneIsFoundWhenNoTemperatureIsSelected)
{
    MainTables tables = sampleTables();
    tables.grdDeltaL = tableFromLines(QStringLiteral("grdDeltaL"), {"L;ØD;°C", "100;1.5;0.25"});
    tables.grdDeltaK = tableFromLines(QStringLiteral("grdDeltaK"), {"Verteilerhoehe;°C", "36;0.5"});
    const ExpansionResults results =
        calculateExpansion({"100", "1.5", "", "36", "55"}, tables, QStringLiteral("."));
    EXPECT_EQ(results.expansionText, QStringLiteral("0.300 mm"));
    EXPECT_EQ(results.airGapText, QStringLiteral("0.500 mm"));
}

TEST(CalculationEdges, DegreeCellAloneGivesTheCorrectionWhenNoTipAngleIsSelected)
{
    MainTables tables = sampleTables();
    tables.grdDeltaPA = tableFromLines(QStringLiteral("grdDeltaPA"), {"PA°;Differenz", "°;0.7"});
    const ExpansionResults results =
        calculateExpansion({"100", "1.5", "100", "36", ""}, tables, QStringLiteral("."));
    EXPECT_EQ(results.expansionText, QStringLiteral("0.800 mm"));
}

TEST(CalculationEdges, EachSelectionChangesOnlyTheResultsThatDependOnIt)
{
    // From one set of selections, one selection changed at a time: every result is stated,
    // the unchanged ones as well as those that follow the changed selection.
    struct Variant
    {
        const char *changed;
        ExpansionSelections selections; // L, ØD, T, H, PA
        const char *texts[4];           // lblDL, lblDiffL, lblResultK, lblResultL
    };
    // clang-format off
    const Variant variants[] = {
        {"none",             {"100", "1.5", "100", "36", "55"}, {"100,000 mm", "0,150 mm", "0,030 mm", "100,150 mm"}},
        {"gate_diameter",    {"100", "0.8", "100", "36", "55"}, {"100,000 mm", "0,160 mm", "0,030 mm", "100,160 mm"}},
        {"manifold_height",  {"100", "1.5", "100", "46", "55"}, {"100,000 mm", "0,150 mm", "0,050 mm", "100,150 mm"}},
        {"temperature",      {"100", "1.5", "60", "36", "55"},  {"100,000 mm", "0,110 mm", "0,020 mm", "100,110 mm"}},
        {"tip_angle",        {"100", "1.5", "100", "36", "60"}, {"100,000 mm", "0,300 mm", "0,030 mm", "100,300 mm"}},
        {"nozzle_length",    {"150", "1.5", "100", "36", "55"}, {"150,000 mm", "– – – mm", "0,030 mm", "– – – mm"}},
    };
    // clang-format on
    const MainTables tables = sampleTables();
    for (const Variant &v : variants) {
        SCOPED_TRACE(v.changed);
        const ExpansionResults results =
            calculateExpansion(v.selections, tables, QStringLiteral(","));
        EXPECT_EQ(results.nozzleLengthText, QString::fromUtf8(v.texts[0])) << "lblDL";
        EXPECT_EQ(results.expansionText, QString::fromUtf8(v.texts[1])) << "lblDiffL";
        EXPECT_EQ(results.airGapText, QString::fromUtf8(v.texts[2])) << "lblResultK";
        EXPECT_EQ(results.coldNozzleLengthText, QString::fromUtf8(v.texts[3])) << "lblResultL";
    }
}

} // namespace
