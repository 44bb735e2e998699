// Table files that are not perfect, as the main window meets them: the boxes start-up shows
// for a file without values or cut short.

#include "window_fixture.h"

#include "ui/controls/tflat_combo_box.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

// The sample nozzle-length table as a copy cut short leaves it: its first 1,000 bytes stop in
// line 16, the row of L 63 and ØD 2.0, after the cell of 250 °C and the "0." of 275 °C.
QByteArray cutNozzleLengthTable()
{
    return sampleData(QStringLiteral("DeltaL.tab")).first(1000);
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
    EXPECT_GT(list(program.main(), "cmbTD")->count(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DamagedTableAtStartUp, testing::Values(
    StartUpCase{"cut_short", "DeltaL.tab", cutNozzleLengthTable(), {"Benötigte Datei 'DeltaL.tab' ist unvollständig: Zeile 16 bricht ab!"}},
    StartUpCase{"empty", "DeltaK.tab", QByteArray(), {"Benötigte Datei 'DeltaK.tab' ist leer!"}},
    StartUpCase{"header_only", "DeltaPA.tab", "PA\xB0;Differenz;2.1-PA;15.12.2026-PA\r\n", {"Benötigte Datei 'DeltaPA.tab' enthält nur die Kopfzeile und keine Werte!"}},
    StartUpCase{"decimal_comma_is_no_damage", "DeltaL.tab", sampleData(QStringLiteral("DeltaL.tab")).replace("40;0.8;0.399", "40;0.8;0,399"), {}},
    StartUpCase{"shorter_row_with_its_line_end_is_no_damage", "DeltaL.tab", cutNozzleLengthTable() + "\r\n", {}}),
    CaseName());
// clang-format on

} // namespace
