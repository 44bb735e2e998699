#!/usr/bin/env python3
"""Renders Thermexa's pictures from their sources in resources/pictures/.

The small pictures (icon, button glyphs, the Delta and less-or-equal signs) are
pixel art: each is a character grid below, one character per pixel, mapped to
its palette. They are written as BMP / ICO files by hand, because the
program needs exact 4-bit palettes that PIL does not write.

The logo and the assembly drawing are SVG files (logo.svg, assembly.svg),
rendered at four times their size with rsvg-convert and scaled down with a
Lanczos filter, so lines and lettering come out smooth and crisp. The result
sheet prints the drawing from assembly_print.png: the same source at four
times the window's size (256 colours, so it stays small).

The desktop's icons (packaging/icons/hicolor: PNG files of 16 to 256 pixels
and a scalable SVG) and the Windows program's icon (resources/windows/Thermexa.ico:
16, 24, 32, 48 and 256 pixels, for the executable, its Start-menu shortcut and its
entry in the list of installed programs) are drawn from the program icon's pixel
grid as well. The window's own icon stays the 32-pixel, 16-colour thermexa.ico.

Every output depends only on these sources and the installed fonts, so a
second run gives byte-identical files.

Usage: render_pictures.py [--preview DIR] [--verify] [--check-desktop-icons]
  --preview DIR          also write PNG previews (small pictures scaled up) into DIR
  --verify               write nothing; check the committed pictures against what the
                         program relies on (size, format, depth, key pixels), exit 1 on a fault
  --check-desktop-icons  write nothing; compare packaging/icons and the Windows icon
                         with what would be rendered and exit 1 on any difference
"""

import argparse
import io
import shutil
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

SOURCE_DIR = Path(__file__).resolve().parents[2]
# The sources (SVG files) and the rendered pictures, which the build embeds.
HERE = SOURCE_DIR / "resources" / "pictures"

# --------------------------------------------------------------------------
# Palettes
# --------------------------------------------------------------------------

# The classic 16-colour system palette, in its usual order.
SYSTEM16 = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]

# Characters of the grids drawn in the system palette.
SYSTEM16_CHARS = {
    "K": 0x000000,  # black
    "n": 0x000080,  # navy
    "G": 0x808080,  # grey
    "S": 0xC0C0C0,  # silver
    "B": 0x0000FF,  # blue
    "W": 0xFFFFFF,  # white
    "t": 0x008080,  # teal
}

# --------------------------------------------------------------------------
# Program icon: a thick dark-blue ring, open toward the upper right, around a
# black wedge that points out through the opening. '.' is transparent.
# --------------------------------------------------------------------------

ICON = [
    "................................",
    "...........nnnnnnn..............",
    ".........nnnnnnnnn..............",
    ".......nnnnnBnnnnn..............",
    "......nnnnBBBnnnnn..............",
    ".....nnnBBBBnnnnn...............",
    "....nnnBBBnnnnnnn...............",
    "...nnnBBnnnn....................",
    "...nnBBnnnn.....................",
    "..nnnBBnn.....KK................",
    "..nnBBnnn.....KKK...............",
    ".nnnBBnn......KKKK..............",
    ".nnBBnn.......KKKKK.............",
    ".nnBBnn......KKKKKKK............",
    ".nnBBnn......KKKKKKKK......nnnn.",
    ".nnBBnn......KKKKKKKKK...nnnnnn.",
    ".nnBBnn......KKKKKKKKKK..nnnnnn.",
    ".nnBBnn.....KKKKKKKKKKK..nnnnnn.",
    ".nnBBnn.....KKKKKKKK.....nnnnnn.",
    ".nnBBnn.....KKKK.........nnnnnn.",
    ".nnnBBnn....K...........nnnnnnn.",
    "..nnBBnnn..............nnnnnnn..",
    "..nnnBBnn..............nnnnnnn..",
    "...nnBBnnnn..........nnnnnnnn...",
    "...nnnBBnnnn........nnnnnnnnn...",
    "....nnnBBBnnnnnnnnnnnnnnnnnn....",
    ".....nnnBBnnnnnnnnnnnnnnnnn.....",
    "......nnnnnnnnnnnnnnnnnnnn......",
    ".......nnnnnnnnnnnnnnnnnn.......",
    ".........nnnnnnnnnnnnnn.........",
    "...........nnnnnnnnnn...........",
    "................................",
]

