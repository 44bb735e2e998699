#include "i18n/toolkit_translations_folder.h"

#include <QLibraryInfo>

QString toolkitTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
