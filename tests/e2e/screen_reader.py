"""Orca, Debian's screen reader, in a test session, and what it speaks.

Orca runs on the session's display and accessibility bus with a speech server of its own
(speech-dispatcher, on a socket in the session's runtime folder) and its preferences in a
folder of the session, so that nothing of the user's is read or written. What Orca speaks is
read from its debug log, which it writes into a pseudo-terminal: a file it opens on a terminal
is line-buffered, so every line arrives as it is written. Both processes are started through
the session's process keeper and ended with it, by process id.

Orca refuses to start while another Orca of the same user runs (and would end every other one
if started with --replace, which is never done here), so the runs of all test sessions on the
machine take turns through a lock file. The user's locale is never used: the session's language
is compiled into a folder of the session (LOCPATH), for the role names the accessibility library
translates ("Kombinationsfeld").
"""

import fcntl
import os
import pty
import re
import shutil
import subprocess
import threading
import time
import tty
from pathlib import Path

from private_session import wait_until

REQUIRED_TOOLS = ("orca", "speech-dispatcher", "localedef", "pgrep")
# One lock for every checkout on the machine: Orca's own check counts the user's processes.
LOCK_FILE = Path("/tmp/thermexa-screen-reader-tests.lock")
LOCK_TIMEOUT = 600
# "Starting ATSPI registry" (Orca 43, Debian 12), "Starting Atspi main event loop" (Orca 48,
# Debian 13): Orca listens from here on.
READY = re.compile(r"ORCA: Starting (ATSPI registry|Atspi main event loop)")
SPOKEN = "SPEECH OUTPUT: '"
# The end of a spoken text: the closing quote and the voice, a dictionary or a list of them.
SPOKEN_END = re.compile(r"'\s?(\{.*\}|\[.*\])\s*$")


def missing_tools():
    return [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]


class SpeechLog:
    """The lines Orca writes into the pseudo-terminal, and the texts it speaks among them."""

    def __init__(self, master_fd):
        self._fd = master_fd
        self._lock = threading.Lock()
        self.lines = []
        self.utterances = []
        self._open = None  # a spoken text that goes on over several lines
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._fd, 65536)
            except OSError:  # the terminal closed with Orca
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self._lock:
                for raw in complete:
                    self._add(raw.decode("utf-8", "replace").rstrip("\r"))

    def _add(self, line):
        self.lines.append(line)
        if self._open is None:
            start = line.find(SPOKEN)
            if start < 0:
                return
            self._open = line[start + len(SPOKEN):]
        else:
            self._open += " " + line.strip()
        end = SPOKEN_END.search(self._open)
        if end:
            self.utterances.append(" ".join(self._open[:end.start()].split()))
            self._open = None

    def count(self):
        with self._lock:
            return len(self.utterances)

    def since(self, mark):
        with self._lock:
            return list(self.utterances[mark:])

    def has_line(self, pattern):
        with self._lock:
            return any(pattern.search(line) for line in self.lines)


class ScreenReader:
    """Orca for one ThermexaSession started with accessibility=True."""

    def __init__(self, session):
        self.session = session
        self.env = dict(session.env)
        self.env["LOCPATH"] = str(self._compile_locale())
        self._turn = self._take_turn()
        self._master = self._terminal = None
        # Orca and its speech server end before the terminal closes and the turn passes on.
        session.testcase.addCleanup(self._end)
        socket = session.runtime / "speech-dispatcher.sock"
        session.keeper.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                              "--config-dir", str(self._speech_configuration()),
                              "--socket-path", str(socket)],
                             env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(socket.exists, timeout=10, what="speech-dispatcher's socket")
        self.env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
        # The terminal stays open here too: without it, reading its other end fails.
        self._master, self._terminal = pty.openpty()
        tty.setraw(self._terminal)
        self.log = SpeechLog(self._master)
        preferences = session.root / "orca-preferences"
        preferences.mkdir()
        self.orca = session.keeper.start(
            ["orca", "--user-prefs", str(preferences), "--debug-file",
             os.ttyname(self._terminal)],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        try:
            wait_until(lambda: self.log.has_line(READY) or self.orca.poll() is not None,
                       timeout=60, what="Orca to start")
        except TimeoutError:
            raise AssertionError("Orca did not start within 60 s; its last lines:\n"
                                 + "\n".join(self.log.lines[-20:])) from None
        if self.orca.poll() is not None:
            raise AssertionError(f"Orca ended with {self.orca.returncode}; its last lines:\n"
                                 + "\n".join(self.log.lines[-20:]))

    def _speech_configuration(self):
        """A speech server that needs no sound card: its one voice, the dummy module, speaks
        into ALSA's null device (what is spoken is read from Orca's log)."""
        folder = self.session.root / "speech-dispatcher"
        folder.mkdir()
        (folder / "speechd.conf").write_text('AudioOutputMethod "alsa"\n'
                                             'AudioALSADevice "null"\n'
                                             'AddModule "dummy" "sd_dummy" ""\n'
                                             'DefaultModule dummy\n')
        return folder

    def _compile_locale(self):
        lang = self.env["LC_ALL"]
        language, _, charset = lang.partition(".")
        folder = self.session.root / "locales"
        folder.mkdir()
        subprocess.run(["localedef", "--inputfile", language, "--charmap", charset or "UTF-8",
                        str(folder / lang)], env={"PATH": self.env["PATH"]},
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        if not (folder / lang / "LC_MESSAGES").exists():
            raise AssertionError(f"localedef could not compile {lang} (package locales)")
        return folder

    def _end(self):
        self.session.keeper.stop_all()
        for fd in (self._terminal, self._master):
            if fd is not None:
                os.close(fd)
        self._turn.close()

    def _take_turn(self):
        lock = open(LOCK_FILE, "a")
        deadline = time.monotonic() + LOCK_TIMEOUT
        while True:
            try:
                fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
                break
            except BlockingIOError:
                if time.monotonic() > deadline:
                    lock.close()
                    raise AssertionError(f"{LOCK_FILE} held for {LOCK_TIMEOUT} s by another "
                                         "screen-reader test") from None
                time.sleep(0.5)
        others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                capture_output=True, text=True).stdout.split()
        if others:
            lock.close()
            raise AssertionError(f"another Orca of this user runs (process {', '.join(others)}); "
                                 "Orca does not start beside it, and this test never ends it")
        return lock

    def mark(self):
        """A point in what has been spoken; `spoken_since` and `wait_for` count from it."""
        return self.log.count()

    def spoken_since(self, mark):
        return self.log.since(mark)

    def wait_for(self, pattern, mark, timeout=10, what=None):
        """Waits until the texts spoken since `mark`, joined by " | ", match `pattern`; returns
        the match. Fails with everything spoken since then."""
        pattern = re.compile(pattern)

        def heard():
            return pattern.search(" | ".join(self.log.since(mark)))

        try:
            return wait_until(heard, timeout, interval=0.1, what=what or pattern.pattern)
        except TimeoutError:
            raise AssertionError(f"Orca did not say {what or pattern.pattern!r} within "
                                 f"{timeout} s; it said: {self.log.since(mark)}") from None
