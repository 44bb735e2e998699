#!/bin/sh
# Regenerates the program's pictures in resources/pictures/ from their sources
# (the pixel grids in render_pictures.py beside this script, and resources/pictures/logo.svg
# and assembly.svg).
# The rendered files are committed; the build does not run this.
#
# Needs: python3 with PIL (Debian python3-pil) and rsvg-convert (librsvg2-bin),
# plus the fonts-liberation2 fonts used for lettering.
# Usage: tools/generators/render-pictures.sh [--preview DIR]
set -eu

here=$(dirname "$0")
script="$here/render_pictures.py"

# Prefer a python3 on PATH that has PIL, else the system interpreter.
for python in python3 /usr/bin/python3; do
    if command -v "$python" >/dev/null 2>&1 && "$python" -c 'import PIL' 2>/dev/null; then
        exec "$python" "$script" "$@"
    fi
done
echo "render-pictures: no python3 with PIL found (install python3-pil)" >&2
exit 1
