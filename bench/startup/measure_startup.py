#!/usr/bin/python3
"""Start-up time and peak memory of Thermexa against a plain Qt window with the same controls.

The reference (bench/startup/reference_window.cpp) is the floor: plain Qt widgets with palettes
and no style sheets, reading no file and registering no font, so the ratios say how far
Thermexa's start-up is from what no program with these controls can beat on the same Qt.

Both programs are started in turn, N times each, under one private Xvfb (no window manager, so
nothing but the programs themselves is timed). For each start the script watches the X server:

  mapped  the program's top-level window (matched by its title) is mapped;
  shown   the window's whole area has been painted (the DAMAGE extension's bounding box of what
          was drawn covers the window). Thermexa computes its results before its window is
          first shown, so they are part of this time.

Times run from just before the process is started. Peak memory is VmHWM from
/proc/<pid>/status, read just before the window is closed (WM_DELETE_WINDOW). Prints medians
and the ratios Thermexa / reference against the targets (time <= 1.15x, memory <= 1.1x).

usage: measure_startup.py --thermexa <stage>/Thermexa --reference <thermexa_startup_reference>
                          [--runs N] [--warmup W]
"""

import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from Xlib import X, Xatom, display, protocol
from Xlib.ext import damage

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import private_session  # noqa: E402  (found through the path above)

TIME_TARGET = 1.15
MEMORY_TARGET = 1.1


class Program:
    def __init__(self, label, path, title):
        self.label = label
        self.path = Path(path).resolve()
        self.title = title
        self.mapped = []
        self.shown = []
        self.peak_kib = []


class Server:
    """A private Xvfb and session bus (tools/private_session.py), with an X connection watching
    new top-level windows."""

    def __init__(self, scratch):
        self.keeper = private_session.ProcessKeeper()
        try:
            self._start(scratch)
        except BaseException:
            self.close()
            raise

    def _start(self, scratch):
        self.name = private_session.Display(self.keeper, scratch, window_manager=False).name
        self.bus_address = private_session.SessionBus(self.keeper, dict(os.environ)).address

        self.x = display.Display(self.name)
        self.x.set_error_handler(lambda *args: None)  # windows may vanish while being watched
        if not self.x.has_extension("DAMAGE"):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.x.damage_query_version()
        self.root = self.x.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.x.sync()
        self.delete_window = self.x.intern_atom("WM_DELETE_WINDOW")
        self.protocols = self.x.intern_atom("WM_PROTOCOLS")
        self.scratch = scratch

    def environment(self):
        home = self.scratch / "home"
        return dict(os.environ, DISPLAY=self.name, DBUS_SESSION_BUS_ADDRESS=self.bus_address,
                    HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                    XDG_CACHE_HOME=str(self.scratch / "cache"),
                    XDG_RUNTIME_DIR=str(self.scratch / "run"),
                    LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8")

    def events(self, until):
        while time.monotonic() < until:
            if not self.x.pending_events():
                select.select([self.x.fileno()], [], [], max(0.0, until - time.monotonic()))
            while self.x.pending_events():
                yield self.x.next_event()

    def start_once(self, program):
        """Starts the program, waits until its window is shown; returns (mapped, shown, window)."""
        started = time.monotonic()
        process = subprocess.Popen([str(program.path)], cwd=self.scratch, env=self.environment(),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        watched, window, mapped = {}, None, None
        try:
            for event in self.events(until=started + 30):
                if event.type == X.CreateNotify:
                    # Watch every new top-level window from its creation, before anything is drawn.
                    watched[event.window.id] = event.window
                    event.window.damage_create(damage.DamageReportBoundingBox)
                elif event.type == X.MapNotify and event.window.id in watched and window is None:
                    name = event.window.get_full_property(Xatom.WM_NAME, X.AnyPropertyType)
                    title = name.value.decode("utf-8", "replace") if name else ""
                    if title == program.title:
                        mapped = time.monotonic() - started
                        window = event.window
                elif (event.type == self.x.extension_event.DamageNotify and window is not None
                      and event.drawable.id == window.id):
                    area, size = event.area, event.drawable_geometry
                    if area.width >= size.width and area.height >= size.height:
                        return mapped, time.monotonic() - started, process, window
            raise RuntimeError(f"{program.label}: window {program.title!r} not shown within 30 s")
        except BaseException:
            process.kill()
            process.wait()
            raise

    def close_window(self, process, window):
        message = protocol.event.ClientMessage(
            window=window, client_type=self.protocols,
            data=(32, [self.delete_window, X.CurrentTime, 0, 0, 0]))
        window.send_event(message)
        self.x.flush()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            raise RuntimeError("the program did not close on WM_DELETE_WINDOW")

    def close(self):
        # The bus may have started services of its own (the accessibility bus): they end too.
        self.keeper.stop_all()


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM in /proc status")


def measure(server, program, record):
    mapped, shown, process, window = server.start_once(program)
    time.sleep(0.3)  # let it settle, as a user would see it
    peak = peak_memory_kib(process.pid)
    server.close_window(process, window)
    if record:
        program.mapped.append(mapped)
        program.shown.append(shown)
        program.peak_kib.append(peak)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--thermexa", required=True)
    parser.add_argument("--reference", required=True)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--warmup", type=int, default=2)
    args = parser.parse_args()

    thermexa = Program("Thermexa", args.thermexa, " Thermexa")
    reference = Program("reference", args.reference, " Thermexa start-up reference")
    scratch = Path(tempfile.mkdtemp(prefix="thermexa-startup-"))
    server = None
    try:
        (scratch / "run").mkdir(mode=0o700)
        server = Server(scratch)
        for round_number in range(args.warmup + args.runs):
            for program in (thermexa, reference):  # alternate, so drifts hit both alike
                measure(server, program, record=round_number >= args.warmup)
    finally:
        if server:
            server.close()
        shutil.rmtree(scratch, ignore_errors=True)

    print(f"Start-up, {args.runs} runs each after {args.warmup} warm-up runs (medians):")
    print(f"{'program':<12}{'mapped ms':>12}{'shown ms':>12}{'peak MiB':>12}")
    for program in (thermexa, reference):
        print(f"{program.label:<12}{statistics.median(program.mapped) * 1000:>12.1f}"
              f"{statistics.median(program.shown) * 1000:>12.1f}"
              f"{statistics.median(program.peak_kib) / 1024:>12.1f}")
    time_ratio = statistics.median(thermexa.shown) / statistics.median(reference.shown)
    memory_ratio = statistics.median(thermexa.peak_kib) / statistics.median(reference.peak_kib)
    print(f"time until shown: {time_ratio:.2f}x the reference (target <= {TIME_TARGET}x): "
          f"{'met' if time_ratio <= TIME_TARGET else 'NOT met'}")
    print(f"peak memory:      {memory_ratio:.2f}x the reference (target <= {MEMORY_TARGET}x): "
          f"{'met' if memory_ratio <= MEMORY_TARGET else 'NOT met'}")


if __name__ == "__main__":
    main()
