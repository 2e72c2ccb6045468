#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Start-up of orva against a bare Qt 6 Widgets window with the same kinds and numbers of widgets, on a
# private Xvfb display: the time from launch until the window is mapped (X polled every 2 ms) and the peak
# resident set size, measured in alternating runs; prints the medians and orva's ratios to the bare window.
# Usage: benchmarks/startup.sh [RUNS]   (release build in build-startup; RUNS defaults to 15, at least 5)
set -euo pipefail
cd "$(dirname "$0")/.."
laeufe=${1:-15}
[ "$laeufe" -ge 5 ] || { echo "at least 5 runs"; exit 2; }

build="build-startup"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVA_TESTS=OFF -DORVA_STARTMESSUNG=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target orva orva_startup_minimal orva_fenstermessung >/dev/null
messung="$build/benchmarks/startup/orva_fenstermessung"
orva="$build/src/window/qt/orva"
minimal="$build/benchmarks/startup/orva_startup_minimal"
# orva's window is known by its title, from the program's facts (cmake/Programm.cmake).
# shellcheck source=/dev/null
. "$build/generated/programm.env"

arbeit=$(mktemp -d)
chmod 700 "$arbeit"
xvfb_pid=
aufraeumen() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
# shellcheck source=tests/qt/xvfb_anzeige.sh
. tests/qt/xvfb_anzeige.sh
starte_xvfb "$arbeit"
export XDG_RUNTIME_DIR="$arbeit"
unset QT_QPA_PLATFORM

# One run of each first: the file cache and the font cache are warm for every measured run.
"$messung" "$ORVA_FENSTERTITEL" "$orva" >/dev/null
"$messung" "ORVA Minimal" "$minimal" >/dev/null
: >"$arbeit/orva"
: >"$arbeit/minimal"
for i in $(seq "$laeufe"); do
  # Alternating which goes first evens out drifts of the machine.
  if [ $((i % 2)) -eq 1 ]; then
    "$messung" "$ORVA_FENSTERTITEL" "$orva" >>"$arbeit/orva"
    "$messung" "ORVA Minimal" "$minimal" >>"$arbeit/minimal"
  else
    "$messung" "ORVA Minimal" "$minimal" >>"$arbeit/minimal"
    "$messung" "$ORVA_FENSTERTITEL" "$orva" >>"$arbeit/orva"
  fi
done

median() { sort -n | awk '{ w[NR] = $1 } END { print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'; }
zeit_orva=$(cut -d' ' -f1 "$arbeit/orva" | median)
zeit_minimal=$(cut -d' ' -f1 "$arbeit/minimal" | median)
rss_orva=$(cut -d' ' -f2 "$arbeit/orva" | median)
rss_minimal=$(cut -d' ' -f2 "$arbeit/minimal" | median)
printf '%-16s %14s %14s\n' "median of $laeufe" "mapped after" "peak RSS"
printf '%-16s %11.1f ms %11.0f kB\n' orva "$zeit_orva" "$rss_orva" "minimal window" "$zeit_minimal" "$rss_minimal"
awk -v a="$zeit_orva" -v b="$zeit_minimal" -v c="$rss_orva" -v d="$rss_minimal" \
  'BEGIN { printf "ratio orva / minimal: time %.3f, peak RSS %.3f (goal: both <= 1.05)\n", a / b, c / d }'
# The runs of one round ran side by side; their ratios are less moved by the load of the machine.
paare=$(paste -d' ' "$arbeit/orva" "$arbeit/minimal")
zeit_paare=$(awk '{ print $1 / $3 }' <<<"$paare" | median)
rss_paare=$(awk '{ print $2 / $4 }' <<<"$paare" | median)
printf 'median of the ratios within each round: time %.3f, peak RSS %.3f\n' "$zeit_paare" "$rss_paare"
