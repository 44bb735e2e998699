#pragma once

#include <QString>

// The folder that holds the toolkit's own translations (qtbase_de.qm, qtbase_fr.qm, ...): on
// Linux Qt's translations path, which Debian's qt6-translations-l10n fills
// (/usr/share/qt6/translations). The one place that decides it, so that a build shipping the
// translations beside the executable (Windows) changes only this.
QString toolkitTranslationsFolder();
