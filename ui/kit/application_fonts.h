#pragma once

// Makes the two faces the windows are drawn in reachable: Tahoma and Courier New.
// On Linux Debian's fonts-wine package ships a Tahoma-metric face outside fontconfig's
// search path, so it is registered with the application; Courier New falls back to the
// metric-compatible Liberation Mono. Call once after the QGuiApplication exists.
// Returns true when a Tahoma face is available afterwards.
bool RegisterApplicationFonts();
