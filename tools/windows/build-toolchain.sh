#!/usr/bin/env bash
# Builds what the Windows program links, once, into a cache outside the tree:
#   Qt 6.8.2 (static; Core, Gui, Widgets, PrintSupport, Test, the Windows and offscreen
#   platforms) from Debian 13's source package qt6-base with Debian's patches, its host tools
#   (moc, rcc, uic, ...) built first from the same source for this machine; the MinGW-w64
#   headers and runtime of Debian 13; libjpeg from Debian's libjpeg-turbo; GoogleTest from
#   Debian's googletest (/usr/src/googletest). Everything for Windows is compiled with
#   Debian 12's MinGW-w64 (tools/windows/mingw-w64.cmake).
# Usage: tools/windows/build-toolchain.sh [--print-prefix]
# The result stands in $THERMEXA_CACHE_DIR/windows-toolchain-6.8.2 (THERMEXA_CACHE_DIR defaults
# to ~/.cache/thermexa) and is reused while its inputs are unchanged: the compiler file, the
# options below and the versions of the Debian packages it is built from.
# --print-prefix prints that folder and builds nothing. One build of a cache folder runs at a
# time: a second one says which process builds it and waits for that build to end (then
# reuses its result). The first build takes about half an hour on four cores (JOBS sets how
# many jobs run at once, all cores by default); an interrupted one goes on where it stopped.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
qt_version=6.8.2
# Debian 13's packages, by exact version, so that every machine builds the same toolchain and
# a cache is reused without asking the network. A new Debian revision of them (a security
# update) is taken by naming it here, which makes every cache rebuild.
newer_suite=trixie
qt_debian_version=6.8.2+dfsg-9+deb13u2
mingw_debian_version=12.0.0-5
cache_dir=${THERMEXA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/thermexa}
prefix=$cache_dir/windows-toolchain-$qt_version
work=$prefix-work
lock=$prefix.lock
if [ "${1:-}" = --print-prefix ]; then
    echo "$prefix"
    exit 0
fi
jobs=${JOBS:-$(nproc)}

say() { echo "windows-toolchain: $*"; }

# --- One build of this cache at a time. The lock is the open file itself (flock), so it goes
# with the last process of the build that holds it, however that ends; the file keeps the
# builder's process id for the next one to name.
mkdir -p "$cache_dir"
exec 9>>"$lock"
if ! flock -n 9; then
    holder=$(head -c 20 "$lock" | tr -cd '0-9')
    say "another toolchain build${holder:+ (process $holder)} is running on $prefix; waiting for it to end"
    flock 9
    say "the other toolchain build has ended; going on"
fi
echo "$$" >"$lock"

"$here/../install-deps.sh" "$here/packages.txt"

# The source version of an installed binary package: its version without a binary-only
# rebuild suffix (+bN).
source_version() { dpkg-query -W -f='${Version}' "$1" | sed -E 's/\+b[0-9]+$//'; }
jpeg_source_version=$(source_version libjpeg62-turbo-dev)
# What each part is built with. Qt's host tools: QtCore and the tools only, every library
# bundled, nothing the machine happens to have installed. Qt for Windows: the Debian tarball
# leaves out wintab (its licence), which only tablet input needs; every third-party library
# is Qt's bundled copy; -fstack-clash-protection is left out because Debian 12's MinGW-w64
# compiler crashes on it (its Windows unwind tables); the stack protector stays, and the
# program links its library (thermexa.cmake).
jpeg_options=(-DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF -DWITH_JAVA=OFF)
googletest_options=(-DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON)
qt_bundled=(-DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF)
qt_host_options=(-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_gui=OFF
    -DFEATURE_widgets=OFF -DFEATURE_printsupport=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF -DFEATURE_system_libb2=OFF
    -DFEATURE_libudev=OFF -DFEATURE_journald=OFF "${qt_bundled[@]}")
qt_options=(-DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON
    -DFEATURE_stack_clash_protection=OFF -DFEATURE_accessibility=ON "${qt_bundled[@]}")

