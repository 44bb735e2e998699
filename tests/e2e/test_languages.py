"""Switching the language through the menu, and the language coming back at the next start."""

import configparser

import harness
from pixels import count, is_ink

K_TITLE = (159, 5, 399, 25)          # the K block's grey title bar, client coordinates
SELECTION_HEADERS = (10, 10, 143, 256)
STATUS_BAR_TEXT = (4, 426, 737, 444)

GERMAN = set(harness.GERMAN_HEADERS)
ENGLISH = set(harness.ENGLISH_HEADERS)


def crop(image, rect):
    left, top, right, bottom = rect
    return image.crop((left, top, right + 1, bottom + 1))


def accelerator(caption):
    """The key of a caption's accelerator: the letter after its "&"."""
    return caption[caption.index("&") + 1].lower()


def list_headers(abbreviation):
    """The five list headers as the module of a language gives them."""
    captions = harness.module_captions(abbreviation)
    return {captions[component] for component in harness.LIST_HEADER_COMPONENTS}


def stored_settings(session):
    settings = configparser.ConfigParser()
    settings.optionxform = str
    settings.read(session.settings_file())
    return {section: dict(settings[section]) for section in settings.sections()}


class Languages(harness.ThermexaTestCase):

    def choose_english_by_keyboard(self, session, window):
        window.activate()
        session.open_menu("alt+x", "s")
        # The submenu lists the shipped languages in their order; the first is highlighted
        # when it opens from the keyboard.
        position = [language["identifier"] for language in harness.shipped_languages()].index(1033)
        session.key(*["Down"] * position, "Return")

    def test_english_through_the_menu_then_again_from_the_stored_setting(self):
        session = self.session(accessibility=True)
        window = session.start_main_window()
        german = window.client_screenshot()
        german_tree = session.accessibility_tree()
        self.assertTrue(GERMAN <= harness.label_names(german_tree), "German headers at start")
        self.assertEqual(harness.result_names(german_tree), harness.first_results(),
                         "results of the first choices")

        self.choose_english_by_keyboard(session, window)
        window.wait_for_look(
            lambda shot: crop(shot, K_TITLE).tobytes() != crop(german, K_TITLE).tobytes(),
            what="the K title bar to change after choosing English")
        window.settle()
        english = window.client_screenshot()
        self.assertNotEqual(crop(english, SELECTION_HEADERS).tobytes(),
                            crop(german, SELECTION_HEADERS).tobytes(),
                            "selection headers unchanged")
        self.assertEqual(count(english, STATUS_BAR_TEXT, is_ink), 0,
                         "the status bar should be empty after a switch")
        english_tree = session.accessibility_tree()
        names = harness.label_names(english_tree)
        self.assertTrue(ENGLISH <= names, f"English headers missing: {ENGLISH - names}")
        self.assertFalse(GERMAN & names, f"German headers left: {GERMAN & names}")
        self.assertEqual(harness.result_names(english_tree), harness.first_results(),
                         "results should be recomputed for the same selections, "
                         "not the module's texts")

        session.chord("alt", "F4")
        self.assertEqual(session.wait_exit(), 0)
        self.assertEqual(stored_settings(session), {"General": {"Language": "1033"}})
        self.assertEqual(session.files_written(), ["XDG_CONFIG_HOME/Norvalen/Thermexa.conf"],
                         "the program should write nothing but its settings file")

        # Second start with the same HOME and configuration: English from the stored setting.
        window = session.start_main_window()
        again = window.client_screenshot()
        self.assertEqual(crop(again, K_TITLE).tobytes(), crop(english, K_TITLE).tobytes(),
                         "K title bar at the second start should look as after the switch")
        self.assertNotEqual(crop(again, K_TITLE).tobytes(), crop(german, K_TITLE).tobytes())
        names = harness.label_names(session.accessibility_tree())
        self.assertTrue(ENGLISH <= names, "English headers missing at the second start")
        self.assertGreater(count(again, STATUS_BAR_TEXT, is_ink), 100,
                           "the English hint of the first list should show at start")
        session.chord("alt", "F4")
        self.assertEqual(session.wait_exit(), 0)
        self.assertEqual(stored_settings(session), {"General": {"Language": "1033"}})
        self.assertEqual(session.files_written(), ["XDG_CONFIG_HOME/Norvalen/Thermexa.conf"])

    def test_every_shipped_language_through_its_menu_and_back_to_the_built_in_one(self):
        # Each language is chosen from the one before, through the menu's accelerators in the
        # language shown, in menu order (Down from the first item), and the built-in language
        # last: each shows its module's list headers and the same results.
        languages = harness.shipped_languages()
        session = self.session(accessibility=True)
        window = session.start_main_window()
        shown = languages[0]
        for position in [*range(1, len(languages)), 0]:
            chosen = languages[position]
            what = f"{chosen['abbreviation']}, chosen from {shown['abbreviation']}"
            captions = harness.module_captions(shown["abbreviation"])
            window.activate()
            session.open_menu("alt+" + accelerator(captions["Extras1"]),
                              accelerator(captions["mniSprache"]))
            session.key(*["Down"] * position, "Return")
            headers = list_headers(chosen["abbreviation"])
            harness.wait_until(
                lambda: headers <= harness.label_names(session.accessibility_tree()),
                timeout=10, what=f"the list headers of {what}: {sorted(headers)}")
            self.assertEqual(harness.result_names(session.accessibility_tree()),
                             harness.first_results(), f"results after {what}")
            shown = chosen
        session.chord("alt", "F4")
        self.assertEqual(session.wait_exit(), 0)
        self.assertEqual(stored_settings(session),
                         {"General": {"Language": str(languages[0]["identifier"])}})

    def test_english_system_language_without_stored_setting(self):
        session = self.session(lang="en_US.UTF-8", accessibility=True)
        window = session.start_main_window()
        tree = session.accessibility_tree()
        names = harness.label_names(tree)
        self.assertTrue(ENGLISH <= names, f"English headers missing: {ENGLISH - names}")
        self.assertEqual(harness.result_names(tree), harness.first_results("."),
                         "English regional settings: '.' as separator")
        window.activate()
        session.chord("alt", "F4")
        self.assertEqual(session.wait_exit(), 0)
        self.assertEqual(stored_settings(session), {"General": {"Language": "1033"}})

    def test_regional_variants_start_in_their_language_without_a_box(self):
        # en-GB asks for Thermexa.ENG, de-AT for Thermexa.DEA: neither is shipped, and the
        # two-letter modules (Thermexa.EN, Thermexa.DE) stand in for them.
        for lang, headers, stored in (("en_GB.UTF-8", ENGLISH, "2057"),
                                      ("de_AT.UTF-8", GERMAN, "3079")):
            with self.subTest(lang=lang):
                session = self.session(lang=lang, accessibility=True)
                session.start()
                # An error box at start-up comes before the main window, which waits for it.
                window = session.main_window(timeout=20)
                self.assertEqual([name for name in session.visible_window_names()
                                  if name != harness.MAIN_WINDOW_TITLE], [],
                                 "no other window (an error box) should show")
                names = harness.label_names(session.accessibility_tree())
                self.assertTrue(headers <= names, f"headers missing: {headers - names}")
                window.activate()
                session.chord("alt", "F4")
                self.assertEqual(session.wait_exit(), 0)
                self.assertEqual(stored_settings(session), {"General": {"Language": stored}})
                session.keeper.stop_all()


if __name__ == "__main__":
    harness.main()
