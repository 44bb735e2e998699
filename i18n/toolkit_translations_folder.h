#pragma once

#include <QString>

// The folder that holds the toolkit's own translations (qtbase_de.qm, qtbase_fr.qm, ...) for
// the program at `applicationFilePath`: on Linux Qt's translations path, which Debian's
// qt6-translations-l10n fills (/usr/share/qt6/translations); on Windows the program's own
// folder, where the build stages those of the shipped languages beside the statically linked
// executable.
QString toolkitTranslationsFolder(const QString &applicationFilePath);
