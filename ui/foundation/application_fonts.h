#pragma once

#include <optional>

class QString;

// Makes the two faces the windows are drawn in reachable: Tahoma and Courier New.
// On Linux Debian's fonts-wine package ships a Tahoma-metric face outside fontconfig's
// search path, so it is registered with the application; Courier New falls back to a
// metric-compatible face: Nimbus Mono PS (fonts-urw-base35), else Liberation Mono, its
// OpenType faces where the system holds it in several formats (see font_foundries.h).
// Call after the QGuiApplication exists; the work is done on the first call only, later
// calls return its answer. Returns true when a Tahoma face is available afterwards.
bool registerApplicationFonts();

// The cell (ascent and descent in pixels) of a face that registerApplicationFonts replaced,
// as the replaced face has it at that character height, where the substitute's own tables
// cannot tell it; nothing for faces that are not replaced or sizes not known.
struct SubstituteCell
{
    int ascent = 0;
    int descent = 0;
};
std::optional<SubstituteCell> substitutedFaceCell(const QString &requestedFamily, int pixelSize);

// The family to ask the font database for where a window names `family`: the stand-in that
// registerApplicationFonts chose for a face that is not installed, by the name that reaches
// its OpenType faces ("Nimbus Mono PS [UKWN]"); otherwise `family` itself.
QString installedFamily(const QString &family);