# --------------------------------------------------------------------------
# Info button glyph: a yellow light bulb with a black exclamation mark,
# standing on a light-blue diamond, on white.
# --------------------------------------------------------------------------

INFO_COLOURS = {
    ".": 0xFFFFFF,  # background
    "K": 0x000000,  # exclamation mark, contact
    "Y": 0xFFFF00,  # glass
    "y": 0xE0B800,  # glass shade
    "L": 0xFFFFC0,  # glass highlight
    "o": 0x806000,  # glass outline
    "S": 0xC0C0C0,  # socket
    "G": 0x808080,  # socket thread
    "D": 0x404040,  # socket outline
    "b": 0xA6CAF0,  # base
    "c": 0x6A9AD8,  # base shade
    "n": 0x204890,  # base outline
}

GLYPH_INFO = [
    "................................",
    ".............oooooo.............",
    "...........ooLLYYYYoo...........",
    ".........ooLLYYYYYYYYoo.........",
    ".........oLLYYKKKKYYYyo.........",
    "........oLYYYYKKKKYYYYyo........",
    ".......oLLYYYYKKKKYYYYyyo.......",
    ".......oLYYYYYKKKKYYYYyyo.......",
    ".......oLYYYYYKKKKYYYYYyo.......",
    "......oLYYYYYYKKKKYYYYYYyo......",
    "......oLYYYYYYYKKYYYYYYyyo......",
    "......oYYYYYYYYKKYYYYYYyyo......",
    ".......oYYYYYYYKKYYYYYyyo.......",
    ".......oYYYYYYYYYYYYYYyyo.......",
    ".......oYYYYYYYKKYYYYYyyo.......",
    "........oYYYYYYKKYYYYyyo........",
    ".........oYYYYYYYYYYyyo.........",
    "..........oyYYYYYYYyyo..........",
    "...........oyYYYYYyyo...........",
    "...........DSS.SSSSGD...........",
    "...........DGGGGGGGGD...........",
    "...........DSS.SSSSGD...........",
    "...........DGGGGGGGGD...........",
    "...........nDDDDDDDDn...........",
    "........nnnbbbKKKKbbbnnn........",
    ".....nnnbbbbccccccccbbbbnnn.....",
    "..nnnbbbbbbbbbbbbbbbbbbbbbbnnn..",
    ".....nnnbbbbbbbbbbbbbcccnnn.....",
    "........nnnbbbbbbbcccnnn........",
    "...........nnnbbccnnn...........",
    "..............nnnn..............",
    "................................",
]

# --------------------------------------------------------------------------
# Exit button glyph (true colour): a turquoise arrow pointing right into an
# open door, grey door frame, dithered shadow, near-white background.
# --------------------------------------------------------------------------

EXIT_COLOURS = {
    ".": 0xF7F7F7,  # background
    "G": 0x808080,  # door frame
    "S": 0xC0C0C0,  # door frame bevel
    "D": 0x282830,  # darkness behind the door
    "w": 0xC89058,  # door leaf
    "r": 0x804818,  # door leaf edge
    "Y": 0xF0D000,  # door knob
    "t": 0x007878,  # arrow outline
    "T": 0x00C8C8,  # arrow
    "L": 0x90FFFF,  # arrow highlight
    "h": 0x808080,  # shadow (dithered)
}

