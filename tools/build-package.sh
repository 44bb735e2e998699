#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks it: tools/build-package.sh <build dir>
#
# Writes <build dir>/thermexa_<version>_amd64.deb with CPack (dependencies from dpkg-shlibdeps
# plus packaging/font-packages.txt), checks that those font packages are among its
# dependencies, runs lintian on it (any error fails; warnings and notes are shown) and prints
# its size.
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: $0 <build dir>" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)

rm -f "$build"/thermexa_*.deb
(cd "$build" && cpack -G DEB --config CPackConfig.cmake)
debs=("$build"/thermexa_*_amd64.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "$0: expected one thermexa_*_amd64.deb in $build, found: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
missing=()
for font in $(grep -v -E '^\s*(#|$)' "$here/../packaging/font-packages.txt"); do
    grep -q -E "(^|, )$font(,|$| )" <<<"$depends" || missing+=("$font")
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "$0: the package does not depend on the font packages: ${missing[*]}" >&2
    exit 1
fi

echo "lintian $(basename "$deb"):"
lintian --fail-on error --display-info "$deb"
echo "Package: $deb ($(stat -c %s "$deb") bytes, installed size $(dpkg-deb --field "$deb" Installed-Size) KiB)"
