// Table files that are not perfect, as the main window meets them: the boxes start-up shows
// for a file without values or cut short, the mark in the result fields where the tables give
// no value, the sentence in the status bar and how it shares the bar with the list hints, and
// the numbers back once the tables give them, in German and in English.

#include "window_fixture.h"

#include "core/result_report.h"
#include "core/text_resources.h"
#include "ui/controls/tflat_combo_box.h"
#include "ui/controls/tlabel.h"

#include "support/case_name.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kMark = QStringLiteral("– – – mm");

// The sample nozzle-length table as a copy cut short leaves it: its first 1,000 bytes stop in
// line 16, the row of L 63 and ØD 2.0, after the cell of 250 °C and the "0." of 275 °C.
QByteArray cutNozzleLengthTable()
{
    return sampleData(QStringLiteral("DeltaL.tab")).first(1000);
}

// The results the window shows: lblDL, lblDiffL, lblResultK, lblResultL.
QStringList shownResults(const TfrmMain &window)
{
    QStringList texts;
    for (const char *name : {"lblDL", "lblDiffL", "lblResultK", "lblResultL"})
        texts.append(component<TLabel>(&window, QString::fromLatin1(name))->Caption());
    return texts;
}

TFlatComboBox *list(TfrmMain &window, const char *name)
{
    return component<TFlatComboBox>(&window, QString::fromLatin1(name));
}

struct StartUpCase
{
    const char *name;
    const char *file;
    QByteArray content;
    QStringList boxes; // after "Language file not found!" (no German module stands beside)
    const char *list;  // the list filled from the file
    bool listFilled;   // whether the file gives it entries
};

class DamagedTableAtStartUp : public testing::TestWithParam<StartUpCase>
{
};

TEST_P(DamagedTableAtStartUp, IsReportedOnceInTheBoxOfItsKindAndStartUpGoesOn)
{
    const StartUpCase &c = GetParam();
    ProgramFolder folder;
    folder.copyTables();
    folder.writeFile(QString::fromLatin1(c.file), c.content);
    StartedProgram program(folder);
    EXPECT_EQ(program.takeErrors(),
              QStringList{QStringLiteral("Language file not found!")} + c.boxes);
    ASSERT_TRUE(program.showMain());
    EXPECT_EQ(program.errors(), QStringList()) << "a box after start-up";
    // The lists are built from what the files hold, as ever.
    EXPECT_EQ(list(program.main(), c.list)->count() > 0, c.listFilled) << c.list;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DamagedTableAtStartUp, testing::Values(
    StartUpCase{"cut_short", "DeltaL.tab", cutNozzleLengthTable(), {"Benötigte Datei 'DeltaL.tab' ist unvollständig: Zeile 16 bricht ab!"}, "cmbDL", true},
    StartUpCase{"empty", "DeltaK.tab", QByteArray(), {"Benötigte Datei 'DeltaK.tab' ist leer!"}, "cmbVH", false},
    StartUpCase{"header_only", "DeltaPA.tab", "PA\xB0;Differenz;2.1-PA;15.12.2026-PA\r\n", {"Benötigte Datei 'DeltaPA.tab' enthält nur die Kopfzeile und keine Werte!"}, "cmbPA", false},
    StartUpCase{"decimal_comma_is_no_damage", "DeltaL.tab", sampleData(QStringLiteral("DeltaL.tab")).replace("40;0.8;0.399", "40;0.8;0,399"), {}, "cmbDL", true},
    StartUpCase{"shorter_row_with_its_line_end_is_no_damage", "DeltaL.tab", cutNozzleLengthTable() + "\r\n", {}, "cmbDL", true}),
    CaseName());
// clang-format on

struct Language
{
    const char *name;
    qint32 lcid;
    const char *emptyCell;
    const char *cutCell;
    const char *temperatureHint;
    const char *lengthHint;
};

void PrintTo(const Language &language, std::ostream *out)
{
    *out << language.name;
}

const Language kGerman{"German",
                       1031,
                       "DeltaL.tab: kein Wert für L 63, ØD 2.0, T 300 °C",
                       "DeltaL.tab: Wert für L 63, ØD 2.0, T 275 °C unvollständig („0.“)",
                       "Bitte wählen Sie die Temperaturänderung aus ...",
                       "Bitte wählen Sie die Düsenlänge aus ..."};
const Language kEnglish{"English",
                        1033,
                        "DeltaL.tab: no value for L 63, ØD 2.0, T 300 °C",
                        "DeltaL.tab: incomplete value for L 63, ØD 2.0, T 275 °C (“0.”)",
                        "Please select the temperature difference ...",
                        "Please select the nozzle length ..."};

class ValuesTheTablesDoNotGive : public testing::TestWithParam<Language>
{
protected:
    void SetUp() override
    {
        ActiveResourceModule::set(nullptr);
        folder.copyTables();
        folder.writeFile(QStringLiteral("DeltaL.tab"), cutNozzleLengthTable());
        // Both languages can be chosen from the language menu.
        folder.writeFile(QStringLiteral("Language.ini"),
                         readAll(QStringLiteral(THERMEXA_MODULE_DIR "/Language.ini")));
        for (const char *module : {"DEU", "ENU"})
            folder.writeFile(folder.moduleName(QString::fromLatin1(module)),
                             readAll(QStringLiteral(THERMEXA_MODULE_DIR "/Thermexa.") +
                                     QString::fromLatin1(module)));
        program = std::make_unique<StartedProgram>(folder);
        program->main().SetLanguage(GetParam().lcid);
        ASSERT_EQ(program->main().CurrentLanguage(), GetParam().lcid);
        program->takeErrors(); // the box of the cut file, tested above
        ASSERT_TRUE(program->showMain());
    }
    void TearDown() override
    {
        program.reset();
        ActiveResourceModule::set(nullptr);
    }

