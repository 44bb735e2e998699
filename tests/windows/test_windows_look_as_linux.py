"""The Windows program's main window under Wine beside the Linux program's on Xvfb, drawn from
the same fonts (Tahoma from fonts-wine; Windows' Tahoma Bold and Courier New as the Windows test
prefix has them, tools/windows/wine_prefix.py), at 100 % and 150 %, in every shipped language:
every paragraph and label breaks into as many lines, and the bold headings carry as much ink per
letter as on Linux.

Compared are the texts of the client area, read in the window's logical coordinates. What
differs by design is not compared: the menu bar above the client area and the window frame (the
platform's style and the window manager), an opened list's scroll bar (the platform's own) and
the status bar's text, which says what the pointer lies over.
"""

import os

import wine_harness
from wine_harness import WineTestCase

import harness

SCALES = (1, 1.5)
# The built-in language, whose K paragraph the window was laid out for.
GERMAN = 1031

# Texts of the main window: name, rectangle (left, top, width, height in the client area's
# logical pixels, from the window's layout), and whether its ink is light (white on grey).
PARAGRAPHS = (
    ("the K paragraph (lblDescDeltaK)", (163, 30, 233, 72), False),
    ("the L paragraph (Label14)", (163, 175, 233, 71), False),
    ("the recommendation link (lblEmpfehlungen)", (178, 381, 219, 26), False),
)
HEADINGS = (
    ("the K block's title (pnlResultKTitel)", (159, 5, 241, 21), True),
    ("the L block's title (Label13)", (159, 150, 173, 21), True),
    ("the nozzle length header (lblDuesenlaenge)", (4, 12, 146, 13), False),
    ("the temperature difference header (Label3)", (4, 220, 146, 13), False),
)


def is_dark(rgb):
    return sum(rgb) < 3 * 110


def is_light(rgb):
    return min(rgb) > 0xE0


def scaled(rectangle, scale):
    left, top, width, height = rectangle
    return (round(left * scale), round(top * scale), round((left + width) * scale),
            round((top + height) * scale))


def ink_rows(image, rectangle, light):
    """Per row of the rectangle, the number of ink pixels."""
    left, top, right, bottom = rectangle
    ink = is_light if light else is_dark
    return [sum(1 for x in range(left, right) if ink(image.getpixel((x, y))))
            for y in range(top, bottom)]


def text_lines(rows):
    """The text lines in a row profile: runs of rows with ink, a blank row between them."""
    lines, inside = 0, False
    for amount in rows:
        if amount and not inside:
            lines += 1
        inside = amount > 0
    return lines


def scaled_main_window(session, timeout):
    """The started program's main window, painted, at any screen scale (the harness's own
    lookup expects 100 %)."""
    window = harness.MainWindow(session, session.find_window(harness.MAIN_WINDOW_TITLE, timeout))
    window.settle()
    return window


def client_area(window, scale):
    """The client area of the main window (below its menu bar) at the screen's scale."""
    image = window.screenshot()
    width, height = round(harness.CLIENT_WIDTH * scale), round(harness.CLIENT_HEIGHT * scale)
    if image.width != width or not 0 < image.height - height <= 40 * scale:
        raise AssertionError(f"a main window of {image.width} x {image.height} pixels at "
                             f"{scale}: expected a client area of {width} x {height}")
    return image.crop((0, image.height - height, width, image.height))


class LinuxSession(harness.ThermexaSession):
    """The Linux program from the Linux build's stage, at a screen scale."""

    def __init__(self, testcase, scale, language):
        super().__init__(testcase)
        harness.stage_dir()  # says so when the Linux program is not built
        self.env["QT_SCALE_FACTOR"] = str(scale)
        self.settings_file().parent.mkdir(parents=True)
        self.settings_file().write_text(f"[General]\nLanguage={language}\n")


class LooksAsOnLinux(WineTestCase):

    # Where the compared client areas are saved, when set (a folder).
    shots = os.environ.get("THERMEXA_LOOK_SHOTS")

    def windows_window(self, scale, language):
        session = self.session()
        if scale != 1:
            wine_harness.set_scale(session.prefix, scale)
        session.set_registry_value("REG_DWORD", str(language))
        session.start()
        return scaled_main_window(session, 60)

    def both_windows(self, scale, language, abbreviation):
        windows = client_area(self.windows_window(scale, language), scale)
        linux_session = LinuxSession(self, scale, language)
        linux_session.start()
        linux = client_area(scaled_main_window(linux_session, 20), scale)
        if self.shots:
            for name, image in (("windows", windows), ("linux", linux)):
                image.save(os.path.join(self.shots, f"{abbreviation}-{scale}-{name}.png"))
        return windows, linux

    def test_texts_break_alike_and_headings_are_as_heavy(self):
        for scale in SCALES:
            for shipped in harness.shipped_languages():
                abbreviation, language = shipped["abbreviation"], shipped["identifier"]
                with self.subTest(scale=scale, language=abbreviation):
                    windows, linux = self.both_windows(scale, language, abbreviation)
                    for what, rectangle, light in PARAGRAPHS + HEADINGS:
                        area = scaled(rectangle, scale)
                        on_windows = text_lines(ink_rows(windows, area, light))
                        on_linux = text_lines(ink_rows(linux, area, light))
                        self.assertGreater(on_linux, 0, f"no text in {what} on Linux")
                        self.assertEqual(on_windows, on_linux, f"lines of {what}")
                    for what, rectangle, light in HEADINGS:
                        area = scaled(rectangle, scale)
                        ink_windows = sum(ink_rows(windows, area, light))
                        ink_linux = sum(ink_rows(linux, area, light))
                        # Regular Tahoma carries about 0.6 of the ink the Linux program's
                        # bold carries; a bold face 0.83 to 1.1 of it, by letters and scale
                        # (Linux thickens the regular strokes by a device pixel, a bold face
                        # by its design). 0.75 tells the two apart.
                        self.assertGreaterEqual(ink_windows, ink_linux * 0.75,
                                                f"ink of {what}: {ink_windows} on Windows, "
                                                f"{ink_linux} on Linux")

    def test_the_german_k_paragraph_has_four_whole_lines(self):
        windows = client_area(self.windows_window(1, GERMAN), 1)
        what, rectangle, light = PARAGRAPHS[0]
        area = scaled(rectangle, 1)
        self.assertEqual(text_lines(ink_rows(windows, area, light)), 4)
        # Whole: the box's last rows, below the fourth line's descenders, hold no ink.
        rows = ink_rows(windows, area, light)
        self.assertEqual(rows[-4:], [0, 0, 0, 0], "the last line is cut at the box's bottom")


if __name__ == "__main__":
    wine_harness.main()
