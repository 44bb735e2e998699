"""The Windows program under Wine, driven from outside as the Linux end-to-end tests drive theirs.

A WineSession is a harness.ThermexaSession (private Xvfb with openbox, HOME and locale pinned)
whose program is Thermexa.exe under Debian's 64-bit Wine, in a Wine prefix of its own: a copy
of one prefix made at the first session of a test run (making one takes about ten seconds).
The session's Wine server and every Windows process in it end with the session.

Paths: `windows_path()` turns a path below the prefix's drive C, or any other Linux path (drive
Z:), into the Windows path the program sees.
"""

import atexit
import getpass
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "e2e"))
sys.path.insert(0, str(HERE.parents[1] / "tools" / "windows"))
import harness  # noqa: E402  (found through the path above)
import wine_prefix  # noqa: E402  (tools/windows/wine_prefix.py)
from harness import wait_until  # noqa: E402

WINE_LOADER = "/usr/lib/wine/wine64"


def _without_randomisation():
    """The command that starts Wine without address-space randomisation (see
    tools/windows/wine-run.sh: with it, a start now and then fails before the program runs);
    none where the system refuses to turn it off (some containers)."""
    setarch = ["setarch", os.uname().machine, "--addr-no-randomize"]
    works = subprocess.run([*setarch, "true"], capture_output=True).returncode == 0
    return setarch if works else []


WINE = [*_without_randomisation(), WINE_LOADER]
WINESERVER = "/usr/lib/wine/wineserver"
KEY = r"HKCU\Software\Norvalen\Thermexa"
INSTALL_FOLDER = r"C:\Program Files\Norvalen\Thermexa"
# Windows puts a per-machine installation's shortcut into the Start menu of all users; Wine's
# installer into the installing user's.
START_MENU_SHORTCUTS = (r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Thermexa.lnk",
                        r"C:\users\{user}\AppData\Roaming\Microsoft\Windows\Start Menu"
                        r"\Programs\Thermexa.lnk")
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"

LOCALES = ("de_DE.UTF-8", "de_AT.UTF-8", "en_US.UTF-8", "en_GB.UTF-8")

_template_prefixes = {}
_locale_folder = None


def build_paths():
    """The staged folder, the MSI and the zip of the Windows build (set by ctest)."""
    stage = Path(os.environ["THERMEXA_WINDOWS_STAGE"])
    if not (stage / "Thermexa.exe").is_file():
        raise RuntimeError(f"no Thermexa.exe in {stage}: build the Windows program first")
    return stage, Path(os.environ["THERMEXA_WINDOWS_MSI"]), Path(os.environ["THERMEXA_WINDOWS_ZIP"])


def set_scale(prefix, factor):
    """Sets the screen scale of a prefix as Windows' display setting does (its dots per inch);
    before the program starts."""
    wine_prefix.set_scale(prefix, factor)


def wine_environment(prefix):
    return {
        "LOCPATH": str(locale_folder()),
        "WINEPREFIX": str(prefix),
        "WINEARCH": "win64",
        "WINEDEBUG": "-all",
        # No Mono or Gecko installers, no desktop menu entries made from shortcuts.
        "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe=",
    }


def locale_folder():
    """The locales the tests start Wine under, compiled once per test run into a folder of its
    own (glibc finds them through LOCPATH): Wine takes both the Windows locale and the coding
    of file names on its command line from them, and the machine may have none installed."""
    global _locale_folder
    if _locale_folder is None:
        folder = Path(tempfile.mkdtemp(prefix="thermexa-locales-"))
        for name in LOCALES:
            language, charset = name.split(".")
            subprocess.run(["localedef", "-i", language, "-c", "-f", charset, str(folder / name)],
                           check=True, capture_output=True, timeout=120)
        _locale_folder = folder
        atexit.register(shutil.rmtree, folder, True)
    return _locale_folder


