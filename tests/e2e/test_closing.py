"""Every way of closing the main window ends the program with exit code 0 and stores the
language."""

import configparser

import harness


def press_beenden_button(session, window):
    session.chord("alt", "b")


def menu_datei_then_b(session, window):
    session.open_menu("alt+d")
    session.key("b")


def menu_datei_then_enter(session, window):
    session.open_menu("alt+d")
    session.key("Return")


def close_box(session, window):
    x, y = window.close_box_position()
    session.click(x, y)


def alt_f4(session, window):
    session.chord("alt", "F4")


CLOSING_PATHS = (
    ("Alt+B presses &Beenden", press_beenden_button),
    ("Datei > Beenden with Alt+D, B", menu_datei_then_b),
    ("Datei > Beenden with Alt+D, Enter", menu_datei_then_enter),
    ("the window manager's close box", close_box),
    ("Alt+F4", alt_f4),
)


class Closing(harness.ThermexaTestCase):

    def test_each_closing_path_ends_with_exit_code_0_and_stores_the_language(self):
        for what, close in CLOSING_PATHS:
            with self.subTest(closing=what):
                session = self.session()
                window = session.start_main_window()
                window.activate()
                self.assertIsNone(session.program.poll(), "the program ended before being closed")
                close(session, window)
                self.assertEqual(session.wait_exit(), 0, f"exit code after closing by {what}")
                settings = configparser.ConfigParser()
                settings.optionxform = str
                self.assertEqual(settings.read(session.settings_file()),
                                 [str(session.settings_file())],
                                 f"no settings file after closing by {what}")
                self.assertEqual(dict(settings["General"]), {"Language": "1031"},
                                 f"stored language after closing by {what} (German start)")
                session.keeper.stop_all()


if __name__ == "__main__":
    harness.main()
