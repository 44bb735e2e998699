#!/usr/bin/env bash
# Checks every Python file of the project (tools/, bench/, tests/) with flake8: pyflakes' faults
# (unused or undefined names, imports, ...) and pycodestyle's layout, as .flake8 sets them.
#   tools/check-python.sh
# Prints each finding and exits 1 when there is one; changes nothing. Run as a test
# (check_python).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v flake8 >/dev/null 2>&1; then
    echo "$0: flake8 is missing (Debian package flake8)" >&2
    exit 1
fi

mapfile -d '' files < <(find bench tests tools -path tests/fuzz/corpus -prune -o \
    -type f -name '*.py' -print0 | sort -z)
if [ ${#files[@]} -eq 0 ]; then
    echo "$0: no Python files found" >&2
    exit 1
fi
flake8 "${files[@]}"
echo "${#files[@]} Python files pass flake8"