def template_prefix(printer=True):
    """A freshly made Wine prefix, made once per test run and copied for each session.

    It has the fonts a Windows machine has (Tahoma, Tahoma Bold, Courier New; see
    tools/windows/wine_prefix.py), registered where Windows lists them, and a printer
    (tests/windows/add_test_printer.cpp), as a workplace has one, unless `printer` is false: a
    fresh prefix has none."""
    if printer not in _template_prefixes:
        folder = Path(tempfile.mkdtemp(prefix="thermexa-wine-template-"))
        prefix = folder / "prefix"
        env = dict(os.environ, **wine_environment(prefix))
        env.pop("DISPLAY", None)
        subprocess.run([*WINE, "wineboot", "--init"], env=env, capture_output=True, timeout=180)
        subprocess.run([WINESERVER, "-w"], env=env, timeout=180)
        if not (prefix / "system.reg").is_file():
            raise RuntimeError(f"wineboot made no prefix in {prefix}")
        wine_prefix.install_fonts(prefix)
        if printer:
            subprocess.run([*WINE, os.environ["THERMEXA_ADD_TEST_PRINTER"]], env=env, check=True,
                           capture_output=True, timeout=120)
            subprocess.run([WINESERVER, "-w"], env=env, timeout=180)
        _template_prefixes[printer] = prefix
        atexit.register(shutil.rmtree, folder, True)
    return _template_prefixes[printer]


