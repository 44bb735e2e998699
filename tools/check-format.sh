#!/usr/bin/env bash
# Checks every C++ source of the project against .clang-format: tools/check-format.sh
# Prints each deviation with clang-format's own message and exits 1 when there is one; changes
# nothing. `clang-format-19 -i <file>` puts a file right. Run as a test (format_check).
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=${CLANG_FORMAT:-clang-format-19}
if ! command -v "$formatter" >/dev/null 2>&1; then
    echo "$0: $formatter is missing (Debian package clang-format-19)" >&2
    exit 1
fi

# The project's own sources; the fuzz corpus holds inputs, not sources.
mapfile -d '' files < <(find app bench core i18n tests tools ui \
    -path tests/fuzz/corpus -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ ${#files[@]} -eq 0 ]; then
    echo "$0: no sources found" >&2
    exit 1
fi
"$formatter" --style=file --dry-run --Werror "${files[@]}"
echo "${#files[@]} sources match .clang-format"
