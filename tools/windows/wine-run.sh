#!/bin/sh
# Runs a Windows program of the build under Debian's 64-bit Wine:
#   wine-run.sh PROGRAM.exe [ARGUMENTS...]
# The Wine prefix is $THERMEXA_WINEPREFIX, by default build/windows/wine-prefix of this
# checkout; it is made on first use (about ten seconds), by one caller at a time, with the fonts
# a Windows machine has and, when THERMEXA_WINE_SCALE is set (1.5 for 150 %), that screen scale
# (tools/windows/wine_prefix.py). Wine's messages are silenced unless WINEDEBUG says
# otherwise; the exit status is the program's.
# Wine runs without address-space randomisation: with it, about one start in a thousand finds
# the fixed address Windows keeps for the data it shares with every process already taken
# ("failed to map the shared user data") and ends with status 1 before the program runs.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
: "${THERMEXA_WINEPREFIX:=$here/../../build/windows/wine-prefix}"
export WINEPREFIX="$THERMEXA_WINEPREFIX"
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer prompts: the program needs neither.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
wine=/usr/lib/wine/wine64
# Where the system refuses to turn randomisation off (some containers' system-call filters),
# Wine starts as it is.
no_randomisation="setarch $(uname -m) --addr-no-randomize"
$no_randomisation true 2>/dev/null || no_randomisation=""
# The prefix is set up again whenever the setup itself changed.
made=$WINEPREFIX/.thermexa-prefix
setup="$(sha256sum "$here/wine_prefix.py" | cut -d' ' -f1) ${THERMEXA_WINE_SCALE:-}"
if [ "$(cat "$made" 2>/dev/null)" != "$setup" ]; then
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        if [ "$(cat "$made" 2>/dev/null)" != "$setup" ]; then
            if [ ! -f "$WINEPREFIX/system.reg" ]; then
                $no_randomisation "$wine" wineboot --init >/dev/null 2>&1 || true
                WINEPREFIX="$WINEPREFIX" /usr/lib/wine/wineserver -w
            fi
            /usr/bin/python3 "$here/wine_prefix.py" "$WINEPREFIX" \
                ${THERMEXA_WINE_SCALE:+--scale "$THERMEXA_WINE_SCALE"}
            echo "$setup" >"$made"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec $no_randomisation "$wine" "$@"
