#!/usr/bin/env bash
# ./dev test on a pristine Debian 13 root: tools/test-debian13.sh [JOBS]
#
# Takes a new copy of a minimal Debian 13 ("trixie") root from the harness in
# ../shared/tools/fresh (or $FRESH_TOOLS; the root is made and cached on first use), clones
# this repository's committed HEAD into it, lays ../shared beside the clone as CI does, and
# runs `CI=true ./dev test` there as a newcomer would on a fresh Debian 13 machine: the two
# commands install what they need from Debian 13's own packages. Nothing is installed on this
# machine itself. Needs root or sudo (chroot); takes minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/fresh-roots.sh
. tools/fresh-roots.sh
jobs=${1:-$(nproc)}
fresh_roots_ready test-debian13 trixie
shared=()
if [ -d ../shared ]; then shared=(--shared ../shared); fi
started=$SECONDS
status=0
$sudo "$fresh/fresh-run" --suite trixie "${shared[@]}" --timeout 5400 --tail 60 . -- \
    env CI=true JOBS="$jobs" ./dev test || status=$?
echo "test-debian13: $((SECONDS - started)) s on the pristine Debian 13 root, exit code $status"
exit "$status"
