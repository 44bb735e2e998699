"""Runs the built program in a private X server and drives it from outside.

Every test gets a fresh copy of the staged program folder (its path holds a blank and a
non-ASCII character), temporary HOME / XDG folders, a pinned locale, its own Xvfb with a
window manager (openbox, for the close box and Alt+F4) and its own session D-Bus
(tools/private_session.py). Every process started here, and whatever those processes started,
is ended when the test ends, also when it fails.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from io import BytesIO
from pathlib import Path

import pyatspi
from PIL import Image

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools"))
import private_session  # noqa: E402  (found through the path above)
from private_session import Display, ProcessKeeper, run, wait_until  # noqa: E402

ATSPI_DUMP = HERE / "atspi_dump.py"
SYSTEM_PYTHON = "/usr/bin/python3"

MAIN_WINDOW_TITLE = " Thermexa"
CLIENT_WIDTH = 742
CLIENT_HEIGHT = 449
PROGRAM_FOLDER_NAME = "Thermexa Prüfung"
TABLE_FILES = ("DeltaL.tab", "DeltaK.tab", "DeltaPA.tab")

# The headers of the five lists: the built-in German texts and those of the English module.
GERMAN_HEADERS = ("Düsenlänge", "Spitzenwinkel", "Angusspunkt", "Verteilerhöhe",
                  "Temperaturdifferenz")
ENGLISH_HEADERS = ("Nozzle length", "Tip angle", "Gate diameter", "Manifold height",
                   "Temperature difference")

# What the lists choose at start from the staged sample tables (data/*.tab, written by
# tools/generators/gen_tables.py), as the lists show them, and the four results that gives with
# German regional settings, in the order of the accessibility tree.
FIRST_CHOICES = {"L": "40", "PA": "55", "ØD": "0.8", "H": "36", "T": "100"}
FIRST_RESULTS = {"K": "0,022 mm", "ΔL": "0,399 mm", "L": "40,000 mm", "L + ΔL": "40,399 mm"}
# What a result field shows where the tables do not give its value (never a number).
NO_VALUE = "– – – mm"

REQUIRED_TOOLS = ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import", "dbus-daemon")
ATSPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def stage_dir():
    folder = os.environ.get("THERMEXA_STAGE_DIR")
    if not folder:
        raise RuntimeError("THERMEXA_STAGE_DIR is not set; run the tests through ctest")
    path = Path(folder)
    if not (path / "Thermexa").is_file():
        raise RuntimeError(f"no built program in {path}: build the Thermexa target first")
    return path


def shipped_languages():
    """The shipped languages in menu order, the built-in one first, as the build lists them
    from resources/languages/shipped_languages.cmake: each with its abbreviation, identifier,
    toolkit translation, menu name and the file names its module is staged under."""
    listing = stage_dir().parent / "generated" / "languages" / "shipped_languages.json"
    with open(listing, encoding="utf-8") as file:
        return json.load(file)["languages"]


_DESCRIPTION_TEXT = re.compile(r"'((?:[^']|'')*)'|#(\d+)")


def described_text(value):
    """A text as a window description writes it: quoted parts ('' for a quote) and #13-style
    characters, side by side."""
    parts = []
    for quoted, code in _DESCRIPTION_TEXT.findall(value):
        parts.append(chr(int(code)) if code else quoted.replace("''", "'"))
    return "".join(parts)


def module_captions(abbreviation, window="TFRMMAIN"):
    """The captions that the staged module of a language gives the components of a window,
    by component name, read from the module's description of that window."""
    lines = (stage_dir() / f"Thermexa.{abbreviation}").read_text(encoding="utf-8").splitlines()
    start = lines.index(f"@DESCRIPTION {window}") + 1
    captions, components = {}, []
    for line in lines[start:]:
        if line.startswith("@"):
            break
        text = line.strip()
        if text.startswith(("object ", "inherited ")):
            components.append(text.split()[1].rstrip(":"))
        elif text == "end":
            components.pop()
        elif text.startswith("Caption = ") and components:
            captions[components[-1]] = described_text(text[len("Caption = "):])
    return captions


# The components that head the five lists, in the window's order.
LIST_HEADER_COMPONENTS = ("lblDuesenlaenge", "Label1", "Label2", "Label4", "Label3")


def missing_tools():
    return [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]


# ---------------------------------------------------------------------------------------------
# Processes, display, window manager, session bus: tools/private_session.py


class SessionBus(private_session.SessionBus):
    """A private session D-Bus; optionally with the accessibility bus launched on it."""

    def launch_accessibility(self, keeper, env):
        self.atspi = keeper.start([ATSPI_BUS_LAUNCHER, "--launch-immediately"], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: "true" in run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            env, check=False).stdout, timeout=10, what="the accessibility bus")


