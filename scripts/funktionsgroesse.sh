#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The size of every function in src/ and tools/, as pmccabe measures it: none longer than 50 lines, none of a
# cyclomatic complexity over 20. Only data written as code may be longer: the layout table (Layout in
# src/window/Layout.cpp) and the categories' tables in src/catalogue/, as long as they have no branch. Fails on any
# other, and when it finds no function at all, as it would when looking in the wrong place.
#
#   ./scripts/funktionsgroesse.sh            every C++ file in src/ and tools/
#   ./scripts/funktionsgroesse.sh FILE...    only these files
set -euo pipefail
cd "$(dirname "$0")/.."

zeilen_hoechstens=50
komplexitaet_hoechstens=20

if [ $# -gt 0 ]; then
  dateien=("$@")
else
  mapfile -t dateien < <(find src tools -name '*.cpp' -o -name '*.h' | sort)
fi

# pmccabe takes the ' of a digit separator (1'000) for a character literal and then misses the rest of the file, and
# skips everything in a nested namespace written in one (namespace a::b {): it reads a copy without the separators
# and with such a namespace as one name (a__b), in which every line stays where it was.
kopie=$(mktemp -d)
trap 'rm -rf "$kopie"' EXIT
for datei in "${dateien[@]}"; do
  mkdir -p "$kopie/$(dirname "$datei")"
  sed -e "s/\([0-9]\)'\([0-9]\)/\1\2/g" -e 's/^\(namespace [A-Za-z_][A-Za-z0-9_]*\)::/\1__/' \
    -e 's/^\(namespace [A-Za-z_][A-Za-z0-9_]*__[A-Za-z_][A-Za-z0-9_]*\)::/\1__/' "$datei" >"$kopie/$datei"
done

# Its columns: complexity, traditional complexity, statements, first line, lines, "FILE(LINE): NAME"; it tells on
# stderr of code it could not follow, which it measures as well as it can.
messung=$(cd "$kopie" && pmccabe "${dateien[@]}" 2>/dev/null)
[ -n "$messung" ] || { echo "function size: no function found in ${#dateien[@]} files"; exit 1; }

zu_gross=$(awk -F'\t' -v zeilen="$zeilen_hoechstens" -v komplexitaet="$komplexitaet_hoechstens" '
  function tabelle() {
    return $6 ~ /^src\/window\/Layout\.cpp\([0-9]+\): orva::Layout$/ || ($6 ~ /^src\/catalogue\// && $1 == 1)
  }
  $1 > komplexitaet || ($5 > zeilen && !tabelle()) {
    printf "  %s: %d lines, complexity %d\n", $6, $5, $1
  }' <<<"$messung")
if [ -n "$zu_gross" ]; then
  echo "function size: over $zeilen_hoechstens lines or a complexity of $komplexitaet_hoechstens:"
  echo "$zu_gross"
  exit 1
fi
echo "function size: $(wc -l <<<"$messung") functions in ${#dateien[@]} files, none over $zeilen_hoechstens lines" \
  "or a complexity of $komplexitaet_hoechstens"
