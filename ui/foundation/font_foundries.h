#pragma once

#include <optional>

class QString;

// The foundry under which the system's font configuration lists the OpenType or TrueType
// faces of `family`, where it lists the family under more than one foundry.
//
// Debian's fonts-urw-base35 installs each of its faces three times: as OpenType (foundry
// "UKWN") and twice as Type 1 (foundry "urw"). Qt's font database answers the bare family
// name with the first foundry it holds, the Type 1 copy, whose faces FreeType takes about
// twenty times as long to open (half a millisecond a face) and hints otherwise than the
// OpenType ones. "Family [foundry]" picks the OpenType copy.
//
// Linux only (fontconfig, which Qt has loaded by then); elsewhere, and where the family has
// one foundry or no OpenType or TrueType face, nothing.
std::optional<QString> openTypeFoundry(const QString &family);
