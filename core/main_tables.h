#pragma once

#include "core/table.h"
#include "core/table_file.h"

#include <QChar>
#include <QString>

#include <optional>

class TableLoadReporter;

// The three Tables the main window owns from its creation to its closing.
struct MainTables
{
    Table grdDeltaL{QStringLiteral("grdDeltaL")};   // "DeltaL.tab": ΔL by L, ØD and T
    Table grdDeltaK{QStringLiteral("grdDeltaK")};   // "DeltaK.tab": air gap K by H and T
    Table grdDeltaPA{QStringLiteral("grdDeltaPA")}; // "DeltaPA.tab": correction by tip angle

    // The cell each file stops in when it was cut short (see loadCheckedTable): its text is
    // what the cut left of it, so the calculation takes no value from it.
    std::optional<TableCell> deltaLCutCell;
    std::optional<TableCell> deltaKCutCell;
    std::optional<TableCell> deltaPACutCell;
};

// Loads the three Tables from `exeDir` (ending in a path delimiter) in the order
// "DeltaL.tab", "DeltaK.tab", "DeltaPA.tab" with loadCheckedTable; a file that fails, holds
// nothing usable or was cut short is reported and the next one is still loaded.
void loadMainTables(MainTables &tables, const QString &exeDir, QChar separator,
                    TableLoadReporter &reporter);
