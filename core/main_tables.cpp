#include "core/main_tables.h"

#include "core/table_file.h"

void loadMainTables(MainTables &tables, const QString &exeDir, QChar separator,
                    TableLoadReporter &reporter)
{
    for (const MainTableFile &file : kMainTableFiles)
        tables.*file.cutCell =
            loadCheckedTable(exeDir + file.name(), tables.*file.table, separator, reporter);
}