# ---------------------------------------------------------------------------------------------
# The program under test


class Window:
    def __init__(self, session, wid):
        self.session = session
        self.id = wid

    def geometry(self):
        """Absolute position and size of the window's own area (without the frame)."""
        info = self.session.x(["xwininfo", "-id", self.id]).stdout
        fields = dict(re.findall(r"^\s*([A-Za-z -]+):\s+(-?\d+)\s*$", info, re.M))
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]))

    def frame_extents(self):
        """left, right, top, bottom widths of the window manager's frame."""
        text = self.session.x(["xprop", "-id", self.id, "_NET_FRAME_EXTENTS"]).stdout
        numbers = [int(n) for n in re.findall(r"\d+", text.split("=", 1)[-1])]
        if len(numbers) != 4:
            raise AssertionError(f"window {self.id} has no frame extents: {text!r}")
        return numbers

    def frame_geometry(self):
        """Absolute position and size of the window with the window manager's frame."""
        x, y, width, height = self.geometry()
        left, right, top, bottom = self.frame_extents()
        return x - left, y - top, width + left + right, height + top + bottom

    def is_viewable(self):
        result = self.session.x(["xwininfo", "-id", self.id], check=False)
        return result.returncode == 0 and "IsViewable" in result.stdout

    def name(self):
        return self.session.x(["xdotool", "getwindowname", self.id]).stdout.rstrip("\n")

    def screenshot(self):
        data = subprocess.run(["import", "-window", self.id, "png:-"], env=self.session.env,
                              capture_output=True, timeout=20, check=True).stdout
        return Image.open(BytesIO(data)).convert("RGB")

    def activate(self):
        self.session.x(["xdotool", "windowactivate", "--sync", self.id])
        wait_until(lambda: self.session.x(["xdotool", "getactivewindow"],
                                          check=False).stdout.strip() == self.id,
                   timeout=5, what=f"window {self.id} to become active")


class MainWindow(Window):
    def client_offset(self):
        """Top-left corner of the 742 x 449 client area inside the window: below the menu bar."""
        _, _, width, height = self.geometry()
        if width != CLIENT_WIDTH:
            raise AssertionError(f"main window is {width} pixels wide, expected {CLIENT_WIDTH}")
        menu_bar = height - CLIENT_HEIGHT
        if not 10 <= menu_bar <= 40:
            raise AssertionError(f"main window is {height} pixels high: "
                                 f"menu bar of {menu_bar} pixels?")
        return 0, menu_bar

    def client_screenshot(self):
        """A screenshot cropped to the client area, so that layout coordinates index it directly."""
        image = self.screenshot()
        left, top = self.client_offset()
        return image.crop((left, top, left + CLIENT_WIDTH, top + CLIENT_HEIGHT))

    def settle(self, timeout=10):
        """Waits until the window is painted: two screenshots in a row alike, not all one colour."""
        shots = [self.screenshot()]

        def settled():
            time.sleep(0.1)
            shots.append(self.screenshot())
            previous, latest = shots[-2:]
            return latest.tobytes() == previous.tobytes() and len(latest.getcolors(1) or []) == 0

        wait_until(settled, timeout, interval=0, what=f"window {self.id} to be painted")
        return shots[-1]

    def wait_for_look(self, predicate, what, timeout=5):
        """Takes client screenshots until `predicate` holds for one; returns that one."""
        shots = []

        def look():
            shots.append(self.client_screenshot())
            return predicate(shots[-1])

        wait_until(look, timeout, interval=0.1, what=what)
        return shots[-1]

    def close_box_position(self):
        """Centre of the window manager's close button: the rightmost button of the title bar."""
        x, y, width, _ = self.geometry()
        _, right, top, _ = self.frame_extents()
        return x + width + right - 12, y - top + top // 2