GLYPH_EXIT = [
    "................................",
    "................................",
    "................GGGGGGGGGGGGG...",
    "................GSSSSSSSSSSSG...",
    "................GSDDDDDDDrrSG...",
    "................GSDDDDDrrwwSGh..",
    "................GSDDDrrwwwwSG.h.",
    "............t...GSDDDrwwwwwSGh..",
    "............tt..GSDDDrwwwwwSG.h.",
    "............tLt.GSDDDrwwwwwSGh..",
    "............tLTtGSDDDrwwwwwSG.h.",
    "............tLTTtSDDDrwwwwwSGh..",
    "............tLTTTtDDDrwwwwwSG.h.",
    ".ttttttttttttLTTTTtDDrwwwwwSGh..",
    ".tLLLLLLLLLLLTTTTTTtDrwwwwwSG.h.",
    ".tTTTTTTTTTTTTTTTTTTtrwwwwwSGh..",
    ".tTTTTTTTTTTTTTTTTTTtrYwwwwSG.h.",
    ".tTTTTTTTTTTTTTTTTTtDrYwwwwSGh..",
    ".ttttttttttttTTTTTtDDrwwwwwSG.h.",
    "...h.h.h.h.htTTTTtDDDrwwwwwSGh..",
    "....h.h.h.h.tTTTtSDDDrwwwwwSG.h.",
    "............tTTtGSDDDrwwwwwSGh..",
    "............tTthGSDDDrwwwwwSG.h.",
    "............tthhGSDDDrwwwwwSGh..",
    "............t.h.GSDDDrwwwwwSG.h.",
    "...............hGSDDDrwwwwwSGh..",
    "..............h.GSDDDrrwwwwSG.h.",
    "................GSDDDDDrrwwSGh..",
    "................GSDDDDDDDrrSG.h.",
    "...............GGGGGGGGGGGGGGG..",
    "..................h.h.h.h.h.h.h.",
    "................................",
]

# --------------------------------------------------------------------------
# The Delta sign that stands in for the letter in the sum lines: black on
# grey, the grey being transparent in the program.
# --------------------------------------------------------------------------

DELTA = [
    "GGGGGGGGGGGGGGG",
    "GGGGGGGGGGGGGGG",
    "GGGGGGGGGGGGGGG",
    "GGGGGGGGKGGGGGG",
    "GGGGGGGGKGGGGGG",
    "GGGGGGGKGKKGGGG",
    "GGGGGGGKGKKGGGG",
    "GGGGGGKGGGKKGGG",
    "GGGGGGKGGGKKGGG",
    "GGGGGKGGGGGKKGG",
    "GGGGGKGGGGGKKGG",
    "GGGGKKKKKKKKKKG",
    "GGGGGGGGGGGGGGG",
    "GGGGGGGGGGGGGGG",
    "GGGGGGGGGGGGGGG",
]

# --------------------------------------------------------------------------
# The less-than-or-equal sign of the title bar: white with silver edge
# pixels on grey, the grey being transparent in the program.
# --------------------------------------------------------------------------

KLEINERGLEICH = [
    "GGGGGGGGGGGGGGG",
    "GGGGGGGGGGSWWSG",
    "GGGGGGGGSWWSGGG",
    "GGGGGGSWWSGGGGG",
    "GGGGSWWSGGGGGGG",
    "GGGWWSGGGGGGGGG",
    "GGGGSWWSGGGGGGG",
    "GGGGGGSWWSGGGGG",
    "GGGGGGGGSWWSGGG",
    "GGGGGGGGGGSWWSG",
    "GGGGGGGGGGGGGGG",
    "GGGWWWWWWWWWWGG",
    "GGGWWWWWWWWWWGG",
    "GGGGGGGGGGGGGGG",
    "GGGGGGGGGGGGGGG",
]


# --------------------------------------------------------------------------
# Writers
# --------------------------------------------------------------------------


def check_square(grid):
    """Every picture here is square; a short or long row is a drawing mistake."""
    width = len(grid[0])
    if len(grid) != width:
        raise ValueError(f"grid has {len(grid)} rows for {width} columns")
    for y, line in enumerate(grid):
        if len(line) != width:
            raise ValueError(f"row {y} has {len(line)} pixels, expected {width}")


def grid_indices(grid, chars, palette):
    """Turns a character grid into rows of palette indices."""
    check_square(grid)
    return [[palette.index(chars[ch]) for ch in line] for line in grid]


