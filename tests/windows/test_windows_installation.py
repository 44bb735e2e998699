"""The MSI and the portable zip under Wine: installed silently, started from another working
folder, the language switched from the keyboard and remembered in the registry as a REG_DWORD,
removed silently without a trace in the installation folder; the zip run from a folder whose
name has umlauts, a dash and blanks."""

import zipfile

import wine_harness
from test_windows_program import DEFAULT_RESULTS
from windows_files import msi_properties, msi_table
from wine_harness import INSTALL_FOLDER, WineTestCase, staged_listing

ENGLISH_NAMES = ["Nozzle length L", "Tip angle PA", "Gate diameter ØD", "Manifold height H",
                 "Temperature difference T", "K", "ΔL", "L", "L + ΔL"]


class Packages(WineTestCase):

    def test_msi_and_zip_hold_the_staged_folder(self):
        stage, msi, zip_path = wine_harness.build_paths()
        files = sorted(row[2].split("|")[-1] for row in msi_table(msi, "File"))
        self.assertEqual(files, staged_listing(stage))
        with zipfile.ZipFile(zip_path) as archive:
            names = sorted(name for name in archive.namelist() if not name.endswith("/"))
        self.assertEqual(names, sorted(f"Thermexa/{name}" for name in staged_listing(stage)))
        properties = dict(row[:2] for row in msi_table(msi, "Property"))
        self.assertEqual(properties["Manufacturer"], "Norvalen")
        self.assertEqual(properties["UpgradeCode"], "{6F2C5E0A-3B7D-4C1E-9A8F-2D4B6E8F0A13}")
        self.assertEqual(properties["ALLUSERS"], "1", "installed per machine")


class Installation(WineTestCase):

    def choose_english_by_keyboard(self, session, window):
        window.activate()
        session.open_menu("alt+x", "s")
        # The submenu lists Deutsch, English, Français, Italiano (file order); the first is
        # highlighted when it opens from the keyboard.
        session.key("Down", "Return")

    def start_and_check(self, session, names, values):
        window = session.start_main_window()
        results = session.copy_results(window)
        self.assertEqual([r[0] for r in results], names)
        self.assertEqual([r[1] for r in results], values)
        return window

    def language_round_trip(self, session):
        """German at the first start, English chosen, remembered, and English again."""
        window = self.start_and_check(session, [r[0] for r in DEFAULT_RESULTS],
                                      [r[1] for r in DEFAULT_RESULTS])
        self.choose_english_by_keyboard(session, window)
        wine_harness.wait_for(lambda: [r[0] for r in session.copy_results(window)] == ENGLISH_NAMES,
                              what="the English names after the switch", timeout=15)
        session.chord("alt", "F4")
        self.assertEqual(session.wait_exit(), 0)
        self.assertEqual(session.registry_value(), ("REG_DWORD", "0x409"))

        # German regional settings stay: the numbers keep their decimal comma.
        self.start_and_check(session, ENGLISH_NAMES, [r[1] for r in DEFAULT_RESULTS])
        session.chord("alt", "F4")
        self.assertEqual(session.wait_exit(), 0)
        self.assertEqual(session.registry_value(), ("REG_DWORD", "0x409"))

    def test_msi_installs_runs_remembers_and_removes_cleanly(self):
        session = self.session(copy_stage=False)
        session.install_msi()
        folder = session.linux_path(INSTALL_FOLDER)
        stage, _, _ = wine_harness.build_paths()
        self.assertEqual(staged_listing(folder), staged_listing(stage))
        self.assertEqual(len(session.start_menu_shortcuts()), 1, "one Start-menu shortcut")
        entry = session.installed_programs().get("Thermexa")
        self.assertIsNotNone(entry, "no entry in the list of installed programs")
        self.assertEqual(entry.get("Publisher"), "Norvalen")
        # The list shows Windows Installer's three-field form of the version.
        self.assertEqual(entry.get("DisplayVersion"), msi_properties(session.msi)["ProductVersion"])
        icon = session.product_icon()
        self.assertIsNotNone(icon, "no icon registered for the installed program")
        self.assertTrue(session.linux_path(icon).is_file(), f"the registered icon {icon}")

        session.executable = INSTALL_FOLDER + "\\Thermexa.exe"
        self.language_round_trip(session)
        self.assertEqual(staged_listing(folder), staged_listing(stage),
                         "the program wrote into its installation folder")

        session.remove_msi()
        self.assertFalse(folder.exists(), f"left after removal: {list(folder.rglob('*'))}")
        self.assertFalse(folder.parent.exists(), "the Norvalen folder is left after removal")
        self.assertEqual(session.start_menu_shortcuts(), [], "a shortcut is left after removal")
        self.assertNotIn("Thermexa", session.installed_programs())
        self.assertEqual(session.registry_value(), ("REG_DWORD", "0x409"),
                         "removal must leave the user's language alone")

    def test_zip_runs_from_a_folder_with_umlauts_and_blanks(self):
        session = self.session(copy_stage=False)
        session.executable = session.unpack_zip("C:\\Konstruktion\\Düsen – Übersicht")
        self.language_round_trip(session)

    def test_regional_variants_start_in_their_language_without_a_box(self):
        # The main thread's locale names the language: en-GB asks for Thermexa.ENG, de-AT for
        # Thermexa.DEA; neither is shipped, and the two-letter modules stand in for them.
        for lang, names, stored in (("en_GB.UTF-8", ENGLISH_NAMES, "0x809"),
                                    ("de_AT.UTF-8", [r[0] for r in DEFAULT_RESULTS], "0xc07")):
            with self.subTest(lang=lang):
                session = self.session(lang=lang)
                # An error box at start-up comes before the main window, which waits for it.
                window = session.start_main_window()
                self.assertEqual([name for name in session.visible_window_names()
                                  if name != wine_harness.harness.MAIN_WINDOW_TITLE], [],
                                 "no other window (an error box) should show")
                self.assertEqual([r[0] for r in session.copy_results(window)], names)
                session.chord("alt", "F4")
                self.assertEqual(session.wait_exit(), 0)
                self.assertEqual(session.registry_value(), ("REG_DWORD", stored))

    def test_other_value_types_count_as_nothing_and_become_a_dword(self):
        session = self.session()
        for type_name, data in (("REG_SZ", "1033"), ("REG_QWORD", "0x409"),
                                ("REG_BINARY", "09040000")):
            with self.subTest(type=type_name):
                session.set_registry_value(type_name, data)
                self.start_and_check(session, [r[0] for r in DEFAULT_RESULTS],
                                     [r[1] for r in DEFAULT_RESULTS])
                session.chord("alt", "F4")
                self.assertEqual(session.wait_exit(), 0)
                self.assertEqual(session.registry_value(), ("REG_DWORD", "0x407"))


if __name__ == "__main__":
    wine_harness.main()