class ThermexaSession:
    """One run environment: a copied program folder, private folders, display and bus.

    `lang` pins LANG and LC_ALL. `accessibility` launches the accessibility bus and turns
    the program's bridge on. `remove` names files to delete from the copied folder.
    `command` runs an installed program instead of a copy of the staged one: that command,
    looked up on PATH with `path_first` (a folder) put in front.
    """

    def __init__(self, testcase, lang="de_DE.UTF-8", accessibility=False, remove=(),
                 command=None, path_first=None):
        self.testcase = testcase
        self.keeper = ProcessKeeper()
        self.root = Path(tempfile.mkdtemp(prefix="thermexa-e2e-"))
        testcase.addCleanup(self._remove_root)
        testcase.addCleanup(self.keeper.stop_all)
        self.command = command
        if command is None:
            self.program_dir = self.root / PROGRAM_FOLDER_NAME
            shutil.copytree(stage_dir(), self.program_dir)
            for name in remove:
                (self.program_dir / name).unlink()
        else:
            self.program_dir = None
            if remove:
                raise ValueError("files can be removed from a copied program folder only")
        self.home = self.root / "home"
        self.config = self.root / "config"
        self.cache = self.root / "cache"
        self.runtime = self.root / "runtime"
        self.elsewhere = self.root / "elsewhere"
        for folder in (self.home, self.config, self.cache, self.runtime, self.elsewhere):
            folder.mkdir()
        self.runtime.chmod(0o700)

        self.display = Display(self.keeper, self.root)
        path = os.environ.get("PATH", "/usr/bin:/bin")
        if path_first is not None:
            path = f"{path_first}{os.pathsep}{path}"
        self.env = {
            "PATH": path,
            "DISPLAY": self.display.name,
            "HOME": str(self.home),
            "XDG_CONFIG_HOME": str(self.config),
            "XDG_CACHE_HOME": str(self.cache),
            "XDG_DATA_HOME": str(self.home / ".local" / "share"),
            "XDG_RUNTIME_DIR": str(self.runtime),
            "LANG": lang,
            "LC_ALL": lang,
            "LANGUAGE": lang.split(".")[0],
            # No print server answers, so the program finds no printer whatever the machine
            # has (the print dialog still saves PDF files).
            "CUPS_SERVER": str(self.root / "no-print-server.sock"),
        }
        # A sanitizer build is configured from the caller's environment, nothing else is taken.
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                self.env[name] = os.environ[name]
        self.bus = SessionBus(self.keeper, self.env)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.address
        self.accessibility = accessibility
        if accessibility:
            self.bus.launch_accessibility(self.keeper, self.env)
        self.program = None
        self.output = self.root / "program-output.txt"

    def _remove_root(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def x(self, args, check=True, timeout=10):
        return run(args, self.env, timeout=timeout, check=check)

    # -- the program ---------------------------------------------------------------------------

    def start(self, arguments=()):
        """Starts the program; `arguments` go onto its command line (which it must not read)."""
        env = dict(self.env)
        if self.accessibility:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        with open(self.output, "wb") as output:
            if self.command is None:
                args, program = [str(self.program_dir / "Thermexa"), *arguments], None
            else:
                # Looked up on the session's PATH and named by the bare command, as a shell does.
                args = [self.command, *arguments]
                program = shutil.which(self.command, path=env["PATH"])
                if program is None:
                    raise AssertionError(f"no {self.command!r} on PATH {env['PATH']}")
            self.program = self.keeper.start(args, executable=program, env=env,
                                             cwd=self.elsewhere, stdout=output,
                                             stderr=subprocess.STDOUT)
        return self.program

    def program_output(self):
        return self.output.read_text(errors="replace")

    def visible_window_names(self):
        ids = self.x(["xdotool", "search", "--onlyvisible", "--name", "."],
                     check=False).stdout.split()
        return [Window(self, wid).name() for wid in ids]

    def find_window(self, title, timeout=20, exclude=()):
        """Waits for a mapped window whose title is exactly `title`."""
        pattern = "^" + re.escape(title) + "$"

        def search():
            if self.program is not None and self.program.poll() is not None:
                raise AssertionError(f"the program ended with {self.program.returncode} while "
                                     f"waiting for window {title!r}; "
                                     f"output:\n{self.program_output()}")
            found = self.x(["xdotool", "search", "--onlyvisible", "--name", pattern],
                           check=False).stdout.split()
            found = [wid for wid in found if wid not in exclude]
            return found[0] if found else None

        try:
            return wait_until(search, timeout, interval=0.05, what=f"window {title!r}")
        except TimeoutError:
            raise AssertionError(f"no window {title!r} within {timeout} s; visible windows: "
                                 f"{self.visible_window_names()}; program output:\n"
                                 f"{self.program_output()}") from None

    def main_window(self, timeout=20):
        window = MainWindow(self, self.find_window(MAIN_WINDOW_TITLE, timeout))
        window.client_offset()  # fails early on a wrong size
        window.settle()
        return window

    def start_main_window(self):
        self.start()
        return self.main_window()

    def program_windows(self):
        """Ids of the program's mapped windows: the main window, boxes and open menus."""
        return self.x(["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid)],
                      check=False).stdout.split()

    def open_menu(self, *keys):
        """Presses each key and waits until it has opened one more menu (a popup window)."""
        for key in keys:
            before = len(self.program_windows())
            if "+" in key:
                self.chord(*key.split("+"))
            else:
                self.key(key)
            wait_until(lambda: len(self.program_windows()) > before, timeout=5,
                       what=f"a menu to open on {key}")
        time.sleep(0.1)

    def chord(self, modifier, key):
        """Holds the modifier while pressing the key, with short pauses in between.

        A chord sent in one go (xdotool key alt+F4) is now and then missed by the window
        manager's key binding on a busy machine; held apart it arrives every time.
        """
        self.x(["xdotool", "keydown", modifier])
        time.sleep(0.05)
        self.x(["xdotool", "key", key])
        time.sleep(0.05)
        self.x(["xdotool", "keyup", modifier])

    def key(self, *keys, delay_ms=120):
        self.x(["xdotool", "key", "--delay", str(delay_ms), *keys])

    def copied_lines(self, at_least):
        """Ctrl+C, then the clipboard's text read back with xclip, split into lines, once it
        holds at least `at_least` of them (the text ends with a line feed, so the last is
        empty)."""
        self.chord("ctrl", "c")
        lines = []

        def pasted():
            result = self.x(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                            check=False)
            lines[:] = result.stdout.split("\n")
            return result.returncode == 0 and len(lines) >= at_least

        wait_until(pasted, timeout=5, what="the results on the clipboard")
        return lines

    def click(self, x, y):
        self.x(["xdotool", "mousemove", "--sync", str(x), str(y)])
        time.sleep(0.1)
        self.x(["xdotool", "click", "1"])

    def wait_exit(self, timeout=15):
        try:
            return self.program.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program did not end within {timeout} s; visible windows: "
                                 f"{self.visible_window_names()}") from None

    # -- accessibility -------------------------------------------------------------------------

    def accessibility_tree(self, timeout=15):
        """The program's accessibility tree as nested dictionaries (see atspi_dump.py).

        Compare a node's "role" with pyatspi's role numbers (pyatspi.ROLE_LABEL), never its
        "role_name": at-spi2-core renames roles between releases.
        """
        if not self.accessibility:
            raise RuntimeError("session started without the accessibility bus")
        result = self.x([SYSTEM_PYTHON, str(ATSPI_DUMP), str(self.program.pid)],
                        timeout=timeout + 10)
        return json.loads(result.stdout)

    # -- files ---------------------------------------------------------------------------------

    def files_written(self):
        """Every file below the temporary HOME and configuration folder, as relative names."""
        found = []
        for label, folder in (("HOME", self.home), ("XDG_CONFIG_HOME", self.config)):
            for path in sorted(folder.rglob("*")):
                if not path.is_dir():
                    found.append(f"{label}/{path.relative_to(folder)}")
        return found

    def settings_file(self):
        return self.config / "Norvalen" / "Thermexa.conf"


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def label_names(tree):
    """The texts of every label in an accessibility tree."""
    return {n["name"] for n in walk(tree) if n["role"] == pyatspi.ROLE_LABEL}


def open_alerts(tree):
    """(title, [label texts]) of every message box the program shows."""
    alerts = []
    for node in walk(tree):
        if (node["role"] in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
                and "visible" in node["states"]):
            labels = [n["name"] for n in walk(node)
                      if n["role"] == pyatspi.ROLE_LABEL and n["name"]]
            alerts.append((node["name"], labels))
    return alerts


# What a screen reader hears of a result field where the tables do not give its value, in the
# built-in German the end-to-end tests of damaged tables run in.
SPOKEN_NO_VALUE = "kein Wert"
# A result field's name: its line's symbols, then the value with its unit ("ΔL + L: 40,399 mm"),
# or the words that there is no value ("ΔL: kein Wert").
RESULT_NAME = re.compile(r"^(?:K = |ΔL: |\+ L: |ΔL \+ L: )(\d\S* mm|" + SPOKEN_NO_VALUE + ")$")


def result_names(tree):
    """The values of the result fields in tree order: numbers with a unit, or NO_VALUE where a
    field shows the mark of a value the tables do not give."""
    values = [match.group(1) for n in walk(tree)
              if n["role"] == pyatspi.ROLE_LABEL and (match := RESULT_NAME.match(n["name"]))]
    return [NO_VALUE if value == SPOKEN_NO_VALUE else value for value in values]


def first_results(decimal_separator=","):
    """The texts of FIRST_RESULTS in tree order, with the given regional decimal separator."""
    return [text.replace(",", decimal_separator) for text in FIRST_RESULTS.values()]


class ThermexaTestCase(unittest.TestCase):
    """Base class: checks that the tools are present and gives a session factory."""

    def setUp(self):
        missing = missing_tools()
        if missing:
            self.fail(f"tools missing for the end-to-end tests: {', '.join(missing)} "
                      "(tools/install-deps.sh installs them)")

    def session(self, **kwargs):
        return ThermexaSession(self, **kwargs)


def main():
    unittest.main(verbosity=2, buffer=False, argv=[sys.argv[0], *sys.argv[1:]])
