"""The installed program: its files in one folder, the command on the PATH, desktop integration,
and a run started through that command from another folder that writes nothing but the
user's settings file.

Two ways to get the installation:
- THERMEXA_INSTALLED_PREFIX set (the package test, after installing the Debian package):
  the installation under that prefix, /usr for the package;
- otherwise (ctest): `cmake --install` of THERMEXA_BUILD_DIR into a temporary prefix whose
  path holds a blank and a non-ASCII character.
"""

import configparser
import hashlib
import os
import stat
import subprocess
import tempfile
from pathlib import Path

import harness

APP_ID = "de.norvalen.Thermexa"
# The program, the tables, the language list, each shipped language's module under both its
# names, and the recommendation documents.
PROGRAM_FILES = {
    "Thermexa", "DeltaL.tab", "DeltaK.tab", "DeltaPA.tab", "Language.ini",
    *(name for language in harness.shipped_languages() for name in language["modules"]),
    "empfehlung_l_de.html", "empfehlung_l_en.html",
}
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

_temporary_prefix = None


def installation_prefix():
    """The prefix under test; a temporary `cmake --install` once per run when none is given."""
    global _temporary_prefix
    given = os.environ.get("THERMEXA_INSTALLED_PREFIX")
    if given:
        return Path(given)
    if _temporary_prefix is None:
        build_dir = os.environ.get("THERMEXA_BUILD_DIR")
        if not build_dir:
            raise RuntimeError("THERMEXA_BUILD_DIR is not set; run the tests through ctest")
        scratch = tempfile.TemporaryDirectory(prefix="thermexa-install-")
        prefix = Path(scratch.name) / "Präfix mit Leerzeichen"
        subprocess.run([os.environ.get("THERMEXA_CMAKE", "cmake"), "--install", build_dir,
                        "--prefix", str(prefix)], check=True, capture_output=True, timeout=120)
        _temporary_prefix = (scratch, prefix)
    return _temporary_prefix[1]


def folder_state(folder):
    """Every entry below `folder` with its type, permissions, size, content hash and time."""
    state = {}
    for path in sorted(folder.rglob("*")):
        info = path.lstat()
        digest = hashlib.sha256(path.read_bytes()).hexdigest() if path.is_file() else None
        state[str(path.relative_to(folder))] = (stat.filemode(info.st_mode), info.st_size,
                                                digest, info.st_mtime_ns)
    return state


def desktop_entry(prefix):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(prefix / "share" / "applications" / f"{APP_ID}.desktop", encoding="utf-8")
    return entry["Desktop Entry"]


class Installation(harness.ThermexaTestCase):

    def setUp(self):
        super().setUp()
        self.prefix = installation_prefix()
        self.program_dir = self.prefix / "lib" / "thermexa"

    def test_program_and_its_files_in_one_folder_with_the_command_leading_there(self):
        found = {p.name for p in self.program_dir.iterdir()}
        self.assertEqual(found, PROGRAM_FILES, f"files in {self.program_dir}")
        self.assertTrue(os.access(self.program_dir / "Thermexa", os.X_OK),
                        "the program should be executable")
        command = self.prefix / "bin" / "thermexa"
        self.assertTrue(command.is_symlink(), f"{command} should be a link to the program")
        self.assertFalse(os.readlink(command).startswith("/"),
                         f"{command} should lead to the program by a relative path")
        self.assertEqual(command.resolve(), (self.program_dir / "Thermexa").resolve())

        # The data files are the staged ones byte for byte (the executable may be stripped).
        stage = harness.stage_dir()
        for name in sorted(PROGRAM_FILES - {"Thermexa"}):
            with self.subTest(file=name):
                self.assertEqual((self.program_dir / name).read_bytes(),
                                 (stage / name).read_bytes(),
                                 f"installed {name} differs from the staged one")

    def test_desktop_entry_names_the_command_and_an_icon_of_every_size(self):
        entry = desktop_entry(self.prefix)
        self.assertEqual(entry["Exec"], "thermexa")
        self.assertTrue((self.prefix / "bin" / entry["Exec"]).exists())
        for key in ("Name", "Comment"):
            with self.subTest(key=key):
                self.assertTrue(entry[key] and entry[f"{key}[de]"], f"{key} in English and German")
        icons = self.prefix / "share" / "icons" / "hicolor"
        expected = [f"{size}x{size}/apps/{entry['Icon']}.png" for size in ICON_SIZES]
        expected.append(f"scalable/apps/{entry['Icon']}.svg")
        missing = [name for name in expected if not (icons / name).is_file()]
        self.assertEqual(missing, [], "icons of the desktop entry")
        metainfo = (self.prefix / "share" / "metainfo" / f"{APP_ID}.metainfo.xml").read_text()
        self.assertIn(f'<launchable type="desktop-id">{APP_ID}.desktop</launchable>', metainfo)
        for document in ("share/man/man1/thermexa.1.gz", "share/doc/thermexa/copyright",
                         "share/doc/thermexa/changelog.gz"):
            with self.subTest(document=document):
                self.assertTrue((self.prefix / document).is_file(), f"{document} installed")

    def test_started_by_its_command_from_another_folder_shows_results_and_switches_language(self):
        before = folder_state(self.program_dir)
        session = self.session(accessibility=True, command="thermexa",
                               path_first=self.prefix / "bin")
        window = session.start_main_window()
        tree = session.accessibility_tree()
        german = set(harness.GERMAN_HEADERS)
        names = harness.label_names(tree)
        self.assertTrue(german <= names, f"German headers missing: {german - names}")
        self.assertEqual(harness.result_names(tree), harness.first_results(),
                         "results computed from the installed tables")

        window.activate()
        session.open_menu("alt+x", "s")
        # Down from the first item to English, in the order of the shipped languages.
        position = [language["identifier"] for language in harness.shipped_languages()].index(1033)
        session.key(*["Down"] * position, "Return")
        english = set(harness.ENGLISH_HEADERS)
        harness.wait_until(lambda: english <= harness.label_names(session.accessibility_tree()),
                           timeout=10, what="the English texts from the installed module")
        self.assertEqual(harness.result_names(session.accessibility_tree()),
                         harness.first_results(), "results after the switch to English")

        session.chord("alt", "F4")
        self.assertEqual(session.wait_exit(), 0, session.program_output())
        settings = session.settings_file().read_text()
        self.assertRegex(settings, r"(?m)^Language=1033$",
                         "English remembered in the user's settings")
        self.assertEqual(session.files_written(), ["XDG_CONFIG_HOME/Norvalen/Thermexa.conf"],
                         "the program should write nothing but its settings file")
        self.assertEqual(list(session.elsewhere.iterdir()), [],
                         "nothing should be written into the working folder")
        self.assertEqual(folder_state(self.program_dir), before,
                         "the installation folder should be unchanged after a run")


if __name__ == "__main__":
    harness.main()
