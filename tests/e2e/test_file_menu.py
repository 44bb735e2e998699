"""The File menu on a real X server: its separator, the key names beside its items and the
print dialog behind Ctrl+P (after the box that says no printer is installed: the session has
none), in the active language.

The opened menu is a window of its own; it is read from a screenshot of the whole screen at
the menu window's place.
"""

import subprocess
from collections import Counter
from io import BytesIO

from PIL import Image

import harness
from pixels import count, hex_colour, is_ink


def screen_shot(session):
    data = subprocess.run(["import", "-window", "root", "png:-"], env=session.env,
                          capture_output=True, timeout=20, check=True).stdout
    return Image.open(BytesIO(data)).convert("RGB")


def print_without_printer(session, window, box_title, dialog_title):
    """Ctrl+P where no printer is installed (the session has none): the box that says so, then,
    once it is closed, the print dialog set to save a PDF file; the dialog is cancelled."""
    window.activate()
    session.chord("ctrl", "p")
    box = harness.Window(session, session.find_window(box_title, timeout=20))
    box.activate()
    session.key("Return")
    harness.wait_until(lambda: not box.is_viewable(), timeout=10, what="the box to close")
    dialog = session.find_window(dialog_title, timeout=20)
    session.key("Escape")
    harness.wait_until(lambda: not harness.Window(session, dialog).is_viewable(), timeout=10,
                       what="the print dialog to close")


class FileMenu(harness.ThermexaTestCase):

    def open_file_menu(self, session, window, key=None):
        """Opens the File menu with `key`, else with a click on its title (which marks no
        item); its picture as it shows on the screen."""
        window.activate()
        before = set(session.program_windows())
        if key:
            session.open_menu(key)
        else:
            x, y, _, height = window.geometry()
            session.click(x + 15, y + (height - harness.CLIENT_HEIGHT) // 2)
            harness.wait_until(lambda: len(session.program_windows()) > len(before), timeout=5,
                               what="the File menu to open")
        opened = [wid for wid in session.program_windows() if wid not in before]
        self.assertEqual(len(opened), 1, f"one menu window expected, found {opened}")
        menu = harness.Window(session, opened[0])
        x, y, width, height = menu.geometry()
        shots = [None]

        def painted():
            shots.append(screen_shot(session).crop((x, y, x + width, y + height)))
            return shots[-1].tobytes() == (shots[-2].tobytes() if shots[-2] else None)

        harness.wait_until(painted, timeout=5, interval=0.1, what="the File menu to be painted")
        return shots[-1]

    def close_menu(self, session):
        session.key("Escape")
        harness.wait_until(lambda: len(session.program_windows()) == 1, timeout=5,
                           what="the menu to close")

    def test_separator_is_one_line_from_the_left_margin_without_a_glyph(self):
        session = self.session()
        window = session.start_main_window()
        menu = self.open_file_menu(session, window)
        width, height = menu.size
        face = Counter(menu.getdata()).most_common(1)[0][0]

        # The separator: the one row drawn in a single colour other than the face across the
        # middle of the menu.
        middle = range(width // 4, 3 * width // 4)
        lines = [y for y in range(height)
                 if len({menu.getpixel((x, y)) for x in middle}) == 1
                 and menu.getpixel((width // 2, y)) != face]
        # The frame's own rows at the top and bottom are left out.
        lines = [y for y in lines if 3 < y < height - 4]
        self.assertEqual(len(lines), 1, f"one separator line expected, rows {lines}")
        line_y = lines[0]
        line = menu.getpixel((width // 2, line_y))
        row = [menu.getpixel((x, line_y)) for x in range(width)]
        drawn = [x for x in range(4, width - 4) if row[x] == line]
        self.assertLessEqual(drawn[0], 8, f"the line should start at the left margin: {drawn[:3]}")
        self.assertEqual(drawn, list(range(drawn[0], drawn[-1] + 1)), "the line has a gap")
        # Nothing else about the line left of the middle: no "-" before it. (A caption would
        # stand centred on the line's row.)
        stray = [f"({x}, {y})={hex_colour(menu.getpixel((x, y)))}"
                 for y in range(line_y - 2, line_y + 3) for x in range(4, width // 2)
                 if menu.getpixel((x, y)) not in (face, line)]
        self.assertEqual(stray, [], "pixels beside the separator line")
        self.close_menu(session)

    def test_print_dialog_and_key_names_follow_the_language(self):
        session = self.session()
        window = session.start_main_window()

        # The key name of the first item (Drucken…, Ctrl+P) stands right in the menu.
        def key_name(menu):
            width, height = menu.size
            return menu.crop((width - 60, 3, width - 4, height // 4))

        german = key_name(self.open_file_menu(session, window, "alt+d"))
        self.close_menu(session)
        self.assertGreater(count(german, (0, 0, german.width - 1, german.height - 1), is_ink), 20,
                           "no key name beside Drucken…")
        print_without_printer(session, window, "Fehler", "Drucken")

        # English from the language menu (Deutsch, English, ... in file order).
        window.activate()
        session.open_menu("alt+x", "s")
        session.key("Down", "Return")
        harness.wait_until(lambda: len(session.program_windows()) == 1, timeout=5,
                           what="the menus to close after choosing English")
        window.settle()
        english = key_name(self.open_file_menu(session, window, "alt+f"))
        self.close_menu(session)
        self.assertNotEqual(german.tobytes(), english.tobytes(),
                            "the key name beside the print item should change with the language "
                            "(Strg+P, Ctrl+P)")
        print_without_printer(session, window, "Error", "Print")


if __name__ == "__main__":
    harness.main()
