#!/usr/bin/env bash
# Runs the libFuzzer harnesses of a fuzz build (cmake --preset fuzz), one after the other with
# one job each:
#
#   tools/run-fuzzers.sh <fuzz build folder> <seconds per harness> [harness ...]
#
# Each harness first runs every input of its seed corpus (tests/fuzz/corpus/<name>/, the
# regression cases among them) once, then fuzzes for the given seconds, starting from the
# seeds and what earlier runs in this build folder found (<build>/fuzz-corpus/<name>/). A
# crash, leak, sanitizer report, time-out (10 s for one input) or memory blow-up (one
# allocation over 2 GiB, or 4 GiB in all) is kept in <build>/fuzz-findings/<name>/ and fails
# the run. The last lines sum up executions and executions per second of each harness.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?fuzz build folder}
seconds=${2:?seconds per harness}
shift 2
seeds="$here/tests/fuzz/corpus"
if [ $# -gt 0 ]; then
    names=("$@")
else
    mapfile -t names < <(cd "$build/fuzz" && ls -- *_fuzz | sed 's/_fuzz$//')
fi
[ ${#names[@]} -gt 0 ] || { echo "no harnesses in $build/fuzz" >&2; exit 1; }

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/tests/fuzz/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen
# Nothing of the user's: settings, fonts cache and temporary files stay in the build folder.
scratch="$build/fuzz-home"
mkdir -p "$scratch"
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
export XDG_RUNTIME_DIR="$scratch/runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The harnesses that read files write each input to a temporary folder: keep it in memory.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

failed=()
summary=()
for name in "${names[@]}"; do
    harness="$build/fuzz/${name}_fuzz"
    [ -x "$harness" ] || { echo "$harness: not built" >&2; exit 1; }
    [ -d "$seeds/$name" ] || { echo "$seeds/$name: no seed corpus" >&2; exit 1; }
    work="$build/fuzz-corpus/$name"
    findings="$build/fuzz-findings/$name"
    mkdir -p "$work" "$findings"
    # The whole-process limit stays well above what an hour's run holds under the address
    # sanitizer (1 to 1.5 GiB: quarantine and recorded allocation stacks); libFuzzer hands memory
    # back to the system every second once half the limit is used, which slows a run to a third.
    options=(-timeout=10 -malloc_limit_mb=2048 -rss_limit_mb=4096 -print_final_stats=1
             "-artifact_prefix=$findings/")
    [ -f "$here/tests/fuzz/$name.dict" ] && options+=("-dict=$here/tests/fuzz/$name.dict")
    log="$build/fuzz-$name.log"

    echo "== $name: seed corpus"
    if ! "$harness" "${options[@]}" -runs=0 "$seeds/$name" >"$log" 2>&1; then
        tail -n 40 "$log"
        failed+=("$name (seed corpus)")
        continue
    fi
    echo "== $name: fuzzing for $seconds s"
    if ! "$harness" "${options[@]}" -max_total_time="$seconds" "$work" "$seeds/$name" \
        >"$log" 2>&1; then
        tail -n 40 "$log"
        failed+=("$name")
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    summary+=("$(printf '%-20s %12s executions %8s exec/s' "$name" "${runs:-?}" "${rate:-?}")")
done

printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found faults in: ${failed[*]} (inputs in $build/fuzz-findings/)" >&2
    exit 1
fi