def pack_rows_4bit(rows):
    """Packs index rows bottom-up, two pixels a byte, rows padded to 4 bytes."""
    out = bytearray()
    for row in reversed(rows):
        padded = row + [0] * (len(row) % 2)
        line = bytes((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
        out += line + b"\0" * (-len(line) % 4)
    return bytes(out)


def pack_mask_1bit(mask_rows):
    """Packs 1-bit rows (1 = transparent) bottom-up, rows padded to 4 bytes."""
    out = bytearray()
    for row in reversed(mask_rows):
        line = bytearray((len(row) + 7) // 8)
        for x, bit in enumerate(row):
            if bit:
                line[x // 8] |= 0x80 >> (x % 8)
        out += line + b"\0" * (-len(line) % 4)
    return bytes(out)


def palette_bytes(palette):
    """The palette as RGBQUADs (blue, green, red, reserved)."""
    return b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, c >> 16, 0) for c in palette)


def info_header(width, height, bits, image_size, colours_used):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 2835, 2835,
                       colours_used, 0)


def write_bmp_4bit(path, grid, chars, palette):
    if len(palette) != 16:
        raise ValueError("a 4-bit bitmap needs exactly 16 palette entries")
    width, height = len(grid[0]), len(grid)
    pixels = pack_rows_4bit(grid_indices(grid, chars, palette))
    offset = 14 + 40 + 16 * 4
    data = (info_header(width, height, 4, len(pixels), 16) + palette_bytes(palette) + pixels)
    path.write_bytes(b"BM" + struct.pack("<IHHI", 14 + len(data), 0, 0, offset) + data)


def write_bmp_24bit(path, grid, chars):
    check_square(grid)
    width, height = len(grid[0]), len(grid)
    pixels = bytearray()
    for line in reversed(grid):
        row = b"".join(struct.pack("<BBB", chars[ch] & 0xFF, (chars[ch] >> 8) & 0xFF,
                                   chars[ch] >> 16) for ch in line)
        pixels += row + b"\0" * (-len(row) % 4)
    offset = 14 + 40
    data = info_header(width, height, 24, len(pixels), 0) + bytes(pixels)
    path.write_bytes(b"BM" + struct.pack("<IHHI", 14 + len(data), 0, 0, offset) + data)


def write_ico_4bit(path, grid, chars, palette, transparent="."):
    """One 16-colour image with its AND mask; `transparent` marks see-through pixels."""
    width, height = len(grid[0]), len(grid)
    # See-through pixels carry colour index 0 under a set mask bit.
    xor = pack_rows_4bit(grid_indices(grid, {**chars, transparent: palette[0]}, palette))
    mask = pack_mask_1bit([[ch == transparent for ch in line] for line in grid])
    image = (info_header(width, 2 * height, 4, len(xor) + len(mask), 0) + palette_bytes(palette)
             + xor + mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(image), 6 + 16)
    path.write_bytes(directory + entry + image)


def render_svg(svg_path, width, height, scale=4):
    """Renders an SVG at `scale` times the size and filters it down to width x height."""
    with tempfile.TemporaryDirectory() as tmp:
        big = Path(tmp) / "big.png"
        subprocess.run(["rsvg-convert", "--width", str(width * scale), "--height",
                        str(height * scale), "--background-color", "white", "--output",
                        str(big), str(svg_path)], check=True)
        with Image.open(big) as img:
            img = img.convert("RGB")
            return img.resize((width, height), Image.LANCZOS)


def write_logo(path):
    img = render_svg(HERE / "logo.svg", 239, 40)
    # One frame, a full 256-entry palette, no transparency.
    paletted = img.quantize(colors=256, method=Image.Quantize.MEDIANCUT,
                            dither=Image.Dither.NONE)
    pal = paletted.getpalette()[: 256 * 3]
    paletted.putpalette(pal + [0] * (256 * 3 - len(pal)))
    paletted.save(path, format="GIF", optimize=False)


def write_assembly(path):
    img = render_svg(HERE / "assembly.svg", 310, 348)
    # Baseline (not progressive) JPEG, full chroma resolution for the thin coloured lines.
    img.save(path, format="JPEG", quality=90, progressive=False, optimize=False, subsampling=0)


def write_assembly_print(path):
    img = render_svg(HERE / "assembly.svg", 4 * 310, 4 * 348, scale=2)
    paletted = img.quantize(colors=256, method=Image.Quantize.MEDIANCUT,
                            dither=Image.Dither.NONE)
    paletted.save(path, format="PNG", optimize=False)


# What the program relies on: size, format and depth of each file, and for the
# pictures it draws transparently, the colour of the bottom-left pixel.
EXPECTED = {
    # name: (width, height, PIL mode after opening, bits per pixel or None, bottom-left RGB)
    "thermexa.ico": (32, 32, None, 4, None),
    "glyph_info.bmp": (32, 32, "P", 4, (0xFF, 0xFF, 0xFF)),
    "glyph_exit.bmp": (32, 32, "RGB", 24, (0xF7, 0xF7, 0xF7)),
    "delta.bmp": (15, 15, "P", 4, (0x80, 0x80, 0x80)),
    "kleinergleich.bmp": (15, 15, "P", 4, (0x80, 0x80, 0x80)),
    "logo.gif": (239, 40, "P", None, None),
    "assembly.jpg": (310, 348, "RGB", None, None),
    "assembly_print.png": (1240, 1392, "P", None, None),
}

PREVIEW_ZOOM = {"thermexa.ico": 10, "glyph_info.bmp": 10, "glyph_exit.bmp": 10,
                "delta.bmp": 16, "kleinergleich.bmp": 16, "logo.gif": 3, "assembly.jpg": 1,
                "assembly_print.png": 1}


def verify():
    """Re-reads every output and stops with a message when one breaks a rule above."""
    problems = []
    for name, (width, height, mode, bits, bottom_left) in EXPECTED.items():
        path = HERE / name
        data = path.read_bytes()
        with Image.open(path) as img:
            if img.size != (width, height):
                problems.append(f"{name}: size {img.size}, expected {(width, height)}")
            if mode and img.mode != mode:
                problems.append(f"{name}: mode {img.mode}, expected {mode}")
            if bottom_left:
                found = img.convert("RGB").getpixel((0, height - 1))
                if found != bottom_left:
                    problems.append(f"{name}: bottom-left pixel {found}, expected {bottom_left}")
            if name.endswith(".jpg") and img.info.get("progressive"):
                problems.append(f"{name}: progressive JPEG, expected baseline")
            if name.endswith(".gif"):
                if getattr(img, "n_frames", 1) != 1 or "transparency" in img.info:
                    problems.append(f"{name}: expected one frame without transparency")
                if 2 ** ((data[10] & 7) + 1) != 256:
                    problems.append(f"{name}: colour table is not 256 entries")
        if bits is not None:
            # BMP: bit count at offset 28; ICO: in the image's own header after the directory.
            found_bits = struct.unpack_from("<H", data, 28 if name.endswith(".bmp") else 22 + 14)[0]
            if found_bits != bits:
                problems.append(f"{name}: {found_bits} bits per pixel, expected {bits}")
    if problems:
        sys.exit("\n".join(problems))


# --------------------------------------------------------------------------
# Desktop icons: the program icon for the desktop's icon theme
# --------------------------------------------------------------------------

DESKTOP_ICON_NAME = "de.norvalen.Thermexa"
DESKTOP_ICON_DIR = SOURCE_DIR / "packaging" / "icons" / "hicolor"
DESKTOP_ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# The grid is blown up this many times before each size is taken from it by area averaging.
DESKTOP_ICON_ZOOM = 24


def grid_colours(grid, chars, transparent):
    """(x, y, colour) for every opaque pixel of a grid."""
    check_square(grid)
    for y, line in enumerate(grid):
        for x, ch in enumerate(line):
            if ch != transparent:
                yield x, y, chars[ch]


def icon_image(grid, chars, transparent="."):
    size = len(grid)
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    for x, y, colour in grid_colours(grid, chars, transparent):
        img.putpixel((x, y), (colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF, 255))
    return img


def icon_svg(grid, chars, transparent="."):
    """The grid as an SVG: one path per colour, each horizontal run of it one rectangle."""
    size = len(grid)
    runs = {}
    for y, line in enumerate(grid):
        x = 0
        while x < size:
            ch = line[x]
            end = x
            while end < size and line[end] == ch:
                end += 1
            if ch != transparent:
                runs.setdefault(chars[ch], []).append(f"M{x} {y}h{end - x}v1h-{end - x}z")
            x = end
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
             f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">']
    for colour in sorted(runs):
        lines.append(f'<path fill="#{colour:06x}" d="{"".join(runs[colour])}"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def icon_images(sizes):
    """The program icon at each size, as RGBA images drawn from its grid."""
    base = icon_image(ICON, SYSTEM16_CHARS)
    zoom = len(ICON) * DESKTOP_ICON_ZOOM
    # Area averaging keeps sizes that divide the blown-up grid evenly (32, 64, 128, 256) as
    # sharp as the grid, and smooths the smaller ones evenly instead of dropping pixels.
    big = base.resize((zoom, zoom), Image.NEAREST)
    return {size: big.resize((size, size), Image.BOX) for size in sizes}


def desktop_icon_files():
    """Relative path and content of every desktop icon file, PNG images as PIL images."""
    files = {f"{size}x{size}/apps/{DESKTOP_ICON_NAME}.png": image
             for size, image in icon_images(DESKTOP_ICON_SIZES).items()}
    files[f"scalable/apps/{DESKTOP_ICON_NAME}.svg"] = icon_svg(ICON, SYSTEM16_CHARS)
    return files


def write_desktop_icons(root):
    for name, content in desktop_icon_files().items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        if isinstance(content, str):
            path.write_text(content, encoding="utf-8")
        else:
            content.save(path, format="PNG", optimize=False)


def check_desktop_icons(root):
    """Differences between the icons in `root` and what would be rendered, as messages."""
    problems = []
    expected = desktop_icon_files()
    found = {str(p.relative_to(root)) for p in root.rglob("*") if p.is_file()}
    for name in sorted(found - expected.keys()):
        problems.append(f"{name}: not rendered from the icon grid")
    for name, content in expected.items():
        path = root / name
        if not path.is_file():
            problems.append(f"{name}: missing")
        elif isinstance(content, str):
            if path.read_text(encoding="utf-8") != content:
                problems.append(f"{name}: differs from the icon grid")
        else:
            with Image.open(path) as img:
                if img.size != content.size or img.mode != content.mode:
                    problems.append(f"{name}: {img.mode} {img.size}, expected "
                                    f"{content.mode} {content.size}")
                elif img.tobytes() != content.tobytes():
                    problems.append(f"{name}: pixels differ from the icon grid")
    return problems


# --------------------------------------------------------------------------
# The Windows program's icon: one .ico with every size Windows shows it at (the Start menu
# and the list of installed programs at 16 to 32 pixels, the taskbar at 24 to 48, Explorer's
# large icons at 48 to 256), so Windows never scales one picture up.
# --------------------------------------------------------------------------

WINDOWS_ICON = SOURCE_DIR / "resources" / "windows" / "Thermexa.ico"
WINDOWS_ICON_SIZES = (16, 24, 32, 48, 256)
# Sizes from this one up are stored as PNG, as Windows expects them; the smaller ones as 32-bit
# bitmaps with their AND mask, which every reader of icons takes.
WINDOWS_ICON_PNG_FROM = 256


def ico_bitmap(image):
    """A 32-bit BGRA bitmap, rows bottom-up, with its AND mask (set where fully transparent)."""
    width, height = image.size
    pixels = bytearray()
    for y in reversed(range(height)):
        for x in range(width):
            red, green, blue, alpha = image.getpixel((x, y))
            pixels += bytes((blue, green, red, alpha))
    mask = pack_mask_1bit([[image.getpixel((x, y))[3] == 0 for x in range(width)]
                           for y in range(height)])
    # An icon's bitmap carries no resolution.
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0, len(pixels) + len(mask),
                         0, 0, 0, 0)
    return header + bytes(pixels) + mask


def windows_icon_bytes():
    images = icon_images(WINDOWS_ICON_SIZES)
    payloads = []
    for size, image in images.items():
        if size >= WINDOWS_ICON_PNG_FROM:
            png = io.BytesIO()
            image.save(png, format="PNG", optimize=False)
            payloads.append((size, png.getvalue()))
        else:
            payloads.append((size, ico_bitmap(image)))
    directory = struct.pack("<HHH", 0, 1, len(payloads))
    offset = 6 + 16 * len(payloads)
    entries, data = b"", b""
    for size, payload in payloads:
        # A width or height of 256 is written as 0.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(payload),
                               offset + len(data))
        data += payload
    return directory + entries + data


