#!/usr/bin/env bash
# Refreshes the seed corpora of the fuzz harnesses that are copies of the project's own files
# (tables, language list, string tables, window descriptions with their pictures embedded,
# pictures, built language modules), from a build folder where the program was built:
#
#   tools/refresh-fuzz-seeds.sh build/release
#
# Hand-written seeds and regression cases in tests/fuzz/corpus/ are left as they are.
set -euo pipefail
shopt -s nullglob
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?build folder}" && pwd)
corpus="$here/tests/fuzz/corpus"
mkdir -p "$corpus"/{table,language_list,string_table,window_description,picture,module}

# The table harness reads its first byte as the choice of separator: ";" picks ";".
for table in "$here"/data/*.tab; do
    { printf ';'; cat "$table"; } >"$corpus/table/$(basename "$table")"
done
# The language list as the build writes it from the shipped languages.
cp "$build/stage/Language.ini" "$corpus/language_list/Language.ini"
cp "$here/resources/strings/builtin.strings" "$corpus/string_table/builtin.strings"
# Each translation (a folder of module sources; shared/ is none): its string table, and the
# descriptions the module builder generated from its tables of texts.
for folder in "$here"/resources/languages/*/; do
    [[ -f "$folder/strings.strings" ]] || continue
    language=$(basename "$folder")
    cp "$folder/strings.strings" "$corpus/string_table/$language.strings"
    awk -v out="$corpus/window_description/$language-" '
        BEGIN { names["TFRMMAIN"] = "TfrmMain"; names["TFRMINFO"] = "TfrmInfo" }
        /^@DESCRIPTION / { name = names[$2]; next }
        /^@/ { name = ""; next }
        name != "" { print > (out name ".form") }' "$build/stage/Thermexa.$language"
done
for form in "$build"/resources/forms/*.form; do
    cp "$form" "$corpus/window_description/builtin-$(basename "$form")"
done
for picture in "$here"/resources/pictures/*.{jpg,gif,bmp,ico}; do
    cp "$picture" "$corpus/picture/"
done
# A staged module as it is, and its body without the end marker, which the module harness
# seals itself so that changed bytes still reach the sections behind the marker's check. Each
# under its three-letter name only: its two-letter copy is the same bytes.
for module in "$build"/stage/Thermexa.???; do
    cp "$module" "$corpus/module/"
    grep -v '^@END ' "$module" >"$corpus/module/$(basename "$module")-body"
done
