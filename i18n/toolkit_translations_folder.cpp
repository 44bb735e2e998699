#include "i18n/toolkit_translations_folder.h"

#if defined(Q_OS_WIN)
#include "core/program_location.h"
#else
#include <QLibraryInfo>
#endif

QString toolkitTranslationsFolder()
{
#if defined(Q_OS_WIN)
    // Qt is linked into the program there: its translations stand beside the executable.
    return exeDirFromApplicationPath(programFilePath());
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}
