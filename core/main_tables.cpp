#include "core/main_tables.h"

#include "core/table_file.h"

#include <algorithm>

void LoadMainTables(MainTables &tables, const QString &exeDir, QChar separator,
                    TableLoadReporter &reporter)
{
    LoadTable(exeDir + QStringLiteral("DeltaL.tab"), tables.grdDeltaL, separator, reporter);
    LoadTable(exeDir + QStringLiteral("DeltaK.tab"), tables.grdDeltaK, separator, reporter);
    LoadTable(exeDir + QStringLiteral("DeltaPA.tab"), tables.grdDeltaPA, separator, reporter);
}

QString ExeDirFromApplicationPath(const QString &applicationFilePath)
{
    qsizetype delimiter = applicationFilePath.lastIndexOf(u'/');
#ifdef Q_OS_WIN
    delimiter = std::max(delimiter, applicationFilePath.lastIndexOf(u'\\'));
#endif
    return applicationFilePath.left(delimiter + 1);
}
