#!/bin/sh
# Runs a Windows program of the build under Debian's 64-bit Wine:
#   wine-run.sh PROGRAM.exe [ARGUMENTS...]
# The Wine prefix is $THERMEXA_WINEPREFIX, by default build/windows/wine-prefix of this
# checkout; it is made on first use (about ten seconds), by one caller at a time. Wine's
# messages are silenced unless WINEDEBUG says otherwise; the exit status is the program's.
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
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            $no_randomisation "$wine" wineboot --init >/dev/null 2>&1 || true
            WINEPREFIX="$WINEPREFIX" /usr/lib/wine/wineserver -w
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec $no_randomisation "$wine" "$@"
