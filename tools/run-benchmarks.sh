#!/usr/bin/env bash
# Runs every benchmark of a build: tools/run-benchmarks.sh <build dir>
#
# First the Google Benchmark programs the bench/*/CMakeLists.txt files define (found under
# <build dir>/bench; window benchmarks run on Qt's offscreen platform), then the start-up
# comparison of Thermexa with a plain Qt window (bench/startup/measure_startup.py, its own Xvfb).
# Environment: STARTUP_RUNS (default 15) starts per program for the start-up comparison.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 <build dir>" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=$(cd "$1" && pwd)
status=0

# The benchmark programs: every add_executable of bench/*/CMakeLists.txt but the start-up
# folder, whose reference window is no benchmark program of its own.
mapfile -t names < <(
    for list in "$source_dir"/bench/*/CMakeLists.txt; do
        [ "$(basename "$(dirname "$list")")" = startup ] && continue
        sed -n 's/^[[:space:]]*add_executable([[:space:]]*\([A-Za-z0-9_.+-]*\).*/\1/p' "$list"
    done)

settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
mkdir -m 700 "$settings/run"
for name in "${names[@]}"; do
    program=$(find "$build/bench" -type f -name "$name" -perm -u+x 2>/dev/null | head -n 1)
    if [ -z "$program" ]; then
        echo "== $name: not built (build the target $name first)" >&2
        status=1
        continue
    fi
    echo "== $name"
    if ! (cd "$(dirname "$program")" && env QT_QPA_PLATFORM=offscreen HOME="$settings" \
            XDG_CONFIG_HOME="$settings/config" XDG_RUNTIME_DIR="$settings/run" LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$program"); then
        echo "== $name failed" >&2
        status=1
    fi
done

echo "== start-up: Thermexa against a plain Qt window with the same controls"
reference="$build/bench/startup/thermexa_startup_reference"
if [ ! -x "$reference" ] || [ ! -x "$build/stage/Thermexa" ]; then
    echo "== start-up: build the targets Thermexa, thermexa_language_modules and thermexa_startup_reference first" >&2
    exit 1
fi
/usr/bin/python3 "$source_dir/bench/startup/measure_startup.py" --thermexa "$build/stage/Thermexa" \
    --reference "$reference" --runs "${STARTUP_RUNS:-15}" || status=1
exit $status