    TfrmMain &window() { return program->main(); }

    ProgramFolder folder;
    std::unique_ptr<StartedProgram> program;
};

TEST_P(ValuesTheTablesDoNotGive, AreMarkedAndNamedInTheStatusBarUntilAGoodChoiceBringsNumbers)
{
    const Language &language = GetParam();
    // The sample tables give every result for the first choices.
    EXPECT_EQ(shownResults(window()),
              (QStringList{"40,000 mm", "0,399 mm", "0,022 mm", "40,399 mm"}));
    EXPECT_EQ(statusText(window()), QString::fromUtf8(language.lengthHint));

    // L 63, ØD 2.0, T 300 °C: the row stops before the cell of 300 °C. L and K are given.
    chooseEntry(window(), "cmbDL", "63");
    chooseEntry(window(), "cmbAP", "2.0");
    chooseEntry(window(), "cmbTD", "300");
    EXPECT_EQ(shownResults(window()), (QStringList{"63,000 mm", kMark, "0,069 mm", kMark}));
    EXPECT_EQ(statusText(window()), QString::fromUtf8(language.emptyCell));

    // 275 °C: the cell holds "0.", what the cut left of it; no number either.
    chooseEntry(window(), "cmbTD", "275");
    EXPECT_EQ(shownResults(window()), (QStringList{"63,000 mm", kMark, "0,063 mm", kMark}));
    EXPECT_EQ(statusText(window()), QString::fromUtf8(language.cutCell));

    // 250 °C is in the table: the numbers are back, and the hint of the list in use.
    chooseEntry(window(), "cmbTD", "250");
    EXPECT_EQ(shownResults(window()),
              (QStringList{"63,000 mm", "0,198 mm", "0,057 mm", "63,198 mm"}));
    EXPECT_EQ(statusText(window()), QString::fromUtf8(language.temperatureHint));
}

TEST_P(ValuesTheTablesDoNotGive, TheSentenceOutlastsTheHintsOfOtherListsAndFollowsTheLanguage)
{
    const Language &language = GetParam();
    chooseEntry(window(), "cmbDL", "63");
    chooseEntry(window(), "cmbAP", "2.0");
    chooseEntry(window(), "cmbTD", "300");
    ASSERT_EQ(statusText(window()), QString::fromUtf8(language.emptyCell));

    // Tab on to L and further: every list takes the focus, the sentence stays.
    for (const char *next : {"cmbDL", "cmbPA", "cmbAP"}) {
        SCOPED_TRACE(next);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), list(window(), next));
        EXPECT_EQ(statusText(window()), QString::fromUtf8(language.emptyCell));
    }

    // Another language words the sentence anew; the mark stays as it is.
    const Language &other = language.lcid == 1031 ? kEnglish : kGerman;
    program->choose(other.lcid);
    ASSERT_EQ(window().CurrentLanguage(), other.lcid);
    EXPECT_EQ(statusText(window()), QString::fromUtf8(other.emptyCell));
    EXPECT_EQ(shownResults(window()), (QStringList{"63,000 mm", kMark, "0,069 mm", kMark}));

    // A good choice in the list that has the focus (ØD) gives way to its hint.
    chooseEntry(window(), "cmbAP", "1.5");
    EXPECT_EQ(shownResults(window()),
              (QStringList{"63,000 mm", "0,242 mm", "0,069 mm", "63,242 mm"}));
    EXPECT_EQ(statusText(window()), LoadText(list(window(), "cmbAP")->Tag()));
    EXPECT_FALSE(statusText(window()).isEmpty());
}

TEST_P(ValuesTheTablesDoNotGive, CopiedLinesCarryTheMarkAndTheSentenceAndNoNumber)
{
    const Language &language = GetParam();
    chooseEntry(window(), "cmbDL", "63");
    chooseEntry(window(), "cmbAP", "2.0");
    chooseEntry(window(), "cmbTD", "300");
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), 11) << lines.join(u'|').toStdString();
    // K, ΔL, L, L + ΔL: the value column of ΔL and L + ΔL holds the mark alone.
    const QStringList values = {lines[5].section(u'\t', 1, 1), lines[6].section(u'\t', 1, 1),
                                lines[7].section(u'\t', 1, 1), lines[8].section(u'\t', 1, 1)};
    EXPECT_EQ(values, (QStringList{"0,069", "– – –", "63,000", "– – –"}));
    EXPECT_EQ(lines[9], QString::fromUtf8(language.emptyCell));
    EXPECT_EQ(lines[10], QString());
    // What the printed sheet shows is made of the same report.
    const ResultReport report = window().currentReport();
    EXPECT_EQ(report.results[1].value, QStringLiteral("– – –"));
    EXPECT_EQ(report.missing, QStringList{QString::fromUtf8(language.emptyCell)});
}

INSTANTIATE_TEST_SUITE_P(Languages, ValuesTheTablesDoNotGive, testing::Values(kGerman, kEnglish),
                         CaseName());

} // namespace
