#pragma once

#include <QByteArray>

// The font engine the platform draws the windows' texts with, chosen before the application
// object exists.
//
// On Windows it is Qt's FreeType engine over the system's fonts (the Windows platform's
// option fontengine=freetype) rather than DirectWrite or GDI: Tahoma is then hinted, measured
// and drawn by the same code as on Linux (whole-pixel advances, a face's own bitmaps at the
// sizes it has them, the real bold face), so the windows keep the line breaks and widths they
// were laid out with; docs/windows-text-rendering.md gives the measurements. Elsewhere the
// platform's own engine stays (fontconfig and FreeType on Linux).
//
// A platform, or a font engine, that the environment names already (QT_QPA_PLATFORM) is kept.
void choosePlatformFontEngine();

// The platform (QT_QPA_PLATFORM) the Windows program starts with when the environment gives
// `given` (empty when unset): the Windows platform with the FreeType engine added to its
// options, unless `given` names another platform or a font engine of its own.
QByteArray windowsPlatformWithFontEngine(const QByteArray &given);
