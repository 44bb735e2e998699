#!/usr/bin/env bash
# The package install test, on pristine Debian 12 and Debian 13 roots: tools/package-test.sh
#
# Takes new copies of minimal Debian roots from the harness in ../shared/tools/fresh (or
# $FRESH_TOOLS; each root is made and cached on first use), clones this repository's committed
# HEAD into them and runs tools/package-install-test.sh there:
#   1. on Debian 12: build the package with apt's help, install it, start it, remove it;
#   2. on Debian 13: install that same package, start it, remove it.
# The package is built on Debian 12, the oldest release it supports: one built on Debian 13
# asks for libraries of Debian 13's versions and does not install on Debian 12, while Debian
# 13 provides what the Debian 12 package asks for (libqt6core6 through libqt6core6t64).
# Nothing is installed on this machine itself. Needs root or sudo (chroot); takes minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/fresh-roots.sh
. tools/fresh-roots.sh
fresh_roots_ready package-test bookworm trixie
# The Debian 12 root is kept after its run (in a folder of this test's own) so that the
# package and the staged files it was built from can be taken to the Debian 13 root.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/thermexa-package-test.XXXXXX")
cleanup() { $sudo rm -rf --one-file-system "$scratch"; }
trap cleanup EXIT

started=$SECONDS
status=0
$sudo env FRESH_TMP="$scratch" "$fresh/fresh-run" --keep --timeout 5400 --tail 60 . -- \
    bash tools/package-install-test.sh --throwaway-machine || status=$?
echo "package-test: Debian 12: $((SECONDS - started)) s, exit code $status"
[ "$status" -eq 0 ] || exit "$status"

carried=$scratch/carried
mkdir "$carried"
built=$(echo "$scratch"/fresh-run.*/root/home/user/project/build/release)
cp "$built"/thermexa_*_amd64.deb "$carried"/
# The staged files, and beside them the build's list of shipped languages that the
# end-to-end harness reads from there.
cp -a "$built/stage" "$carried/stage"
mkdir -p "$carried/generated"
cp -a "$built/generated/languages" "$carried/generated/languages"
$sudo rm -rf --one-file-system "$scratch"/fresh-run.*

started=$SECONDS
$sudo "$fresh/fresh-run" --suite trixie --shared "$carried" --timeout 3600 --tail 60 . -- \
    bash tools/package-install-test.sh --throwaway-machine --built /home/user/shared || status=$?
echo "package-test: Debian 13, the package built on Debian 12: $((SECONDS - started)) s, exit code $status"
exit "$status"
