#include "i18n/toolkit_translations_folder.h"

#if defined(Q_OS_WIN)
#include "core/program_location.h"
#else
#include <QLibraryInfo>
#endif

QString toolkitTranslationsFolder([[maybe_unused]] const QString &applicationFilePath)
{
#if defined(Q_OS_WIN)
    // Qt is linked into the program there: its translations stand beside the executable.
    return exeDirFromApplicationPath(applicationFilePath);
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}
