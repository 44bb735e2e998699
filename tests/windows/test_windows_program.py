"""Thermexa.exe under Wine: the main window's layout as the Linux program shows it, the default
results, and the pieces a static Qt must have linked in: the Windows platform, the ICO and GIF
readers (the window's icon, the information window's logo) and the Windows print dialog, and
the box that says so where no printer is installed."""

import time

import wine_harness
from wine_harness import WineTestCase, wait_for

import harness
import test_main_window
from pixels import count, is_coloured

# The sample tables' results for the default choices (L 40, PA 55°, ØD 0.8, H 36, T 100 °C),
# under German regional settings.
DEFAULT_RESULTS = [
    ("Düsenlänge L", "40", "mm"),
    ("Spitzenwinkel PA", "55", "°"),
    ("Angusspunkt ØD", "0,8", "mm"),
    ("Verteilerhöhe H", "36", "mm"),
    ("Temperaturdifferenz T", "100", "°C"),
    ("K", "0,022", "mm"),
    ("ΔL", "0,399", "mm"),
    ("L", "40,000", "mm"),
    ("L + ΔL", "40,399", "mm"),
]


class MainWindowLook(WineTestCase, test_main_window.MainWindowLook):
    """Every layout check of the Linux program's main window, on the Windows program."""


class Program(WineTestCase):

    def test_default_results(self):
        # The window is built from its description, whose icon is an ICO picture and whose
        # drawing is a JPEG: a picture that cannot be read stops the build, so the window
        # showing at all proves the ICO reader and libjpeg are linked in.
        session = self.session()
        window = session.start_main_window()
        self.assertEqual(session.copy_results(window), DEFAULT_RESULTS)

    def test_information_window_shows_its_logo(self):
        session = self.session()
        window = session.start_main_window()
        window.activate()
        session.chord("alt", "f")  # the "In&fo" button
        # The information window is built from its description when first opened; its logo
        # is a GIF picture.
        info = harness.Window(session, session.find_window("Thermexa - Information"))

        def logo_shown():
            shot = info.screenshot()
            return count(shot, (0, 0, shot.width - 1, shot.height - 1), is_coloured) > 200

        wait_for(logo_shown, what="the GIF logo in the information window")

    def test_print_dialog_opens_and_cancels(self):
        session = self.session()
        window = session.start_main_window()
        window.activate()
        before = set(session.program_windows())
        session.chord("ctrl", "p")
        dialog = wait_for(lambda: [w for w in session.program_windows() if w not in before],
                          what="the print dialog", timeout=20)[0]
        name = harness.Window(session, dialog).name()
        self.assertIn("Druck", name, f"the print dialog's title: {name!r}")
        session.key("Escape")
        wait_for(lambda: dialog not in session.program_windows(), what="the dialog to close")
        self.assertIsNone(session.program.poll(), "the program ended with the dialog")
        self.assertTrue(window.is_viewable())

    def test_printing_without_a_printer_says_so_at_once_and_opens_nothing_else(self):
        # A fresh prefix has no printer, as a locked-down machine may have none.
        session = self.session(printer=False)
        window = session.start_main_window()
        window.activate()
        session.chord("ctrl", "p")
        box = harness.Window(session, session.find_window("Fehler", timeout=10))
        box.activate()
        # A message box puts its title and text on the clipboard on Ctrl+C.
        session.chord("ctrl", "c")

        def copied():
            return session.x(["xclip", "-o", "-selection", "clipboard"], check=False).stdout

        wait_for(lambda: "Es ist kein Drucker installiert." in copied(), what="the box's text")
        session.key("Return")
        wait_for(lambda: not box.is_viewable(), what="the box to close")
        # Windows' print dialog offers nothing without a printer: nothing else opens.
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            self.assertEqual([w for w in session.program_windows() if w != window.id], [],
                             "a window opened after the box")
            time.sleep(0.2)
        self.assertIsNone(session.program.poll(), "the program ended with the box")
        self.assertTrue(window.is_viewable())


if __name__ == "__main__":
    wine_harness.main()
