#pragma once

#include "i18n/recommendation_document.h"

// The opener of the desktop: "xdg-open" on Linux and other Unix desktops, "open" on macOS,
// the shell's association on Windows. Starting a viewer is the windows' business; which
// document to open is the language logic's (i18n/recommendation_document.h).
class DesktopDocumentOpener final : public DocumentOpener
{
public:
    void openDocument(const QString &path, const QString &workingFolder) override;
};
