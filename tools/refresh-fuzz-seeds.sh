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
cp "$here/data/Language.ini" "$corpus/language_list/Language.ini"
cp "$here/resources/strings/builtin.strings" "$corpus/string_table/builtin.strings"
for folder in "$here"/resources/languages/*/; do
    [[ -f "$folder/strings.strings" ]] || continue # shared/ is no language
    language=$(basename "$folder")
    cp "$folder/strings.strings" "$corpus/string_table/$language.strings"
done
# The descriptions the module builder generated from each translation's tables of texts.
for module in "$build"/stage/Thermexa.{ENU,FRA,ITA}; do
    awk -v out="$corpus/window_description/${module##*.}-" '
        BEGIN { names["TFRMMAIN"] = "TfrmMain"; names["TFRMINFO"] = "TfrmInfo" }
        /^@DESCRIPTION / { name = names[$2]; next }
        /^@/ { name = ""; next }
        name != "" { print > (out name ".form") }' "$module"
done
for form in "$build"/resources/forms/*.form; do
    cp "$form" "$corpus/window_description/builtin-$(basename "$form")"
done
for picture in "$here"/resources/pictures/*.{jpg,gif,bmp,ico}; do
    cp "$picture" "$corpus/picture/"
done
# A staged module as it is, and its body without the end marker, which the module harness
# seals itself so that changed bytes still reach the sections behind the marker's check.
for module in "$build"/stage/Thermexa.*; do
    cp "$module" "$corpus/module/"
    grep -v '^@END ' "$module" >"$corpus/module/$(basename "$module")-body"
done
