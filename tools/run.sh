#!/usr/bin/env bash
# Starts Thermexa from its stage folder: tools/run.sh <stage dir>
#
# With a usable display the program simply runs there. Without one (no DISPLAY, or one that
# cannot be opened) the program runs in a private Xvfb with a window manager; once its main
# window shows, a screenshot of it is saved as <stage dir>/../thermexa-screenshot.png, the
# program is closed and the script exits 0.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 <stage dir>" >&2
    exit 2
fi
stage=$(cd "$1" && pwd)
program="$stage/Thermexa"
if [ ! -x "$program" ]; then
    echo "$0: no program at $program (build it first)" >&2
    exit 1
fi

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec "$program"
fi

screenshot="$(dirname "$stage")/thermexa-screenshot.png"
scratch=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

wait_for() {  # wait_for <seconds> <command...>: retries the command until it succeeds
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        if [ $SECONDS -ge $deadline ]; then
            return 1
        fi
        sleep 0.1
    done
}

# Xvfb picks a free display number and writes it to the given file descriptor.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$scratch/display" 2>/dev/null &
pids+=($!)
wait_for 15 grep -q '[0-9]' "$scratch/display" || { echo "$0: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -dc '0-9' <"$scratch/display")"

HOME="$scratch" openbox >/dev/null 2>&1 &
pids+=($!)
wait_for 15 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' \
    || { echo "$0: the window manager did not start" >&2; exit 1; }

# A session bus of its own, so that nothing is started on the machine's behalf and left behind.
dbus-daemon --session --nofork --print-address=6 6>"$scratch/bus" 2>/dev/null &
pids+=($!)
wait_for 10 grep -q 'unix:' "$scratch/bus" || { echo "$0: dbus-daemon did not start" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus")
export DBUS_SESSION_BUS_ADDRESS

(cd "$scratch" && exec "$program") &
program_pid=$!
pids=("$program_pid" "${pids[@]}")

window=""
find_window() {
    window=$(xdotool search --onlyvisible --name '^ Thermexa$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
if ! wait_for 30 find_window; then
    echo "$0: the main window did not show; windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ',')" >&2
    exit 1
fi
find_window
sleep 1  # let it paint
import -frame -window "$window" "$screenshot"
echo "Screenshot of the main window: $screenshot"

# Close it as a user would, with Alt+F4. On a busy machine the window manager can miss a
# chord sent in one go, so the keys go down and up one by one, and the chord is repeated
# while the program still runs.
for _ in 1 2 3; do
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool keydown alt; sleep 0.1; xdotool key F4; sleep 0.1; xdotool keyup alt
    for _ in $(seq 50); do
        kill -0 "$program_pid" 2>/dev/null || break 2
        sleep 0.1
    done
done
if kill -0 "$program_pid" 2>/dev/null; then
    echo "$0: the program did not close" >&2
    exit 1
fi
wait "$program_pid"
