#!/usr/bin/env bash
# Starts Thermexa from its stage folder: tools/run.sh <stage dir>
#
# With a usable display the program simply runs there. Without one (no DISPLAY, or one that
# cannot be opened) the program runs in a private Xvfb with a window manager and session bus
# (tools/private_session.py); once its main window shows, a screenshot of it is saved as
# <stage dir>/../thermexa-screenshot.png, the program is closed and the script exits 0.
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

here=$(cd "$(dirname "$0")" && pwd)
if [ "${THERMEXA_IN_PRIVATE_SESSION:-}" != 1 ]; then
    if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
        exec "$program"
    fi
    # No display: this script again, inside a private Xvfb with a window manager and a session
    # bus of its own (tools/private_session.py ends them all afterwards).
    exec env THERMEXA_IN_PRIVATE_SESSION=1 /usr/bin/python3 "$here/private_session.py" \
        --size 1024x768 -- "$0" "$stage"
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

(cd "$scratch" && exec env -u THERMEXA_IN_PRIVATE_SESSION "$program") &
program_pid=$!
pids=("$program_pid")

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
