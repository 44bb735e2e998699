#include "core/main_tables.h"

#include "core/table_file.h"

void LoadMainTables(MainTables &tables, const QString &exeDir, QChar separator,
                    TableLoadReporter &reporter)
{
    LoadTable(exeDir + QStringLiteral("DeltaL.tab"), tables.grdDeltaL, separator, reporter);
    LoadTable(exeDir + QStringLiteral("DeltaK.tab"), tables.grdDeltaK, separator, reporter);
    LoadTable(exeDir + QStringLiteral("DeltaPA.tab"), tables.grdDeltaPA, separator, reporter);
}
