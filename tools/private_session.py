#!/usr/bin/python3
"""A private X display for running Thermexa without touching the user's desktop.

One Xvfb on a free display number (it reports the number itself), optionally openbox as the
window manager (close box, Alt+F4), and a session D-Bus of its own, so that nothing is started
on the machine's behalf and left behind. Every process started here, and whatever those
processes started, is ended when the session ends, also after a failure.

Used by the end-to-end tests (tests/e2e/harness.py), the start-up benchmark
(bench/startup/measure_startup.py) and, as a command, by tools/run.sh:

  private_session.py [--no-window-manager] [--size WIDTHxHEIGHT] -- COMMAND [ARGS...]

runs COMMAND with DISPLAY and DBUS_SESSION_BUS_ADDRESS set to the private ones and exits with
its exit status.
"""

import argparse
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REQUIRED_TOOLS = ("Xvfb", "openbox", "xprop", "dbus-daemon")


# ---------------------------------------------------------------------------------------------
# Processes


def _children_by_parent():
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as stat:
                text = stat.read().decode("latin-1")
        except OSError:
            continue
        # The command name may hold blanks and brackets; the fields after its last ')' are fixed.
        parent = int(text[text.rindex(")") + 2:].split()[1])
        children.setdefault(parent, []).append(int(entry))
    return children


def process_tree(pid):
    """The pid and all its descendants, parents first."""
    children = _children_by_parent()
    found, queue = [], [pid]
    while queue:
        current = queue.pop(0)
        found.append(current)
        queue.extend(children.get(current, []))
    return found


def _kill(pids, sig):
    for pid in pids:
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            pass


class ProcessKeeper:
    """Remembers every process started through it and ends them, children included."""

    def __init__(self):
        self._processes = []

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, **kwargs)
        self._processes.append(process)
        return process

    def stop_all(self):
        # Collect every tree before ending anything: an orphan is re-parented and lost.
        trees = [process_tree(p.pid) for p in reversed(self._processes) if p.poll() is None]
        pids = [pid for tree in trees for pid in tree]
        _kill(pids, signal.SIGTERM)
        deadline = time.monotonic() + 3
        for process in self._processes:
            try:
                process.wait(timeout=max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                pass
        _kill([pid for pid in pids if Path(f"/proc/{pid}").exists()], signal.SIGKILL)
        for process in self._processes:
            try:
                process.wait(timeout=2)
            except subprocess.TimeoutExpired:
                pass
            for stream in (process.stdout, process.stderr, process.stdin):
                if stream:
                    stream.close()
        self._processes.clear()


def run(args, env, timeout=10, check=True):
    result = subprocess.run(args, env=env, capture_output=True, text=True, timeout=timeout)
    if check and result.returncode != 0:
        raise RuntimeError(f"{' '.join(map(str, args))} failed ({result.returncode}): "
                           f"{result.stderr}")
    return result


def wait_until(condition, timeout, interval=0.05, what="condition"):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


# ---------------------------------------------------------------------------------------------
# Display, window manager, session bus


class Display:
    """An Xvfb server on a free display number, by default with openbox managing its windows.

    `scratch` is a folder the caller owns; the window manager keeps its files below it.
    """

    def __init__(self, keeper, scratch, width=1280, height=1024, window_manager=True):
        read_end, write_end = os.pipe()
        try:
            self.xvfb = keeper.start(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                start_new_session=True)
            os.close(write_end)
            write_end = -1
            # Xvfb writes the number and the line end separately; read both before closing the
            # pipe, or Xvfb dies of a broken pipe.
            number = b""
            deadline = time.monotonic() + 15
            while not number.endswith(b"\n"):
                remaining = deadline - time.monotonic()
                ready, _, _ = select.select([read_end], [], [], max(0, remaining))
                if not ready:
                    raise TimeoutError("Xvfb did not report its display number")
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise RuntimeError("Xvfb ended before reporting its display number")
                number += chunk
        finally:
            os.close(read_end)
            if write_end >= 0:
                os.close(write_end)
        self.name = f":{int(number.strip())}"
        self.wm = None
        if window_manager:
            self._start_window_manager(keeper, Path(scratch))

    def _start_window_manager(self, keeper, scratch):
        # The window manager gets folders of its own so that nothing it writes lands in the
        # program's HOME or configuration folder.
        wm_home = scratch / "wm-home"
        wm_home.mkdir()
        wm_env = dict(os.environ, DISPLAY=self.name, HOME=str(wm_home),
                      XDG_CONFIG_HOME=str(wm_home / "config"),
                      XDG_CACHE_HOME=str(wm_home / "cache"), LANG="C.UTF-8", LC_ALL="C.UTF-8")
        wm_env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.wm = keeper.start(["openbox", "--config-file", "/etc/xdg/openbox/rc.xml"], env=wm_env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
        env = dict(os.environ, DISPLAY=self.name)
        wait_until(lambda: "window id" in run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env,
                                              check=False).stdout,
                   timeout=15, what="the window manager to start")


class SessionBus:
    """A private session D-Bus; its address is `address`."""

    def __init__(self, keeper, env):
        self.daemon = keeper.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                   env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        ready, _, _ = select.select([self.daemon.stdout], [], [], 10)
        if not ready:
            raise TimeoutError("dbus-daemon did not report its address")
        self.address = self.daemon.stdout.readline().decode().strip()
        if not self.address:
            raise RuntimeError("dbus-daemon reported no address")


# ---------------------------------------------------------------------------------------------
# As a command


def main():
    parser = argparse.ArgumentParser(
        description="Run a command on a private X display with its own session bus.")
    parser.add_argument("--no-window-manager", action="store_true")
    parser.add_argument("--size", default="1024x768", help="screen size, WIDTHxHEIGHT")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command given")
    width, height = (int(n) for n in args.size.split("x"))
    tools = [t for t in REQUIRED_TOOLS if not (args.no_window_manager and t == "openbox")]
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        sys.exit(f"{sys.argv[0]}: missing {', '.join(missing)} (tools/debian-packages.txt)")

    keeper = ProcessKeeper()
    scratch = Path(tempfile.mkdtemp(prefix="thermexa-session-"))
    # SIGTERM (e.g. a timeout) ends the session as an interrupt does.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    try:
        display = Display(keeper, scratch, width, height,
                          window_manager=not args.no_window_manager)
        env = dict(os.environ, DISPLAY=display.name)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env["DBUS_SESSION_BUS_ADDRESS"] = SessionBus(keeper, env).address
        return subprocess.run(command, env=env).returncode
    finally:
        keeper.stop_all()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
