#!/usr/bin/env bash
# The package install test, on a pristine Debian 12 root: tools/package-test.sh
#
# Takes a new copy of a minimal Debian 12 root from the harness in ../shared/tools/fresh (or
# $FRESH_TOOLS; the root is made and cached on first use), clones this repository's committed
# HEAD into it and runs tools/package-install-test.sh there: build the package, install it
# with apt, start it, remove it. Nothing is installed on this machine itself. Needs root or
# sudo (chroot); takes minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
fresh=${FRESH_TOOLS:-../shared/tools/fresh}
if [ ! -x "$fresh/fresh-run" ]; then
    echo "$0: no pristine-root harness at $fresh (set FRESH_TOOLS)" >&2
    exit 1
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if [ ! -f "${FRESH_CACHE:-/var/tmp/fresh-cache}/bookworm-root.tar.zst" ]; then
    $sudo "$fresh/make-root"
fi
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "package-test: uncommitted changes are not part of this test (the root gets HEAD)"
fi
started=$SECONDS
status=0
$sudo "$fresh/fresh-run" --timeout 5400 --tail 60 . -- \
    bash tools/package-install-test.sh --throwaway-machine || status=$?
echo "package-test: $((SECONDS - started)) s on the pristine root, exit code $status"
exit "$status"
