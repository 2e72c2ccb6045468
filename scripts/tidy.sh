#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# clang-tidy with the checks of .clang-tidy over the project's code: src/ (with the Qt binding), tools/,
# fuzz/ and tests/. Every finding is an error; the run fails if there is one.
#
#   ./scripts/tidy.sh            every file
#   ./scripts/tidy.sh FILE...    only these files
#
# The compile commands come from a clang build folder, build-tidy, that is only configured, not built; so without the
# precompiled headers of the test programs, and each source is checked with its own includes alone.
set -euo pipefail
cd "$(dirname "$0")/.."

bau=build-tidy
CXX=clang++-14 cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVA_FUZZ=ON -DORVA_QT=ON \
  -DORVA_TESTS=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null

if [ $# -gt 0 ]; then
  dateien=("$@")
else
  # Each source the build compiles once, sorted, from the project's own folders.
  mapfile -t dateien < <(jq -r --arg wurzel "$PWD/" '[.[].file | select(startswith($wurzel) and
    (ltrimstr($wurzel) | split("/")[0] | IN("src", "tools", "fuzz", "tests")))] | unique | .[]' \
    "$bau/compile_commands.json")
fi

# Only the findings: not the command lines and counts of warnings in system headers.
set +e
run-clang-tidy-14 -p "$bau" -quiet -j "$(nproc)" "${dateien[@]}" 2>&1 |
  grep -v -E '^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^clang-tidy-14 .*-p='
status=${PIPESTATUS[0]}
set -e
if [ "$status" -eq 0 ]; then echo "clang-tidy: ${#dateien[@]} files clean"; fi
exit "$status"
