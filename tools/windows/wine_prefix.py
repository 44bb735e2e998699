#!/usr/bin/python3
"""A Wine prefix with the fonts and the screen scale of a Windows machine.

    wine_prefix.py PREFIX [--scale FACTOR]

Gives an existing prefix what a Windows machine has in C:\\windows\\Fonts and lists under
HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts (the list Qt's font databases
read): Tahoma, Tahoma Bold and Courier New in regular and bold.
- Tahoma is Wine's own face (fonts-wine).
- Tahoma Bold is Wine's tahomabd.ttf made bold: that file has bold bitmaps for 9 to 12 pixels,
  but its outlines and its 13, 15 and 16 pixel bitmaps are regular ones, so text drawn from it
  at those sizes (the windows' 13-pixel headings, every bold text at 150 % and 200 %) comes out
  regular, with the wide gaps of its bold advances (docs/windows-text-rendering.md). Here the
  regular face's outlines, emboldened as Qt emboldens a face without a bold companion
  (FreeType's rule: an em over 24 wider and higher) but no letter higher than it was nor
  reaching past its bold advance, take the place of those outlines at the regular face's
  advances (the widths the windows' 13-pixel bold captions were laid out with; the Linux
  program narrows its emboldened captions to them too), and the regular bitmaps are left out:
  it draws bold at every size, as Windows' own Tahoma Bold does.
- Windows' Courier New is not free, so it stands in as Nimbus Mono PS (fonts-urw-base35),
  whose advance is Courier's, renamed to Courier New and given Courier New's character cell at
  the windows' 13 pixels (12 above the baseline, 4 below). With --scale the screen's scale factor is
set as Windows' display setting sets it: the system's dots per inch (LogPixels, 96 per 100 %).

Used by tools/windows/wine-run.sh for the test programs of the build and by
tests/windows/wine_harness.py for the installed program.
"""

