"""The program reads no command line: the toolkit's own options change nothing either."""

import harness

# Each would change the program if the toolkit saw it: mirrored texts and menu bar, another
# size and place, an invisible program on no display.
TOOLKIT_OPTIONS = {
    "reverse": ["-reverse"],
    "geometry": ["-geometry", "300x200+500+400"],
    "platform": ["-platform", "offscreen"],
}


class CommandLine(harness.ThermexaTestCase):

    def look_and_place(self, arguments):
        session = self.session()
        session.start(arguments)
        window = session.main_window()
        x, y, width, height = window.geometry()
        return window.settle(), (x, y, width, height)

    def test_toolkit_options_have_no_effect(self):
        plain_look, plain_place = self.look_and_place([])
        for name, arguments in TOOLKIT_OPTIONS.items():
            with self.subTest(option=name):
                look, place = self.look_and_place(arguments)
                self.assertEqual(place, plain_place, f"{' '.join(arguments)} moved or resized "
                                 "the main window")
                self.assertTrue(look.tobytes() == plain_look.tobytes(),
                                f"{' '.join(arguments)} changed how the main window looks")


if __name__ == "__main__":
    harness.main()
