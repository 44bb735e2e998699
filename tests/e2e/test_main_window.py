"""The main window as it first shows: layout pixels, results, focus and status bar hint.

Coordinates are those of the window's client area (below the menu bar), from the window's
fixed layout. The result blocks start at x 154; the K block's panel at y 4,
the L block's at y 149.
"""

import shutil
import subprocess
import time
from io import BytesIO

from PIL import Image

import harness
from pixels import (BEIGE, BLACK, GRAY, SILVER, WHITE, count, dominant, hex_colour, ink_columns,
                    is_blue, is_coloured, is_ink, mismatches)

K_BLOCK = (154, 4)
L_BLOCK = (154, 149)
STATUS_BAR = (0, 422, 741, 448)
LISTS = {  # name: top-left corner of the 50 x 21 list
    "cmbDL": (49, 30), "cmbPA": (49, 78), "cmbAP": (49, 126), "cmbVH": (49, 182),
    "cmbTD": (49, 238),
}


def in_block(block, x, y):
    return block[0] + x, block[1] + y


def list_field(name):
    """The text field of a list: inside its frame, left of its 11-pixel arrow button."""
    left, top = LISTS[name]
    return left + 1, top + 1, left + 50 - 13, top + 19


def status_text(image):
    return image.crop((4, 426, 737, 444)).tobytes()


