#include "core/main_tables.h"

#include "core/table_file.h"

void loadMainTables(MainTables &tables, const QString &exeDir, QChar separator,
                    TableLoadReporter &reporter)
{
    tables.deltaLCutCell = loadCheckedTable(exeDir + QStringLiteral("DeltaL.tab"), tables.grdDeltaL,
                                            separator, reporter);
    tables.deltaKCutCell = loadCheckedTable(exeDir + QStringLiteral("DeltaK.tab"), tables.grdDeltaK,
                                            separator, reporter);
    tables.deltaPACutCell = loadCheckedTable(exeDir + QStringLiteral("DeltaPA.tab"),
                                             tables.grdDeltaPA, separator, reporter);
}