class WineSession(harness.ThermexaSession):
    """A session whose program is a Windows program under Wine.

    The staged folder is copied to `C:\\Thermexa Prüfung\\` in the session's prefix unless
    `copy_stage` is false; `start()` runs `self.executable`, a Windows path. The prefix has a
    printer unless `printer` is false.
    """

    def __init__(self, testcase, lang="de_DE.UTF-8", copy_stage=True, printer=True):
        super().__init__(testcase, lang=lang, command=WINE_LOADER)
        self.prefix = self.root / "wine"
        shutil.copytree(template_prefix(printer), self.prefix, symlinks=True)
        self.env.update(wine_environment(self.prefix))
        # Ends the session's Wine server (and every Windows process) before the session's own
        # processes and folders go.
        testcase.addCleanup(self._end_wine)
        self.stage, self.msi, self.zip = build_paths()
        self.drive_c = self.prefix / "drive_c"
        self.executable = None
        if copy_stage:
            folder = self.drive_c / harness.PROGRAM_FOLDER_NAME
            shutil.copytree(self.stage, folder)
            self.executable = self.windows_path(folder / "Thermexa.exe")

    def _end_wine(self):
        subprocess.run([WINESERVER, "-k"], env=self.env, capture_output=True, timeout=30)

    def windows_path(self, path):
        path = Path(path)
        try:
            relative = path.relative_to(self.drive_c)
            return "C:\\" + str(relative).replace("/", "\\")
        except ValueError:
            return "Z:" + str(path).replace("/", "\\")

    def linux_path(self, windows):
        if not windows[:3].upper() == "C:\\":
            raise ValueError(f"not on drive C: {windows}")
        return self.drive_c / windows[3:].replace("\\", "/")

    def wine(self, *args, timeout=120, check=True):
        """Runs a Windows program of the prefix (msiexec, reg) to its end, and the Wine server
        until it is idle again."""
        result = subprocess.run([*WINE, *args], env=self.env, capture_output=True, text=True,
                                timeout=timeout, cwd=self.elsewhere)
        subprocess.run([WINESERVER, "-w"], env=self.env, timeout=timeout)
        if check and result.returncode != 0:
            raise AssertionError(f"wine {' '.join(args)} failed ({result.returncode}):\n"
                                 f"{result.stdout}\n{result.stderr}")
        return result

    # -- the program ---------------------------------------------------------------------------

    def start(self, arguments=()):
        if self.executable is None:
            raise RuntimeError("no program to start: set the session's executable")
        with open(self.output, "wb") as output:
            self.program = self.keeper.start([*WINE, self.executable, *arguments], env=self.env,
                                             cwd=self.elsewhere, stdout=output,
                                             stderr=subprocess.STDOUT)
        return self.program

    def main_window(self, timeout=60):
        # The first start in a prefix takes Wine a while.
        return super().main_window(timeout)

    def copy_results(self, window):
        """The results as Ctrl+C puts them on the clipboard: (name, value, unit) per line."""
        window.activate()
        self.chord("ctrl", "c")
        lines = []

        def pasted():
            result = self.x(["xclip", "-o", "-selection", "clipboard"], check=False)
            lines[:] = result.stdout.replace("\r\n", "\n").split("\n")
            return result.returncode == 0 and len(lines) >= 9

        wait_until(pasted, timeout=10, what="the results on the clipboard")
        return [tuple(line.split("\t")) for line in lines if line]

    # -- the registry --------------------------------------------------------------------------

    def start_menu_shortcuts(self):
        """The program's Start-menu shortcuts that exist."""
        user = os.environ.get("USER") or getpass.getuser()
        paths = (self.linux_path(shortcut.format(user=user)) for shortcut in START_MENU_SHORTCUTS)
        return [path for path in paths if path.is_file()]

    def uninstall_entries(self, name="Thermexa"):
        """Every entry of the list of installed programs shown as `name`, in registry order:
        [(its key's last part, {value: data})]. Two entries of one name are two entries."""
        result = self.wine("reg", "query", UNINSTALL_KEY, "/s", check=False)
        entries, key, values = [], None, {}
        for line in result.stdout.splitlines():
            match = re.match(r"^\s+(\S+)\s+REG_\w+\s*(.*?)\s*$", line)
            if line.startswith("HKEY_"):
                key, values = line.rsplit("\\", 1)[-1].strip(), {}
            elif match:
                values[match.group(1)] = match.group(2)
                if match.group(1) == "DisplayName" and match.group(2) == name:
                    entries.append((key, values))
        return entries

    def installed_programs(self):
        """The entries of the list of installed programs: {name: {value: data}}."""
        result = self.wine("reg", "query", UNINSTALL_KEY, "/s", check=False)
        entries, values = {}, {}
        for line in result.stdout.splitlines():
            match = re.match(r"^\s+(\S+)\s+REG_\w+\s*(.*?)\s*$", line)
            if line.startswith("HKEY_"):
                values = {}
            elif match:
                values[match.group(1)] = match.group(2)
                if match.group(1) == "DisplayName":
                    entries[match.group(2)] = values
        return entries

    def product_icon(self, product_name="Thermexa"):
        """The icon file the installer registered for a product (its ProductIcon), or None."""
        result = self.wine("reg", "query", r"HKLM\Software\Classes\Installer\Products", "/s",
                           check=False)
        icon = None
        for line in result.stdout.splitlines():
            match = re.match(r"^\s+(ProductIcon|ProductName)\s+REG_SZ\s+(.*?)\s*$", line)
            if line.startswith("HKEY_"):
                icon = None
            elif match and match.group(1) == "ProductIcon":
                icon = match.group(2)
            elif match and match.group(2) == product_name and icon:
                return icon
        return None

    def registry_value(self, key=KEY, name="Language"):
        """(type, data) of a registry value as `reg query` shows it, or None."""
        result = self.wine("reg", "query", key, "/v", name, check=False)
        match = re.search(rf"^\s*{re.escape(name)}\s+(REG_\w+)\s+(.*?)\s*$", result.stdout, re.M)
        return (match.group(1), match.group(2)) if match else None

    def set_registry_value(self, type_name, data, key=KEY, name="Language"):
        self.wine("reg", "add", key, "/v", name, "/t", type_name, "/d", data, "/f")

    # -- packages ------------------------------------------------------------------------------

    def install_msi(self, msi=None, check=True):
        """Installs an MSI (the build's own by default) silently; the msiexec result."""
        return self.wine("msiexec", "/i", self.windows_path(msi or self.msi), "/qn", timeout=300,
                         check=check)

    def repair_msi(self, msi=None):
        """Repairs the installed product from its MSI, as the list of installed programs does:
        every file that is missing or older is put back. (Wine's msiexec has no working /f,
        so the repair is asked for as Windows Installer carries it out, by its properties.)"""
        self.wine("msiexec", "/i", self.windows_path(msi or self.msi), "REINSTALL=ALL",
                  "REINSTALLMODE=omus", "/qn", timeout=300)

    def remove_msi(self, msi=None):
        self.wine("msiexec", "/x", self.windows_path(msi or self.msi), "/qn", timeout=300)

    def unpack_zip(self, windows_folder):
        """Unpacks the portable zip into a folder of drive C; the program's Windows path."""
        folder = self.linux_path(windows_folder)
        folder.mkdir(parents=True)
        with zipfile.ZipFile(self.zip) as archive:
            archive.extractall(folder)
        return windows_folder + "\\Thermexa\\Thermexa.exe"


class WineTestCase(harness.ThermexaTestCase):
    """Base class of the Windows tests: Wine and xclip besides the Linux tests' tools."""

    def setUp(self):
        super().setUp()
        for tool in (WINE_LOADER, WINESERVER, shutil.which("xclip") or "xclip"):
            if not Path(tool).is_file():
                self.fail(f"{tool} is missing (tools/windows/packages.txt)")

    def session(self, **kwargs):
        return WineSession(self, **kwargs)


def staged_listing(stage):
    return sorted(path.name for path in Path(stage).iterdir() if path.is_file())


def wait_for(condition, what, timeout=10):
    return wait_until(condition, timeout, interval=0.1, what=what)


def main():
    harness.main()