# The inputs: the compiler file, the options above and the versions of the Debian packages.
inputs=$(
    cat "$here/mingw-w64.cmake"
    echo "libjpeg ${jpeg_options[*]}"
    echo "googletest ${googletest_options[*]}"
    echo "qt host ${qt_host_options[*]}"
    echo "qt ${qt_options[*]}"
    echo "qt6-base $qt_debian_version"
    echo "mingw-w64 $mingw_debian_version"
    echo "libjpeg-turbo $jpeg_source_version"
    echo "googletest $(dpkg-query -W -f='${Version}' googletest)"
    echo "compiler $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"
    echo "host compiler $(dpkg-query -W -f='${Version}' g++)"
)
key=$(printf '%s' "$inputs" | sha256sum | cut -d' ' -f1)
if [ -f "$prefix/.inputs" ] && [ "$(cat "$prefix/.inputs")" = "$key" ]; then
    say "reusing $prefix"
    exit 0
fi

started=$(date +%s)
say "building into $prefix (work folder $work); this takes a while"
rm -rf "$prefix"
if [ -f "$work/.inputs" ] && [ "$(cat "$work/.inputs")" != "$key" ]; then
    rm -rf "$work"
fi
mkdir -p "$work" "$prefix"
echo "$key" >"$work/.inputs"

# --- Debian's packages, through a private apt state: the deb-src twins of this machine's
# Debian sources (libjpeg-turbo of the installed version) and the same archives' Debian 13
# suites (Qt and the MinGW-w64 runtime). The machine's own apt state is not touched.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
{
    # deb822 files: each stanza of this release's Debian suites as "deb-src", and as
    # "deb deb-src" with the suites renamed to the newer release's.
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v codename="$codename" -v newer="$newer_suite" 'BEGIN { RS = ""; ORS = "\n\n" }
            $0 ~ ("(^|\n)Suites:[^\n]*[ \t]" codename "([ \t\n-]|$)") &&
            $0 ~ /(^|\n)Types:[^\n]*deb/ && $0 !~ /(^|\n)Enabled: *no/ {
                stanza = $0
                sub(/Types:[^\n]*/, "Types: deb-src", stanza); print stanza
                if (codename != newer) {
                    stanza = $0
                    sub(/Types:[^\n]*/, "Types: deb deb-src", stanza)
                    gsub("[ \t]" codename, " " newer, stanza); print stanza
                } }' "$file"
    done
} >"$apt_dir/sources.list.d/debian.sources"
# One-line files: each "deb" line of this release's suites, as "deb-src", and both kinds for
# the newer release.
find /etc/apt -maxdepth 2 \( -path /etc/apt/sources.list -o -path '/etc/apt/sources.list.d/*.list' \) \
    -type f -exec cat {} + |
    awk -v codename="$codename" -v newer="$newer_suite" '$1 == "deb" {
        for (i = 2; i <= NF; ++i) if ($i !~ /^\[/ && $i !~ /=/ && $i !~ /\]$/) break
        if ($(i + 1) !~ ("^" codename "(-|$)")) next
        $1 = "deb-src"; print
        if (codename != newer) {
            sub("^" codename, newer, $(i + 1)); print; $1 = "deb"; print } }' \
        >"$apt_dir/sources.list.d/debian.list"
if [ ! -s "$apt_dir/sources.list.d/debian.sources" ] && [ ! -s "$apt_dir/sources.list.d/debian.list" ]; then
    say "found no Debian $codename sources in /etc/apt to fetch source packages from" >&2
    exit 1
fi
apt_private=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
if [ "$(id -u)" -eq 0 ]; then
    apt_private+=(-o "APT::Sandbox::User=root")
