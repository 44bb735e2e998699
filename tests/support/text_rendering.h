#pragma once

// Whether text measures here as the windows were designed: the Tahoma-metric face, its
// emboldening and the Courier New stand-ins take their exact widths and heights from
// fontconfig's rendering settings (hinting, embedded bitmaps). Windows' offscreen platform
// renders the same faces with FreeType's defaults instead, so checks of sizes that follow the
// text hold on Linux only; the Windows program's layout is checked end to end under Wine
// (tests/windows/), with the system's own text rendering.
#if defined(Q_OS_WIN)
inline constexpr bool kTextMeasuresAsDesigned = false;
#else
inline constexpr bool kTextMeasuresAsDesigned = true;
#endif
