#pragma once

#include "core/table.h"

#include <QChar>
#include <QString>

class TableLoadReporter;

// The three Tables the main window owns from its creation to its closing.
struct MainTables
{
    Table grdDeltaL{QStringLiteral("grdDeltaL")};   // "DeltaL.tab": ΔL by L, ØD and T
    Table grdDeltaK{QStringLiteral("grdDeltaK")};   // "DeltaK.tab": air gap K by H and T
    Table grdDeltaPA{QStringLiteral("grdDeltaPA")}; // "DeltaPA.tab": correction by tip angle
};

// Loads the three Tables from `exeDir` (ending in a path delimiter) in the order
// "DeltaL.tab", "DeltaK.tab", "DeltaPA.tab"; a file that fails is reported and the next one
// is still loaded.
void LoadMainTables(MainTables &tables, const QString &exeDir, QChar separator,
                    TableLoadReporter &reporter);
