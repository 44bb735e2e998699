#pragma once

#include "core/table.h"
#include "core/table_file.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class TableLoadReporter;

// The three Tables the main window owns from its creation to its closing.
struct MainTables
{
    Table grdDeltaL{QStringLiteral("grdDeltaL")};   // ΔL by L, ØD and T
    Table grdDeltaK{QStringLiteral("grdDeltaK")};   // air gap K by H and T
    Table grdDeltaPA{QStringLiteral("grdDeltaPA")}; // correction by tip angle

    // The cell each file stops in when it was cut short (see loadCheckedTable): its text is
    // what the cut left of it, so the calculation takes no value from it.
    std::optional<TableCell> deltaLCutCell;
    std::optional<TableCell> deltaKCutCell;
    std::optional<TableCell> deltaPACutCell;
};

// One table file beside the program: its name, which is also what names it to the user (in
// the information window, on the result sheet and in every message about it), and where in
// MainTables it is loaded to.
struct MainTableFile
{
    QStringView fileName;
    Table MainTables::*table;
    std::optional<TableCell> MainTables::*cutCell;

    // The name as a QString over the literal itself, without a copy.
    QString name() const
    {
        return QString::fromRawData(reinterpret_cast<const QChar *>(fileName.utf16()),
                                    fileName.size());
    }
};

inline constexpr MainTableFile kDeltaLFile{u"DeltaL.tab", &MainTables::grdDeltaL,
                                           &MainTables::deltaLCutCell};
inline constexpr MainTableFile kDeltaKFile{u"DeltaK.tab", &MainTables::grdDeltaK,
                                           &MainTables::deltaKCutCell};
inline constexpr MainTableFile kDeltaPAFile{u"DeltaPA.tab", &MainTables::grdDeltaPA,
                                            &MainTables::deltaPACutCell};

// The table files in the order they are loaded, reported and shown: the one list of them.
inline constexpr std::array<MainTableFile, 3> kMainTableFiles{kDeltaLFile, kDeltaKFile,
                                                              kDeltaPAFile};

// Loads every Table of kMainTableFiles from `exeDir` (ending in a path delimiter), in their
// order, with loadCheckedTable; a file that fails, holds nothing usable or was cut short is
// reported and the next one is still loaded.
void loadMainTables(MainTables &tables, const QString &exeDir, QChar separator,
                    TableLoadReporter &reporter);
