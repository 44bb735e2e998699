#!/usr/bin/env bash
# Builds what the Windows program links, once, into a cache outside the tree:
#   Qt 6.4.2 (static; Core, Gui, Widgets, PrintSupport, Test, the Windows and offscreen
#   platforms) from Debian's source package qt6-base, libjpeg from Debian's libjpeg-turbo,
#   GoogleTest from Debian's googletest (/usr/src/googletest), all with MinGW-w64.
# Usage: tools/windows/build-toolchain.sh [--print-prefix]
# The result stands in $THERMEXA_CACHE_DIR/windows-toolchain-6.4.2 (THERMEXA_CACHE_DIR defaults
# to ~/.cache/thermexa) and is reused while its inputs are unchanged: the compiler file beside
# it, the options below and the versions of the Debian packages it is built from.
# --print-prefix prints that folder and builds nothing. The first build takes about a quarter
# of an hour on two cores (JOBS sets how many jobs run at once, all cores by default); an
# interrupted one goes on where it stopped.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
qt_version=6.4.2
cache_dir=${THERMEXA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/thermexa}
prefix=$cache_dir/windows-toolchain-$qt_version
work=$cache_dir/windows-toolchain-work
if [ "${1:-}" = --print-prefix ]; then
    echo "$prefix"
    exit 0
fi
jobs=${JOBS:-$(nproc)}

say() { echo "windows-toolchain: $*"; }

"$here/../install-deps.sh" "$here/packages.txt"

# The source version of an installed binary package: its version without a binary-only
# rebuild suffix (+bN).
source_version() { dpkg-query -W -f='${Version}' "$1" | sed -E 's/\+b[0-9]+$//'; }
qt_source_version=$(source_version qt6-base-dev)
jpeg_source_version=$(source_version libjpeg62-turbo-dev)
# What each part is built with. Qt: the Debian tarball leaves out wintab (its licence), which
# only tablet input needs; OpenGL stays on because the Windows platform plugin of 6.4 does not
# build without it; every third-party library is Qt's bundled copy; the host tools (moc, rcc,
# uic) are Debian's.
jpeg_options=(-DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF -DWITH_JAVA=OFF)
googletest_options=(-DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON)
qt_options=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF)

# The inputs: the compiler file, the options above and the versions of the Debian packages.
inputs=$(
    cat "$here/mingw-w64.cmake"
    echo "libjpeg ${jpeg_options[*]}"
    echo "googletest ${googletest_options[*]}"
    echo "qt ${qt_options[*]}"
    echo "qt6-base $qt_source_version"
    echo "libjpeg-turbo $jpeg_source_version"
    echo "googletest $(dpkg-query -W -f='${Version}' googletest)"
    echo "compiler $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"
)
key=$(printf '%s' "$inputs" | sha256sum | cut -d' ' -f1)
if [ -f "$prefix/.inputs" ] && [ "$(cat "$prefix/.inputs")" = "$key" ]; then
    say "reusing $prefix"
    exit 0
fi
case "$qt_source_version" in
    "$qt_version"+*) ;;
    *) say "the Linux build uses Qt $qt_source_version, this script builds $qt_version" >&2; exit 1 ;;
esac

started=$(date +%s)
say "building into $prefix (work folder $work); this takes a while"
rm -rf "$prefix"
if [ -f "$work/.inputs" ] && [ "$(cat "$work/.inputs")" != "$key" ]; then
    rm -rf "$work"
fi
mkdir -p "$work"
echo "$key" >"$work/.inputs"