fi
# Names the versions the archive carries when the wanted one is gone from it.
not_in_archive() { # kind package version
    local carried
    if [ "$1" = source ]; then
        carried=$(apt-cache "${apt_private[@]}" showsrc "$2" 2>/dev/null | sed -n 's/^Version: //p')
    else
        carried=$(apt-cache "${apt_private[@]}" madison "$2" 2>/dev/null | awk -F'|' '{ gsub(/ /, "", $2); print $2 }')
    fi
    say "Debian's archive has no $2 $3 (it carries: $(echo ${carried:-nothing})); name one of those in $0" >&2
    exit 1
}
fetch_source() { # package version
    local folder=$work/src/$1
    if [ ! -f "$folder/.extracted" ]; then
        rm -rf "$folder"
        mkdir -p "$folder"
        say "fetching Debian's source package $1 $2" >&2
        # dpkg-source applies Debian's patches as it unpacks.
        (cd "$folder" && apt-get "${apt_private[@]}" -qq source "$1=$2" >"$work/$1-source.log" 2>&1) ||
            not_in_archive source "$1" "$2"
        touch "$folder/.extracted"
    fi
    find "$folder" -mindepth 1 -maxdepth 1 -type d | head -n 1
}
say "reading the lists of Debian's packages"
apt-get "${apt_private[@]}" -qq update
qt_source=$(fetch_source qt6-base "$qt_debian_version")
jpeg_source=$(fetch_source libjpeg-turbo "$jpeg_source_version")

# --- The MinGW-w64 headers and runtime of Debian 13 (architecture-independent packages),
# unpacked into the toolchain: Debian 12's lack most of the UI Automation interfaces that
# Qt's accessibility for Windows implements. mingw-w64.cmake compiles and links with them in
# place of the system's.
runtime_debs=$work/mingw-w64-debs
mkdir -p "$runtime_debs"
for package in mingw-w64-common mingw-w64-x86-64-dev; do
    if ! ls "$runtime_debs/${package}_"*.deb >/dev/null 2>&1; then
        say "fetching Debian's $package $mingw_debian_version"
        (cd "$runtime_debs" && apt-get "${apt_private[@]}" -qq download "$package=$mingw_debian_version" >/dev/null 2>&1) ||
            not_in_archive binary "$package" "$mingw_debian_version"
    fi
    dpkg-deb -x "$runtime_debs/${package}_"*.deb "$prefix/mingw-w64"
done

# Runs a build, its full output in a log; prints a line at every tenth of the way.
build_step() { # name build-folder [ninja target]
    local name=$1 folder=$2 target=${3:-install}
    local log=$work/$name-build.log
    say "$name: building (log: $log)"
    NINJA_STATUS='[%f/%t] ' ninja -C "$folder" -j "$jobs" "$target" >"$log" 2>&1 </dev/null &
    local pid=$! shown=-1
    while kill -0 "$pid" 2>/dev/null; do
        sleep 1
        local progress
        progress=$( (grep -o '^\[[0-9]*/[0-9]*\]' "$log" || true) | tail -n 1 | tr -d '[]')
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
configure_step() { # name cmake arguments...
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

# --- The runtime against the compiler: a program using what Qt and the program use from it
# (C++ threads, exceptions, files, the UI Automation interfaces and their import library)
# compiles against its headers and links against its libraries and the compiler's own.
configure_step runtime-check -S "$here/runtime-check" -B "$work/build/runtime-check" "${common[@]}" \
    -DTHERMEXA_MINGW_VERSION="${mingw_debian_version%%.*}"
build_step runtime-check "$work/build/runtime-check" all

# --- libjpeg, for the JPEG decoder that calls the libjpeg interface itself
configure_step libjpeg -S "$jpeg_source" -B "$work/build/libjpeg" "${common[@]}" "${jpeg_options[@]}"
build_step libjpeg "$work/build/libjpeg"

# --- GoogleTest and GoogleMock
configure_step googletest -S /usr/src/googletest -B "$work/build/googletest" "${common[@]}" \
    "${googletest_options[@]}"
build_step googletest "$work/build/googletest"

# --- Qt's host tools, for this machine, from the same source
configure_step qt-host -S "$qt_source" -B "$work/build/qt-host" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix/host" "${qt_host_options[@]}"
build_step qt-host "$work/build/qt-host"

# --- Qt for Windows
configure_step qt -S "$qt_source" -B "$work/build/qt" "${common[@]}" -DQT_HOST_PATH="$prefix/host" \
    "${qt_options[@]}"
if ! grep -q 'Accessibility .* yes' "$work/build/qt/config.summary"; then
    say "qt: configured without accessibility; see $work/build/qt/config.summary" >&2
    exit 1
fi
build_step qt "$work/build/qt"

echo "$key" >"$prefix/.inputs"
rm -rf "$work"
say "done in $(( ($(date +%s) - started) / 60 )) min: $prefix"