import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
WINE_FONTS = Path("/usr/share/wine/fonts")
URW_FONTS = Path("/usr/share/fonts/opentype/urw-base35")
FONTS_KEY = r"HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts"
DPI_KEYS = (r"HKCU\Control Panel\Desktop",
            r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts")

# (registry name, file in C:\windows\Fonts, source)
TAHOMA = ("Tahoma (TrueType)", "tahoma.ttf", WINE_FONTS / "tahoma.ttf")
TAHOMA_BOLD = ("Tahoma Bold (TrueType)", "tahomabd.ttf", WINE_FONTS / "tahomabd.ttf")
COURIER_NEW = (("Courier New (TrueType)", "cour.otf", URW_FONTS / "NimbusMonoPS-Regular.otf",
                "Regular"),
               ("Courier New Bold (TrueType)", "courbd.otf", URW_FONTS / "NimbusMonoPS-Bold.otf",
                "Bold"))
# Courier New's cell at the one size the windows use it: 13 pixels, 12 + 4.
CELL_PIXELS, CELL_ASCENT, CELL_DESCENT = 13, 12, 4


def units_for(pixels, size, units_per_em):
    """The font units that the windows' cell rule (font units scaled to `size` pixels, rounded
    half up; ui/foundation/font_cell.cpp) turns into `pixels`: the middle of that range."""
    low = -(-((2 * pixels - 1) * units_per_em) // (2 * size))
    high = ((2 * pixels + 1) * units_per_em - 1) // (2 * size)
    return (low + high) // 2


def embolden_contour(points, x_strength, y_strength):
    """FreeType's emboldening of one closed contour (its FT_Outline_EmboldenXY, for an outline
    in TrueType's orientation): every point moves out along the bisector of its two edges by
    half the strength of each direction and right and up by half, so the glyph grows by
    `x_strength` to the right and by `y_strength` upwards while its left edge and baseline
    stay."""
    half_x, half_y = x_strength / 2, y_strength / 2
    count = len(points)
    moved = []
    for i in range(count):
        previous, point, following = points[i - 1], points[i], points[(i + 1) % count]
        edge_in = (point[0] - previous[0], point[1] - previous[1])
        edge_out = (following[0] - point[0], following[1] - point[1])
        length_in = math.hypot(*edge_in)
        length_out = math.hypot(*edge_out)
        shift = (0.0, 0.0)
        if length_in and length_out:
            unit_in = (edge_in[0] / length_in, edge_in[1] / length_in)
            unit_out = (edge_out[0] / length_out, edge_out[1] / length_out)
            d = unit_in[0] * unit_out[0] + unit_in[1] * unit_out[1]
            if d > -0.9375:
                d += 1
                lateral = (-(unit_in[1] + unit_out[1]), unit_in[0] + unit_out[0])
                q = -(unit_out[0] * unit_in[1] - unit_out[1] * unit_in[0])
                shortest = min(length_in, length_out)
                shift = tuple(c * half / d if half * q <= shortest * d else c * shortest / q
                              for c, half in zip(lateral, (half_x, half_y)))
        moved.append((point[0] + half_x + shift[0], point[1] + half_y + shift[1]))
    return moved


def outside_cell(font, pixels, bitmap):
    """Whether a glyph's bitmap at `pixels` reaches above or below the face's character cell
    (its Windows ascent and descent at that size), where a text's box cuts it."""
    units = font["head"].unitsPerEm
    ascent = round(font["OS/2"].usWinAscent * pixels / units)
    descent = round(font["OS/2"].usWinDescent * pixels / units)
    metrics = bitmap.metrics  # read on first use
    top = metrics.BearingY if hasattr(metrics, "BearingY") else metrics.horiBearingY
    return top > ascent or metrics.height - top > descent


def tahoma_bold_stand_in(regular_source, bold_source, target):
    """Writes Tahoma Bold to `target`: the regular face (`regular_source`) with its outlines
    emboldened as Qt emboldens a face without a bold companion, no letter higher than it was
    nor reaching past its bold advance, at its advances and with its kerning, named and
    flagged as the bold face and with the bold bitmaps of 9 to 12 pixels of Wine's
    tahomabd.ttf (`bold_source`)."""
    from fontTools.ttLib import TTFont

    font = TTFont(str(regular_source))
    bold = TTFont(str(bold_source))
    strength = font["head"].unitsPerEm / 24
    glyphs = font["glyf"]
    metrics = font["hmtx"].metrics
    bold_advances = {name: advance for name, (advance, _) in bold["hmtx"].metrics.items()}
    for name in font.getGlyphOrder():
        glyph = glyphs[name]
        if glyph.isComposite() or glyph.numberOfContours <= 0:
            continue
        coordinates = glyph.coordinates
        # Windows' Tahoma Bold shares the regular face's heights: emboldened upwards, an
        # accent would reach out of the character cell that the face keeps every letter in.
        top = glyph.yMax
        # It keeps each letter within its advance too: Wine's tahomabd.ttf, whose advances are
        # Tahoma Bold's, keeps every Latin letter but "ĩ" within them. Emboldened to the
        # right at the narrower regular advance, a letter may reach as far as its bold
        # advance, or as far as the regular letter does, not further: else the acute of an
        # "í", drawn from the outlines at 200 %, reaches two device pixels past the room its
        # bold bitmap gives it at 11 pixels, where the layout measures it.
        right = max(glyph.xMax, bold_advances.get(name, math.inf))
        start = 0
        for end in glyph.endPtsOfContours:
            contour = [tuple(coordinates[i]) for i in range(start, end + 1)]
            for offset, point in enumerate(embolden_contour(contour, strength, strength)):
                coordinates[start + offset] = (min(round(point[0]), right),
                                               min(round(point[1]), top))
            start = end + 1
        glyph.recalcBounds(glyphs)
        metrics[name] = (metrics[name][0], glyph.xMin)
    font["name"] = bold["name"]
    font["OS/2"].usWeightClass = bold["OS/2"].usWeightClass
    font["OS/2"].fsSelection = bold["OS/2"].fsSelection
    font["head"].macStyle = bold["head"].macStyle
    # The bold bitmaps, of the glyphs both faces have, except those that reach out of the
    # character cell where the regular face's bitmap of that glyph keeps within it: Wine's
    # circumflexed capitals stand a row taller than the cell at 11 and 12 pixels, where
    # Windows' Tahoma Bold shares the regular face's cell. FreeType draws those glyphs from the
    # emboldened outlines instead.
    names = set(font.getGlyphOrder())
    strikes = bold["EBLC"].strikes
    kept = [i for i, strike in enumerate(strikes) if strike.bitmapSizeTable.ppemY <= 12]
    regular_strikes = {strike.bitmapSizeTable.ppemY: font["EBDT"].strikeData[i]
                       for i, strike in enumerate(font["EBLC"].strikes)}
    for i in kept:
        pixels = strikes[i].bitmapSizeTable.ppemY
        strike_data = bold["EBDT"].strikeData[i]
        regular = regular_strikes.get(pixels, {})
        dropped = {n for n in strike_data if n not in names
                   or (outside_cell(font, pixels, strike_data[n])
                       and n in regular and not outside_cell(font, pixels, regular[n]))}
        for subtable in strikes[i].indexSubTables:
            subtable.names = [n for n in subtable.names if n not in dropped]
        strikes[i].indexSubTables = [t for t in strikes[i].indexSubTables if t.names]
        for n in dropped:
            del strike_data[n]
    font["EBLC"] = bold["EBLC"]
    font["EBDT"] = bold["EBDT"]
    font["EBLC"].strikes = [strikes[i] for i in kept]
    font["EBDT"].strikeData = [bold["EBDT"].strikeData[i] for i in kept]
    # The regular bitmaps' properties; the cell (VDMX) stays the regular face's, as on Linux.
    if "BDF " in font:
        del font["BDF "]
    font.save(str(target))


def courier_new_stand_in(source, style, target):
    """Writes `source` renamed to Courier New (`style`) with Courier New's cell to `target`."""
    from fontTools.ttLib import TTFont

    font = TTFont(str(source))
    full = "Courier New" if style == "Regular" else f"Courier New {style}"
    names = {1: "Courier New", 2: style, 4: full, 6: full.replace(" ", ""), 16: "Courier New",
             17: style}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names:
            table.setName(names[record.nameID], record.nameID, record.platformID,
                          record.platEncID, record.langID)
    units = font["head"].unitsPerEm
    os2 = font["OS/2"]
    os2.usWinAscent = units_for(CELL_ASCENT, CELL_PIXELS, units)
    os2.usWinDescent = units_for(CELL_DESCENT, CELL_PIXELS, units)
    font.save(str(target))


def without_randomisation():
    """The command that starts Wine without address-space randomisation (see wine-run.sh);
    none where the system refuses to turn it off."""
    setarch = ["setarch", os.uname().machine, "--addr-no-randomize"]
    works = subprocess.run([*setarch, "true"], capture_output=True).returncode == 0
    return setarch if works else []


def wine(prefix, *arguments):
    env = dict(os.environ, WINEPREFIX=str(prefix), WINEARCH="win64",
               WINEDEBUG=os.environ.get("WINEDEBUG", "-all"))
    env.pop("DISPLAY", None)
    subprocess.run([*without_randomisation(), WINE, *arguments], env=env, check=True,
                   capture_output=True, timeout=180)
    subprocess.run([WINESERVER, "-w"], env=env, timeout=180)


def install_fonts(prefix):
    fonts = Path(prefix) / "drive_c" / "windows" / "Fonts"
    fonts.mkdir(parents=True, exist_ok=True)
    lines = ["Windows Registry Editor Version 5.00", "",
             "[" + FONTS_KEY.replace("HKLM", "HKEY_LOCAL_MACHINE") + "]"]
    name, file, source = TAHOMA
    shutil.copy(source, fonts / file)
    lines.append(f'"{name}"="{file}"')
    name, file, source = TAHOMA_BOLD
    tahoma_bold_stand_in(TAHOMA[2], source, fonts / file)
    lines.append(f'"{name}"="{file}"')
    for name, file, source, style in COURIER_NEW:
        courier_new_stand_in(source, style, fonts / file)
        lines.append(f'"{name}"="{file}"')
    import_registry(prefix, lines)


def set_scale(prefix, factor):
    dpi = round(96 * factor)
    lines = ["Windows Registry Editor Version 5.00", ""]
    for key in DPI_KEYS:
        root, rest = key.split("\\", 1)
        root = {"HKCU": "HKEY_CURRENT_USER", "HKLM": "HKEY_LOCAL_MACHINE"}[root]
        lines += [f"[{root}\\{rest}]", f'"LogPixels"=dword:{dpi:08x}', ""]
    import_registry(prefix, lines)


def import_registry(prefix, lines):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "settings.reg"
        path.write_text("\r\n".join(lines) + "\r\n", encoding="utf-16")
        wine(prefix, "regedit", "/S", "Z:" + str(path).replace("/", "\\"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("prefix", type=Path)
    parser.add_argument("--scale", type=float)
    arguments = parser.parse_args()
    install_fonts(arguments.prefix)
    # Always written: a prefix set up again without a scale goes back to 100 %.
    set_scale(arguments.prefix, arguments.scale or 1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