# --- Debian's source packages, through a private apt state that knows only their deb-src twins
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
{
    # deb822 files: each stanza of this release's Debian suites, as "deb-src".
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v codename="$codename" 'BEGIN { RS = ""; ORS = "\n\n" }
            $0 ~ ("(^|\n)Suites:[^\n]*[ \t]" codename "([ \t\n-]|$)") &&
            $0 ~ /(^|\n)Types:[^\n]*deb/ && $0 !~ /(^|\n)Enabled: *no/ {
                sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file"
    done
} >"$apt_dir/sources.list.d/deb-src.sources"
# One-line files: each "deb" line of this release's suites, as "deb-src".
find /etc/apt -maxdepth 2 \( -path /etc/apt/sources.list -o -path '/etc/apt/sources.list.d/*.list' \) \
    -type f -exec cat {} + |
    awk -v codename="$codename" '$1 == "deb" {
        for (i = 2; i <= NF; ++i) if ($i !~ /^\[/ && $i !~ /=/ && $i !~ /\]$/) break
        if ($(i + 1) ~ ("^" codename "(-|$)")) { $1 = "deb-src"; print } }' \
        >"$apt_dir/sources.list.d/deb-src.list"
if [ ! -s "$apt_dir/sources.list.d/deb-src.sources" ] && [ ! -s "$apt_dir/sources.list.d/deb-src.list" ]; then
    say "found no Debian $codename sources in /etc/apt to fetch source packages from" >&2
    exit 1
fi
apt_private=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
if [ "$(id -u)" -eq 0 ]; then
    apt_private+=(-o "APT::Sandbox::User=root")
fi
fetch_source() { # package version
    local folder=$work/src/$1
    if [ ! -f "$folder/.extracted" ]; then
        rm -rf "$folder"
        mkdir -p "$folder"
        say "fetching Debian's source package $1 $2" >&2
        (cd "$folder" && apt-get "${apt_private[@]}" -qq source "$1=$2" >/dev/null)
        touch "$folder/.extracted"
    fi
    find "$folder" -mindepth 1 -maxdepth 1 -type d | head -n 1
}
say "reading the lists of Debian's source packages"
apt-get "${apt_private[@]}" -qq update
qt_source=$(fetch_source qt6-base "$qt_source_version")
jpeg_source=$(fetch_source libjpeg-turbo "$jpeg_source_version")

# Runs a build, its full output in a log; prints a line at every tenth of the way.
build_step() { # name build-folder [ninja target]
    local name=$1 folder=$2 target=${3:-install}
    local log=$work/$name-build.log
    say "$name: building (log: $log)"
    NINJA_STATUS='[%f/%t] ' ninja -C "$folder" -j "$jobs" "$target" >"$log" 2>&1 </dev/null &
    local pid=$! shown=-1
    while kill -0 "$pid" 2>/dev/null; do
        sleep 20
        local progress
        progress=$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 | tr -d '[]')
        if [ -n "$progress" ]; then
            local tenth=$(( ${progress%/*} * 10 / ${progress#*/} ))
            if [ "$tenth" -ne "$shown" ]; then
                say "$name: $progress steps ($(( ($(date +%s) - started) / 60 )) min so far)"
                shown=$tenth
            fi
        fi
    done
    if ! wait "$pid"; then
        tail -n 40 "$log" >&2
        say "$name: the build failed; the whole log is $log" >&2
        exit 1
    fi
}
configure_step() { # name log cmake arguments...
    local name=$1; shift
    local log=$work/$name-configure.log
    say "$name: configuring"
    # pkg-config would answer with the build machine's libraries.
    if ! PKG_CONFIG_LIBDIR=/nonexistent PKG_CONFIG_PATH= cmake -G Ninja "$@" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        say "$name: configuring failed; the whole log is $log" >&2
        exit 1
    fi
}
common=(-DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix")

# --- libjpeg, for the JPEG decoder that calls the libjpeg interface itself
configure_step libjpeg -S "$jpeg_source" -B "$work/build/libjpeg" "${common[@]}" "${jpeg_options[@]}"
build_step libjpeg "$work/build/libjpeg"

# --- GoogleTest and GoogleMock
configure_step googletest -S /usr/src/googletest -B "$work/build/googletest" "${common[@]}" \
    "${googletest_options[@]}"
build_step googletest "$work/build/googletest"

# --- Qt
configure_step qt -S "$qt_source" -B "$work/build/qt" "${common[@]}" "${qt_options[@]}"
build_step qt "$work/build/qt"

echo "$key" >"$prefix/.inputs"
rm -rf "$work"
say "done in $(( ($(date +%s) - started) / 60 )) min: $prefix"
