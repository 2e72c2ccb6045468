#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang (ASan and UBSan on) and runs each for a bounded time, two at a
# time, starting from the seed corpora in fuzz/corpus. Fails on the first crash or violated property.
#
#   ./scripts/fuzz.sh [SECONDS]    seconds per target, 25 if not given; e.g. ./scripts/fuzz.sh 3600
#
# New inputs found on the way go to build-fuzz/korpus/<target> (kept between runs), a failing input to
# build-fuzz/funde/ (emptied at each run); rerun one with ./build-fuzz/fuzz/fuzz_<target> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden=${1:-25}
[[ $sekunden =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [SECONDS]" >&2; exit 2; }
bau=build-fuzz

CXX=clang++-14 cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVA_FUZZ=ON -DORVA_QT=OFF \
  -DORVA_TESTS=OFF -DORVA_WERROR=ON >/dev/null
# The targets as fuzz/CMakeLists.txt lists them.
mapfile -t ziele <"$bau/fuzz/ziele.txt"
[ ${#ziele[@]} -gt 0 ] || { echo "no fuzz targets in $bau/fuzz/ziele.txt" >&2; exit 1; }
cmake --build "$bau" -j "$(nproc)" --target "${ziele[@]/#/fuzz_}"

rm -rf "$bau/funde"
mkdir -p "$bau/funde"
lauf() {
  local ziel=$1
  mkdir -p "$bau/korpus/$ziel"
  "$bau/fuzz/fuzz_$ziel" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$bau/funde/$ziel-" "$bau/korpus/$ziel" "fuzz/corpus/$ziel" >"$bau/fuzz_$ziel.log" 2>&1
}

gescheitert=0
for ((i = 0; i < ${#ziele[@]}; i += 2)); do
  pids=()
  for ziel in "${ziele[@]:i:2}"; do
    lauf "$ziel" &
    pids+=("$!")
  done
  for j in "${!pids[@]}"; do
    ziel=${ziele[i + j]}
    if wait "${pids[j]}"; then status=ok; else status=FAILED; gescheitert=$((gescheitert + 1)); fi
    ausfuehrungen=$(sed -n 's/^stat::number_of_executed_units: *//p' "$bau/fuzz_$ziel.log")
    korpus=$(grep -o 'corp: [0-9]*/[0-9a-zA-Z]*' "$bau/fuzz_$ziel.log" | tail -1 || true)
    printf 'fuzz %-20s %-6s %12s executions in %ss, %s\n' "$ziel" "$status" "${ausfuehrungen:-?}" "$sekunden" "$korpus"
    if [ "$status" = FAILED ]; then
      grep -E -A3 'PROPERTY VIOLATED|ERROR:|SUMMARY' "$bau/fuzz_$ziel.log" | head -20 || true
      echo "  log: $bau/fuzz_$ziel.log, input: $(find "$bau/funde" -name "$ziel-*" | sort | tail -n 1)"
    fi
  done
done
echo "fuzz: $((${#ziele[@]} - gescheitert)) passed, $gescheitert failed"
[ "$gescheitert" -eq 0 ]