def read_ico(data):
    """(width, height, bits per pixel, image) of each entry of an .ico file's directory, with
    the sizes and depths its images carry themselves (a PNG's header, a bitmap's info header)."""
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        raise ValueError("not an icon file")
    entries = []
    for index in range(count):
        _, _, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * index)
        payload = data[offset:offset + size]
        if payload.startswith(b"\x89PNG\r\n\x1a\n"):
            width, height = struct.unpack_from(">II", payload, 16)
            with Image.open(io.BytesIO(payload)) as png:
                image = png.convert("RGBA")
            entries.append((width, height, 32, image))
        else:
            width, double_height, _, bits = struct.unpack_from("<IiHH", payload, 4)
            height = double_height // 2
            image = None
            if bits == 32:
                image = Image.new("RGBA", (width, height))
                for row in range(height):
                    for x in range(width):
                        start = 40 + 4 * (row * width + x)
                        blue, green, red, alpha = payload[start:start + 4]
                        image.putpixel((x, height - 1 - row), (red, green, blue, alpha))
            entries.append((width, height, bits, image))
    return entries


def check_windows_icon(path):
    """Differences between the Windows icon and what would be rendered, as messages."""
    if not path.is_file():
        return [f"{path.name}: missing"]
    expected = icon_images(WINDOWS_ICON_SIZES)
    found = read_ico(path.read_bytes())
    problems = []
    if [(width, height) for width, height, _, _ in found] != [(s, s) for s in expected]:
        problems.append(f"{path.name}: sizes {[(w, h) for w, h, _, _ in found]}, expected "
                        f"{list(expected)}")
        return problems
    for (width, _, bits, image), want in zip(found, expected.values()):
        if bits != 32 or image is None:
            problems.append(f"{path.name}: the {width}-pixel image has {bits} bits per pixel")
        elif image.tobytes() != want.tobytes():
            problems.append(f"{path.name}: the {width}-pixel image differs from the icon grid")
    return problems


