#include "core/main_tables.h"
#include "core/program_location.h"
#include "core/table_queries.h"

#include "support/recording_reporter.h"
#include "support/table_fixtures.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(MainTablesLoading, NamesAndLoadsTheThreeTablesFromTheFolder)
{
    QTemporaryDir root;
    // A folder with blanks and non-ASCII characters is used unchanged.
    const QString folder = root.filePath(QStringLiteral("Formen Düsen ü"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(
        writeFileBytes(folder + "/DeltaL.tab", tableBytes("L;ØD;100°C\r\n100;1.5;0.1\r\n")));
    ASSERT_TRUE(
        writeFileBytes(folder + "/DeltaK.tab", tableBytes("Verteilerhoehe;100°C\r\n36;0.03\r\n")));
    ASSERT_TRUE(
        writeFileBytes(folder + "/DeltaPA.tab", tableBytes("PA°;Differenz\r\n55°;0.05\r\n")));

    MainTables tables;
    RecordingReporter reporter;
    loadMainTables(tables, exeDirFromApplicationPath(folder + "/Thermexa"), u';', reporter);
    EXPECT_EQ(reporter.reports, QList<TableLoadReport>{});
    EXPECT_EQ(tables.grdDeltaL.Name(), QStringLiteral("grdDeltaL"));
    EXPECT_EQ(tables.grdDeltaK.Name(), QStringLiteral("grdDeltaK"));
    EXPECT_EQ(tables.grdDeltaPA.Name(), QStringLiteral("grdDeltaPA"));
    EXPECT_EQ(tables.grdDeltaL.Cells(2, 1), QStringLiteral("0.1"));
    EXPECT_EQ(tables.grdDeltaK.Cells(0, 1), QStringLiteral("36"));
    EXPECT_EQ(FindRow(QStringLiteral("55°"), QStringLiteral("55°"), tables.grdDeltaPA), 1);
}

TEST(MainTablesLoading, EveryMissingFileIsReportedInLoadOrder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(writeFileBytes(folder.filePath("DeltaK.tab"), "Verteilerhoehe;100\xB0"
                                                              "C\n36;1\n"));
    MainTables tables;
    RecordingReporter reporter;
    loadMainTables(tables, folder.path() + u'/', u';', reporter);
    EXPECT_EQ(reporter.reports, (QList<TableLoadReport>{
                                    {TableLoadFault::FileMissing, QStringLiteral("DeltaL.tab")},
                                    {TableLoadFault::FileMissing, QStringLiteral("DeltaPA.tab")}}));
    EXPECT_EQ(tables.grdDeltaK.RowCount(), 2);
    EXPECT_EQ(tables.grdDeltaL.RowCount(), 2);
    EXPECT_EQ(tables.grdDeltaL.ColCount(), 2);
    EXPECT_TRUE(tables.grdDeltaL.Cells(0, 0).isEmpty());
}

TEST(MainTablesLoading, EachFileWithoutValuesOrCutShortIsReportedOnceInLoadOrder)
{
    // DeltaL.tab cut in its fourth line, DeltaK.tab empty, DeltaPA.tab only its header; a
    // missing file is reported as missing alone, never as empty too.
    struct Case
    {
        const char *what;
        QByteArray deltaL, deltaK, deltaPA; // nullptr: no file
        QList<TableLoadReport> reports;
    };
    const QByteArray cut = tableBytes("L;ØD;100°C;200°C\r\n40;0.8;0.3;0.4\r\n50;0.8;0.35;0.45\r\n"
                                      "63;0.8;0.3");
    const QByteArray header = tableBytes("PA°;Differenz;2.1-PA;15.12.2026-PA\r\n");
    const Case cases[] = {
        {"cut, empty, header only",
         cut,
         "",
         header,
         {{TableLoadFault::LastLineCut, QStringLiteral("DeltaL.tab"), 4},
          {TableLoadFault::FileEmpty, QStringLiteral("DeltaK.tab")},
          {TableLoadFault::HeaderOnly, QStringLiteral("DeltaPA.tab")}}},
        {"missing, empty, missing",
         QByteArray(),
         "",
         QByteArray(),
         {{TableLoadFault::FileMissing, QStringLiteral("DeltaL.tab")},
          {TableLoadFault::FileEmpty, QStringLiteral("DeltaK.tab")},
          {TableLoadFault::FileMissing, QStringLiteral("DeltaPA.tab")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const std::pair<const char *, const QByteArray *> files[] = {
            {"DeltaL.tab", &c.deltaL}, {"DeltaK.tab", &c.deltaK}, {"DeltaPA.tab", &c.deltaPA}};
        for (const auto &[name, bytes] : files) {
            if (!bytes->isNull()) {
                ASSERT_TRUE(writeFileBytes(folder.filePath(QString::fromLatin1(name)), *bytes));
            }
        }
        MainTables tables;
        RecordingReporter reporter;
        loadMainTables(tables, folder.path() + u'/', u';', reporter);
        EXPECT_EQ(reporter.reports, c.reports);
        if (!c.deltaL.isNull()) {
            // The cut table is loaded all the same: its last row as far as it goes.
            EXPECT_EQ(tables.grdDeltaL.RowCount(), 4);
            EXPECT_EQ(tables.grdDeltaL.Cells(2, 3), QStringLiteral("0.3"));
            EXPECT_EQ(tables.grdDeltaL.Cells(3, 3), QString());
        }
    }
}

// Each file's cut cell is kept with its own Table, and only there.
TEST(MainTablesLoading, TheCellAFileWasCutInIsKeptForThatFileAlone)
{
    struct Case
    {
        const char *file;
        std::optional<TableCell> MainTables::*cutCell;
    };
    const Case cases[] = {{"DeltaL.tab", &MainTables::deltaLCutCell},
                          {"DeltaK.tab", &MainTables::deltaKCutCell},
                          {"DeltaPA.tab", &MainTables::deltaPACutCell}};
    const QByteArray whole = "h;a;b\n1;2;3\n";
    const QByteArray cut = "h;a;b\n1;2;3\n4;5";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir folder;
        for (const char *name : {"DeltaL.tab", "DeltaK.tab", "DeltaPA.tab"}) {
            ASSERT_TRUE(writeFileBytes(folder.filePath(QString::fromLatin1(name)),
                                       qstrcmp(name, c.file) == 0 ? cut : whole));
        }
        MainTables tables;
        RecordingReporter reporter;
        loadMainTables(tables, folder.path() + u'/', u';', reporter);
        for (const Case &other : cases) {
            const std::optional<TableCell> expected =
                other.cutCell == c.cutCell ? std::optional<TableCell>(TableCell{1, 2})
                                           : std::nullopt;
            EXPECT_EQ(tables.*other.cutCell, expected) << "the cut cell of " << other.file;
        }
    }
}

// The sample tables beside the sources are the program's table files, no more and no fewer.
TEST(MainTableFiles, AreTheSampleTablesOfTheDataFolder)
{
    QStringList listed;
    for (const MainTableFile &file : kMainTableFiles)
        listed.append(file.name());
    listed.sort();
    EXPECT_EQ(listed, QDir(QStringLiteral(THERMEXA_DATA_DIR))
                          .entryList({QStringLiteral("*.tab")}, QDir::Files, QDir::Name));
}

} // namespace
