#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Start-up of the Windows program under Wine beside a plain Win32 window of the same content (Schlicht.cpp, whose
# manifest asks for the same controls as ORVA's, Schlicht.manifest): the time from the start of the process until its
# window is visible with every list filled, and the peak working set then, measured from the Windows side
# (Startmessung.cpp) in alternating pairs; prints both medians, their ratio and the median of the ratios in each pair.
# Both helpers are built here with the cross compiler. Runs in WINEPREFIX (its server kept up for the run), on
# DISPLAY or an Xvfb of its own.
# Usage: start.sh ORVA_EXE [PAIRS]
set -euo pipefail
orva=$1
paare=${2:-15}
hier=$(cd "$(dirname "$0")" && pwd)
: "${WINEPREFIX:?a Wine prefix to run in}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cxx=x86_64-w64-mingw32-g++-posix
arbeit=$(mktemp -d)
pids=()
aufraeumen() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$arbeit/display" 2>/dev/null &
  pids+=($!)
  while [ ! -s "$arbeit/display" ]; do sleep 0.05; done
  DISPLAY=":$(head -n 1 "$arbeit/display")"
  export DISPLAY
fi
"$cxx" -std=c++20 -O2 -municode -mconsole -static -o "$arbeit/Startmessung.exe" "$hier/Startmessung.cpp" -lpsapi
x86_64-w64-mingw32-windres --include-dir "$hier" -O coff -o "$arbeit/Schlicht.res" "$hier/Schlicht.rc"
"$cxx" -std=c++20 -O2 -municode -mwindows -static -o "$arbeit/Schlicht.exe" "$hier/Schlicht.cpp" "$arbeit/Schlicht.res"
cp "$orva" "$arbeit/orva.exe"
wineserver -p30 2>/dev/null || true  # a server already up stays as it is
# One start of each to warm the prefix and the file cache.
for programm in orva Schlicht; do wine "$arbeit/Startmessung.exe" "$arbeit/$programm.exe" >/dev/null; done
# Alternating which goes first evens out drifts of the machine.
for i in $(seq "$paare"); do
  reihe=(orva Schlicht)
  [ $((i % 2)) -eq 1 ] || reihe=(Schlicht orva)
  for programm in "${reihe[@]}"; do
    echo "$programm $(wine "$arbeit/Startmessung.exe" "$arbeit/$programm.exe")"
  done
done | tee "$arbeit/messung"
median() {  # PROGRAM COLUMN
  awk -v p="$1" -v s="$2" '$1 == p { print $s }' "$arbeit/messung" | sort -n |
    awk '{ w[NR] = $1 } END { print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'
}
zeit_orva=$(median orva 2) zeit_schlicht=$(median Schlicht 2)
speicher_orva=$(median orva 3) speicher_schlicht=$(median Schlicht 3)
echo "window with lists filled: orva $zeit_orva ms, plain window $zeit_schlicht ms, ratio" \
  "$(awk -v a="$zeit_orva" -v b="$zeit_schlicht" 'BEGIN { printf "%.2f", a / b }') ($paare pairs, medians)"
echo "peak working set: orva $speicher_orva kB, plain window $speicher_schlicht kB, ratio" \
  "$(awk -v a="$speicher_orva" -v b="$speicher_schlicht" 'BEGIN { printf "%.2f", a / b }')"
# The two runs of a pair ran side by side; their ratios are less moved by the speed of the machine, which changes
# from one run to the next.
paar_median() {  # COLUMN
  awk -v s="$1" '$1 == "orva" { o[++n] = $s } $1 == "Schlicht" { p[++m] = $s }
    END { for (i = 1; i <= n && i <= m; i++) print o[i] / p[i] }' "$arbeit/messung" | sort -n |
    awk '{ w[NR] = $1 } END { printf "%.3f", (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'
}
echo "median of the ratios within each pair: time $(paar_median 2), peak working set $(paar_median 3)"
