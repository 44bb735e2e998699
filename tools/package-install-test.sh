#!/usr/bin/env bash
# Runs inside a throw-away Debian root (tools/package-test.sh starts it there):
#   1. builds the Debian package with ./dev package (tests and benchmarks not built), then
#      removes what only building needed; or, with --built DIR, takes the package built
#      elsewhere (DIR/thermexa_*_amd64.deb) and the staged files it was built from (DIR/stage,
#      with the build's generated/languages/ beside it, as in a build folder);
#   2. checks that neither the program's libraries nor its fonts or the toolkit's
#      translations are installed, so that installing must bring them from Debian through
#      the package's dependencies;
#   3. installs the package with apt-get and checks the installed program end to end
#      (tests/e2e/test_installation.py: started as `thermexa` from another folder, results
#      shown, English chosen, nothing written beside it);
#   4. removes the package and checks that none of its files is left.
# It installs and removes packages system-wide, hence the required argument.
set -euo pipefail
usage="usage: $0 --throwaway-machine [--built DIR]   (changes the machine's packages; see tools/package-test.sh)"
if [ "${1:-}" != --throwaway-machine ]; then
    echo "$usage" >&2
    exit 2
fi
built=""
if [ $# -eq 3 ] && [ "$2" = --built ]; then
    built=$3
elif [ $# -ne 1 ]; then
    echo "$usage" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
export DEBIAN_FRONTEND=noninteractive
step() { echo "=== package-install-test: $* ($SECONDS s)"; }
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
mapfile -t fonts < <(grep -v -E '^\s*(#|$)' packaging/font-packages.txt)

if [ -z "$built" ]; then
    step "building the package"
    CMAKE_OPTIONS="-DTHERMEXA_BUILD_TESTS=OFF -DTHERMEXA_BUILD_BENCH=OFF" ./dev package
    deb=$(ls "$PWD"/build/release/thermexa_*_amd64.deb)
    stage=$PWD/build/release/stage

    step "removing what only building needed"
    apt-get purge -y -qq build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools \
        qt6-image-formats-plugins libjpeg62-turbo-dev libfontconfig-dev libgtest-dev libgmock-dev \
        libbenchmark-dev \
        lintian file qt6-translations-l10n "${fonts[@]}" >/dev/null
    apt-get autoremove --purge -y -qq >/dev/null
else
    step "taking the package built elsewhere from $built"
    # apt reads a local package as its own unprivileged user: a copy it may read.
    carried=$(mktemp -d /tmp/thermexa-package.XXXXXX)
    chmod 755 "$carried"
    cp "$built"/thermexa_*_amd64.deb "$carried"/
    deb=$(ls "$carried"/thermexa_*_amd64.deb)
    chmod 644 "$deb"
    stage=$built/stage
    apt-get update -qq
fi
for pkg in libqt6widgets6 libqt6gui6 qt6-translations-l10n "${fonts[@]}"; do
    if installed "$pkg"; then
        echo "package-install-test: $pkg is still installed; the install would not show that it is brought in" >&2
        exit 1
    fi
done

step "installing $(basename "$deb") with apt-get"
apt-get install -y "$deb"
for pkg in thermexa libqt6widgets6 qt6-translations-l10n "${fonts[@]}"; do
    installed "$pkg" || { echo "package-install-test: $pkg was not installed" >&2; exit 1; }
done

step "starting the installed program"
# The end-to-end test's own tools: removing the fonts can take some of them along (the
# picture tools depend on a font package), so they come back now that the package's
# dependencies have been checked.
apt-get install -y -qq --no-install-recommends xvfb xauth xdotool x11-utils imagemagick openbox \
    at-spi2-core python3 python3-pyatspi python3-pil dbus-x11 dbus-daemon dbus-bin >/dev/null
THERMEXA_INSTALLED_PREFIX=/usr THERMEXA_STAGE_DIR="$stage" \
    PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 tests/e2e/test_installation.py

step "removing the package"
mapfile -t files < <(dpkg-query -L thermexa)
apt-get remove --purge -y thermexa
left=()
for path in "${files[@]}"; do
    [ "$path" != /. ] || continue
    [ -e "$path" ] || [ -L "$path" ] || continue
    # Folders such as /usr/bin or the icon theme's stay when other packages own them too.
    if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then
        continue
    fi
    left+=("$path")
done
if [ ${#left[@]} -ne 0 ] || [ -e /usr/lib/thermexa ]; then
    echo "package-install-test: left after removal: ${left[*]} $(ls -d /usr/lib/thermexa 2>/dev/null)" >&2
    exit 1
fi
step "done: package $(stat -c %s "$deb") bytes; ${#files[@]} paths installed and removed"