class MainWindowLook(harness.ThermexaTestCase):

    def setUp(self):
        super().setUp()
        self.session = self.session()
        self.window = self.session.start_main_window()
        self.image = self.window.client_screenshot()

    def assertAll(self, points, expected, what):
        wrong = mismatches(self.image, points, expected)
        self.assertEqual(wrong, [], f"{what}: expected {hex_colour(expected)} everywhere")

    def test_selection_column_frame_and_area(self):
        self.assertAll([(4, y) for y in range(4, 421)], BLACK, "black bevel line at x = 4")
        self.assertAll([(x, 4) for x in range(4, 149)], BLACK, "black bevel line at y = 4")
        # Lowered: the right and bottom lines are in the highlight colour, not black.
        for x, y in ((149, 100), (149, 400), (80, 421), (140, 421)):
            self.assertNotIn(self.image.getpixel((x, y)), (BLACK, BEIGE),
                             f"lowered frame's right/bottom line at ({x}, {y})")
        beige = [(5, 5), (148, 5), (5, 420), (148, 420), (10, 300), (140, 150), (77, 268),
                 (77, 344)]
        self.assertAll(beige, BEIGE, "beige area of the selection column")
        face = self.image.getpixel((741, 200))  # the 4-pixel gap at the window's right edge
        self.assertAll([(1, 100), (152, 100), (100, 1)], face,
                       "4-pixel margin outside the selection column's frame")

    def test_status_bar(self):
        face = self.image.getpixel((741, 200))
        self.assertEqual(dominant(self.image, STATUS_BAR), face,
                         "status bar background should be the window's button face colour")
        self.assertAll([(x, 422) for x in range(0, 742, 20)], face, "status bar's top row")
        ink = count(self.image, (4, 426, 400, 444), is_ink)
        self.assertGreater(ink, 150, "status bar shows no hint text (dark pixels) at its left")
        self.assertEqual(count(self.image, (500, 422, 741, 448), is_ink), 0,
                         "unexpected dark pixels in the status bar's right half")

    def test_result_blocks_title_bars_and_frames(self):
        for name, block in (("K", K_BLOCK), ("L", L_BLOCK)):
            with self.subTest(block=name):
                left, top = in_block(block, 5, 1)
                title = (left, top, left + 240, top + 20)
                self.assertEqual(dominant(self.image, title), GRAY, f"{name} title bar colour")
                corners = [(left, top), (left + 240, top), (left, top + 20), (left + 240, top + 20)]
                self.assertAll(corners, GRAY, f"{name} title bar corners")
                white = count(self.image, (left, top, left + 172, top + 20), lambda p: p == WHITE)
                self.assertGreater(white, 150, f"{name} title bar shows no white text")
                # One-pixel silver frame, 4 pixels in from the block's left and right edges.
                frame_x = (block[0] + 4, block[0] + 246)
                ys = range(block[1] + 2, block[1] + 140, 7)
                self.assertAll([(x, y) for x in frame_x for y in ys], SILVER, f"{name} frame sides")
                top_line = [(x, block[1]) for x in range(frame_x[0], frame_x[1] + 1, 6)]
                self.assertAll(top_line, SILVER, f"{name} frame top")
        bottom_k = K_BLOCK[1] + 140
        self.assertAll([(x, bottom_k) for x in range(158, 401, 6)], SILVER,
                       "K frame bottom (y 144)")
        self.assertAll([(x, 421) for x in range(158, 401, 6)], SILVER, "L frame bottom (y 421)")

    def test_drawing_frame_white_area_and_drawing(self):
        self.assertAll([(x, y) for x in (409, 737) for y in range(4, 422, 3)], BLACK,
                       "black frame sides of the drawing")
        self.assertAll([(x, y) for y in (4, 421) for x in range(409, 738, 3)], BLACK,
                       "black frame top and bottom of the drawing")
        margins = [(x, y) for x in range(410, 737, 4) for y in (5, 20, 38, 387, 400, 420)]
        margins += [(x, y) for x in (410, 414, 417, 728, 732, 736) for y in range(39, 387, 4)]
        self.assertAll(margins, WHITE, "white area around the drawing")
        drawing = (418, 39, 727, 386)
        area = (727 - 418 + 1) * (386 - 39 + 1)
        non_white = count(self.image, drawing, lambda p: p != WHITE)
        self.assertGreater(non_white, area // 10, "drawing at (418, 39)-(727, 386) is nearly blank")
        self.assertGreater(count(self.image, drawing, is_blue), 500,
                           "drawing holds no blue pixels (mould plates, dimension lines)")

    def test_four_results_end_at_their_right_edges(self):
        # (what, text cell in block coordinates: left, top, right edge); values grow to the left.
        results = (("K", K_BLOCK, 111, 110, 175), ("dL", L_BLOCK, 111, 120, 191),
                   ("L", L_BLOCK, 111, 144, 191), ("L + dL", L_BLOCK, 111, 176, 191))
        for what, block, left, top, right in results:
            with self.subTest(result=what):
                x0, y0 = in_block(block, left, top)
                x1, y1 = in_block(block, right - 1, top + 15)
                columns = ink_columns(self.image, (x0, y0, x1, y1))
                self.assertIsNotNone(columns, f"result {what}: no text right of x 111 at y {top}")
                self.assertGreaterEqual(columns[1], x1 - 4,
                                        f"result {what}: text should end at x {right} of its block")
                self.assertLessEqual(columns[1] - columns[0], 80, f"result {what}: text too wide")

    def test_focus_on_first_list_and_hint_follows_tab(self):
        focused = {name: count(self.image, list_field(name), is_coloured) for name in LISTS}
        self.assertGreater(focused["cmbDL"], 100,
                           f"cmbDL should show its entry in selection colours: {focused}")
        for name in ("cmbPA", "cmbAP", "cmbVH", "cmbTD"):
            self.assertEqual(focused[name], 0, f"{name} looks focused right after start: {focused}")
        first_hint = status_text(self.image)

        self.window.activate()
        hints = [first_hint]
        for expected in ("cmbPA", "cmbAP", "cmbVH", "cmbTD", "cmbDL"):
            self.session.key("Tab")
            image = self.window.wait_for_look(
                lambda shot: count(shot, list_field(expected), is_coloured) > 100,
                what=f"the focus to reach {expected}")
            hints.append(status_text(image))
            self.assertGreater(count(image, (4, 426, 400, 444), is_ink), 150,
                               f"no hint in the status bar with the focus on {expected}")
        self.assertEqual(len(set(hints[:5])), 5, "each list should show a hint of its own")
        self.assertEqual(hints[5], first_hint, "Tab from cmbTD back to cmbDL brings its hint back")


ARROW_FACE = (0xD9, 0xD6, 0xC5)
SELECTION = (0x0A, 0x24, 0x6A)


def screen_shot(session):
    """The whole screen: an opened list is a window of its own over the main window."""
    data = subprocess.run(["import", "-window", "root", "png:-"], env=session.env,
                          capture_output=True, timeout=20, check=True).stdout
    return Image.open(BytesIO(data)).convert("RGB")


def triangle_rows(image, left, top):
    """Widths of the ink rows of the arrow button's triangle, top to bottom."""
    rows = []
    for y in range(top + 1, top + 20):
        width = sum(1 for x in range(left + 40, left + 49) if image.getpixel((x, y)) == BLACK)
        if width:
            rows.append(width)
    return rows


class OpenedList(harness.ThermexaTestCase):
    """cmbDL opened with the mouse: its ten entries drop down below the field."""

    def test_list_drops_down_below_the_field_with_eight_entries(self):
        session = self.session()
        window = session.start_main_window()
        window.settle()
        x, y, _, _ = window.geometry()
        left, top = window.client_offset()
        field_left, field_top = x + left + LISTS["cmbDL"][0], y + top + LISTS["cmbDL"][1]
        before = len(session.program_windows())
        session.click(field_left + 44, field_top + 10)  # the arrow button
        harness.wait_until(lambda: len(session.program_windows()) > before, timeout=5,
                           what="the list to open")

        def opened_look():
            shot = screen_shot(session)
            return shot if shot.getpixel((field_left + 20, field_top + 21)) == BLACK else None

        shot = harness.wait_until(opened_look, timeout=5, what="the opened list to be painted")
        # One-pixel black frame from the row below the field: 8 entries of 13 pixels.
        bottom = field_top + 21 + 8 * 13 + 1
        frame = [(fx, field_top + 21) for fx in range(field_left, field_left + 50, 3)]
        frame += [(fx, bottom) for fx in range(field_left, field_left + 50, 3)]
        frame += [(field_left, fy) for fy in range(field_top + 21, bottom + 1, 4)]
        self.assertEqual(mismatches(shot, frame, BLACK), [], "frame of the opened list")
        self.assertNotEqual(shot.getpixel((field_left + 20, bottom + 1)), BLACK,
                            "the list should end after eight entries")
        # Not laid over the field, its header or the menu bar: they still show.
        header = (x + left + 44, y + top + 12, x + left + 109, y + top + 24)
        self.assertGreater(count(shot, header, is_ink), 30, "the group header is covered")
        self.assertEqual(shot.getpixel((field_left + 42, field_top + 2)), ARROW_FACE,
                         "the field's arrow button is covered")
        rows = triangle_rows(shot, field_left, field_top)
        self.assertEqual(rows, sorted(rows), f"the triangle should point up while open: {rows}")
        self.assertGreater(rows[-1], rows[0], f"the triangle should point up while open: {rows}")
        # The chosen entry in the selection colours, the others on white.
        entries = (field_left + 1, field_top + 22, field_left + 30, bottom - 1)
        self.assertGreater(count(shot, entries, lambda p: p == SELECTION), 13 * 20,
                           "no entry in the selection colour #0A246A")
        self.assertGreater(count(shot, entries, lambda p: p == WHITE), 13 * 20 * 4,
                           "the other entries should stand on white")

        session.key("Escape")

        def closed_look():
            shot = screen_shot(session)
            rows = triangle_rows(shot, field_left, field_top)
            return rows if rows and rows[0] > rows[-1] else None

        harness.wait_until(closed_look, timeout=5, what="the triangle to point down again")


def start_scaled(testcase, scale):
    """The program at a screen scale; its window and the client area's top-left corner on the
    screen (at 200 % the window is wider than the screen and starts left of it)."""
    session = testcase.session()
    if scale != 1:
        session.env["QT_SCALE_FACTOR"] = str(scale)
    session.start()
    window = harness.MainWindow(session, session.find_window(harness.MAIN_WINDOW_TITLE))
    window.settle()
    x, y, _, height = window.geometry()
    return session, window, (x, y + height - round(harness.CLIENT_HEIGHT * scale))


class OpenedListScrollBar(harness.ThermexaTestCase):
    """cmbDL holds ten nozzle lengths: opened, it shows eight of them beside a scroll bar for
    the rest, at 100 %, 150 % and 200 % (14 pixels at 100 %, scaled)."""

    @staticmethod
    def bar_width(shot, row, left, right, top, bottom):
        """Columns left of the opened list's right frame line without any white in them: the
        scroll bar beside the entries' white. The frame is the row's rightmost black pixel
        between `left` and `right`; the columns are read from `top` to `bottom`."""
        frame = max(x for x in range(max(0, left), right) if shot.getpixel((x, row)) == BLACK)
        width = 0
        for x in range(frame - 1, max(0, left), -1):
            if any(shot.getpixel((x, y)) == WHITE for y in range(top, bottom)):
                break
            width += 1
        return width

    def test_the_opened_list_shows_a_scroll_bar_at_every_scale(self):
        for scale in (1, 1.5, 2):
            with self.subTest(scale=scale):
                session, window, (cx, cy) = start_scaled(self, scale)
                field_left, field_top = LISTS["cmbDL"]

                def at(x, y):
                    return cx + round(x * scale), cy + round(y * scale)

                before = len(session.program_windows())
                session.click(*at(field_left + 44, field_top + 10))  # the arrow button
                harness.wait_until(lambda: len(session.program_windows()) > before, timeout=5,
                                   what="the list to open")
                left, row = at(field_left - 2, field_top + 21 + 4 * 13 + 6)
                right, _ = at(field_left + 52, 0)
                _, top = at(0, field_top + 21 + 2)
                _, bottom = at(0, field_top + 21 + 8 * 13 - 1)
                expected = round(14 * scale)
                widths = []

                def bar_shows():
                    widths.append(self.bar_width(screen_shot(session), row, left, right, top,
                                                 bottom))
                    return abs(widths[-1] - expected) <= 1

                try:
                    harness.wait_until(bar_shows, timeout=5, what="the scroll bar")
                except TimeoutError:
                    self.fail(f"at {scale}x the opened list shows no {expected}-pixel scroll bar "
                              f"at its right (columns without white: {widths[-1]})")
                session.key("Escape")
                session.keeper.stop_all()


class WheelOverTheLists(harness.ThermexaTestCase):
    """The focus is on cmbDL after start. The wheel turned over cmbTD changes nothing (no
    value, no result changes unseen); turned over cmbDL, which has the focus, it steps to the
    next nozzle length and the results follow."""

    def test_the_wheel_turns_only_the_list_with_the_focus(self):
        session = self.session()
        window = session.start_main_window()
        window.activate()
        x, y, _, _ = window.geometry()
        left, top = window.client_offset()
        results = (154, 4, 408, 421)  # both result blocks

        def look():
            return window.client_screenshot()

        def part(image, rect):
            return image.crop((rect[0], rect[1], rect[2] + 1, rect[3] + 1)).tobytes()

        def changed(image, rect):
            return part(image, rect) != part(before, rect)

        def wheel_over(name):
            list_left, list_top = LISTS[name]
            session.x(["xdotool", "mousemove", "--sync", str(x + left + list_left + 20),
                       str(y + top + list_top + 10)])
            time.sleep(0.2)
            session.x(["xdotool", "click", "5"])  # one step down
            time.sleep(0.5)

        before = look()
        self.assertGreater(count(before, list_field("cmbDL"), is_coloured), 100,
                           "cmbDL should have the focus after start")
        wheel_over("cmbTD")
        after = look()
        self.assertFalse(changed(after, list_field("cmbTD")),
                         "the wheel over cmbTD, which has no focus, changed its value")
        self.assertFalse(changed(after, results), "the wheel over cmbTD changed the results")

        wheel_over("cmbDL")
        turned = window.wait_for_look(lambda shot: changed(shot, list_field("cmbDL")),
                                      what="the wheel to turn cmbDL, which has the focus")
        self.assertTrue(changed(turned, results), "the results should follow the new nozzle length")


class FramePlacement(harness.ThermexaTestCase):

    def test_whole_frame_is_centred_on_the_screen(self):
        session = self.session()
        window = session.start_main_window()
        window.settle()
        x, y, width, height = window.geometry()
        left, right, top, bottom = window.frame_extents()
        frame = (x - left, y - top, width + left + right, height + top + bottom)
        centre = (frame[0] + frame[2] / 2, frame[1] + frame[3] / 2)
        self.assertAlmostEqual(centre[0], 1280 / 2, delta=1, msg=f"frame {frame}")
        self.assertAlmostEqual(centre[1], 1024 / 2, delta=1, msg=f"frame {frame}")


class ScaledWindows(harness.ThermexaTestCase):
    """The main window at 100 %, 150 % and 200 %: the bold title bars stay bold."""

    def title_ink(self, scale):
        """White (caption) pixels of the K block's title bar, and the scale's area factor."""
        session = self.session()
        if scale != 1:
            session.env["QT_SCALE_FACTOR"] = str(scale)
        session.start()
        # The scaled window is larger than the unscaled layout the main-window helper checks.
        window = harness.MainWindow(session, session.find_window(harness.MAIN_WINDOW_TITLE))
        image = window.settle()
        _, _, width, height = window.geometry()
        self.assertAlmostEqual(width, harness.CLIENT_WIDTH * scale, delta=1)
        menu_bar = height - round(harness.CLIENT_HEIGHT * scale)
        left, top = in_block(K_BLOCK, 5, 1)
        title = (round(left * scale), menu_bar + round(top * scale),
                 round((left + 241) * scale) - 1, menu_bar + round((top + 21) * scale) - 1)
        self.assertEqual(dominant(image, title), GRAY, f"K title bar at {scale}x: {title}")
        return count(image, title, lambda p: p == WHITE)

    def test_title_bar_caption_keeps_its_weight_at_every_scale(self):
        unscaled = self.title_ink(1)
        self.assertGreater(unscaled, 150, "no caption in the K title bar")
        for scale in (1.5, 2):
            with self.subTest(scale=scale):
                ink = self.title_ink(scale)
                # Bold scaled keeps the unscaled bold's weight: ink grows with the area.
                self.assertGreaterEqual(ink, 0.95 * unscaled * scale * scale,
                                        f"{ink} caption pixels at {scale}x, {unscaled} at 1x")


class ScaledFrameLines(harness.ThermexaTestCase):
    """One-pixel black frame lines at 150 % and 200 %: equally wide wherever they lie.

    The chosen lines: the frames of the five lists (left, arrow button's separator, right;
    top and bottom) and the selection column's black bevel lines at x = 4 and y = 4. Their
    logical positions are odd and even, so plain scaling by 1.5 would make some one device
    pixel wide and others two."""

    @staticmethod
    def black_runs(pixels):
        runs, length = [], 0
        for pixel in pixels + [None]:
            if pixel == BLACK:
                length += 1
            elif length:
                runs.append(length)
                length = 0
        return runs

    def line_widths(self, scale):
        session = self.session()
        session.env["QT_SCALE_FACTOR"] = str(scale)
        session.start()
        window = harness.MainWindow(session, session.find_window(harness.MAIN_WINDOW_TITLE))
        image = window.settle()
        x, _, width, height = window.geometry()
        top_of_client = height - round(harness.CLIENT_HEIGHT * scale)
        # At 200 % the window is wider than the screen and centred: the screenshot starts at
        # the screen's left edge, inside the window.
        hidden_left = max(0, -x)

        def device_x(value):
            return round(value * scale) - hidden_left

        def device_y(value):
            return top_of_client + round(value * scale)

        def row(y, x_from, x_to):
            return [image.getpixel((x, device_y(y)))
                    for x in range(max(0, device_x(x_from)), device_x(x_to))]

        def column(x, y_from, y_to):
            return [image.getpixel((device_x(x), y))
                    for y in range(device_y(y_from), device_y(y_to))]

        # Each chosen scan with the number of lines it crosses on the screen: the lines left
        # of the screen's edge at 200 % are left out.
        scans = {}
        for name, (left, top) in LISTS.items():
            # Two pixels below the top line: above the text and the arrow's triangle.
            scans[f"{name} left, separator, right"] = (row(top + 2, left - 2, left + 52),
                                                       3 if device_x(left) >= 0 else 2)
            # The arrow button's face right of its triangle.
            scans[f"{name} top, bottom"] = (column(left + 48, top - 2, top + 23), 2)
        if device_x(4) >= 0:
            scans["selection column at x = 4"] = (row(100, 0, 10), 1)
        scans["selection column at y = 4"] = (column(100, 0, 10), 1)
        return {line: (self.black_runs(pixels), lines) for line, (pixels, lines) in scans.items()}

    def test_one_pixel_lines_are_equally_wide_at_150_and_200_percent(self):
        for scale, expected in ((1.5, 1), (2, 2)):
            with self.subTest(scale=scale):
                scans = self.line_widths(scale)
                for line, (runs, lines) in scans.items():
                    self.assertEqual(len(runs), lines, f"{line} at {scale}x: {runs}")
                widths = {line: runs for line, (runs, _) in scans.items()}
                found = sorted({w for runs in widths.values() for w in runs})
                self.assertEqual(found, [expected],
                                 f"one-pixel lines at {scale}x should all be {expected} device "
                                 f"pixels wide: {widths}")


class ResultsOnTheClipboard(harness.ThermexaTestCase):
    """Ctrl+C in the running program, read back from the X clipboard with xclip."""

    NAMES = ["Düsenlänge L", "Spitzenwinkel PA", "Angusspunkt ØD", "Verteilerhöhe H",
             "Temperaturdifferenz T", "K", "ΔL", "L", "L + ΔL"]
    UNITS = ["mm", "°", "mm", "mm", "°C", "mm", "mm", "mm", "mm"]

    def test_ctrl_c_puts_the_values_and_results_on_the_clipboard_and_writes_no_file(self):
        self.assertIsNotNone(shutil.which("xclip"), "xclip is needed (Debian package xclip)")
        session = self.session()
        session.start_main_window()
        written = session.files_written()
        lines = session.copied_lines(10)
        self.assertEqual(len(lines), 10, "nine lines and nothing after them")
        self.assertEqual(lines[9], "", "every line ends with a line feed")
        fields = [line.split("\t") for line in lines[:9]]
        self.assertEqual([f[0] for f in fields], self.NAMES)
        self.assertEqual([f[2] for f in fields], self.UNITS)
        # Every number in the German regional form, the chosen values too: the gate diameter's
        # list shows the table's text ("0.8") and is copied with a decimal comma ("0,8"); the
        # results as the window shows them, without their unit.
        self.assertEqual([f[1] for f in fields[:5]],
                         [value.replace(".", ",") for value in harness.FIRST_CHOICES.values()])
        self.assertEqual({name: value for name, value, _ in fields[5:]},
                         {name: text.removesuffix(" mm")
                          for name, text in harness.FIRST_RESULTS.items()})
        self.assertEqual(session.files_written(), written, "copying writes no file")


if __name__ == "__main__":
    harness.main()
