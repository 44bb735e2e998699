#!/usr/bin/env bash
# Installs whatever Debian packages from the given lists are missing; without arguments from
# tools/debian-packages.txt and packaging/font-packages.txt (building, running, testing).
# A list holds package names, blank lines and '#' comments.
# Runs as root (or through sudo when available); does nothing when all are present.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -eq 0 ]; then
    set -- "$here/debian-packages.txt" "$here/../packaging/font-packages.txt"
fi
mapfile -t wanted < <(cat "$@" | grep -v -E '^\s*(#|$)' | tr -s ' \t' '\n' | grep -v '^$')
missing=()
for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# ./dev has just refreshed the package lists when it installed make.
if [ "${THERMEXA_APT_LISTS_FRESH:-}" != 1 ]; then
    $sudo apt-get update -qq
fi
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