def write_preview(directory, name, path, zoom):
    with Image.open(path) as img:
        img = img.convert("RGBA")
        if zoom != 1:
            img = img.resize((img.width * zoom, img.height * zoom), Image.NEAREST)
        img.save(directory / f"{name}.png")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", type=Path, help="write PNG previews into this folder")
    parser.add_argument("--verify", action="store_true",
                        help="check the committed pictures against the program's needs, "
                             "write nothing")
    parser.add_argument("--check-desktop-icons", action="store_true",
                        help="compare packaging/icons with the icon grid, write nothing")
    args = parser.parse_args()
    if args.verify:
        verify()
        print(f"pictures fit what the program relies on: {HERE}")
        return
    if args.check_desktop_icons:
        problems = check_desktop_icons(DESKTOP_ICON_DIR) + check_windows_icon(WINDOWS_ICON)
        if problems:
            sys.exit("program icons out of date "
                     "(tools/generators/render-pictures.sh renders them):\n" + "\n".join(problems))
        print(f"program icons match the icon grid: {DESKTOP_ICON_DIR}, {WINDOWS_ICON}")
        return
    if shutil.which("rsvg-convert") is None:
        sys.exit("rsvg-convert is needed (Debian package librsvg2-bin)")

    write_ico_4bit(HERE / "thermexa.ico", ICON, SYSTEM16_CHARS, SYSTEM16)
    info_palette = list(dict.fromkeys(INFO_COLOURS.values()))
    info_palette += [0xFFFFFF] * (16 - len(info_palette))
    write_bmp_4bit(HERE / "glyph_info.bmp", GLYPH_INFO, INFO_COLOURS, info_palette)
    write_bmp_24bit(HERE / "glyph_exit.bmp", GLYPH_EXIT, EXIT_COLOURS)
    write_bmp_4bit(HERE / "delta.bmp", DELTA, SYSTEM16_CHARS, SYSTEM16)
    write_bmp_4bit(HERE / "kleinergleich.bmp", KLEINERGLEICH, SYSTEM16_CHARS, SYSTEM16)
    write_logo(HERE / "logo.gif")
    write_assembly(HERE / "assembly.jpg")
    write_assembly_print(HERE / "assembly_print.png")
    write_desktop_icons(DESKTOP_ICON_DIR)
    WINDOWS_ICON.write_bytes(windows_icon_bytes())
    verify()

    if args.preview:
        args.preview.mkdir(parents=True, exist_ok=True)
        for name, zoom in PREVIEW_ZOOM.items():
            write_preview(args.preview, name.replace(".", "_"), HERE / name, zoom)


if __name__ == "__main__":
    main()
