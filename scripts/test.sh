#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test: once with warnings as errors, then clang-tidy, once
# more under AddressSanitizer and UndefinedBehaviorSanitizer (the Qt program, its tests and the print path
# included); the web build with its tests under node; clang-tidy and the Windows cross build beside the screen-reader
# tests; the Windows tests under Wine with the release package's build and checks and a short run of the fuzzers beside
# them. At its end it prints how long each phase took.
set -euo pipefail
cd "$(dirname "$0")/.."

# phase NAME COMMAND...: runs the command and keeps its time for the table printed at the end, also after a failure.
phasen=()
laufend=""
phase() {
  laufend=$1
  local beginn=$SECONDS
  shift
  "$@"
  phasen+=("$(printf '  %-34s %5d s' "$laufend" $((SECONDS - beginn)))")
  laufend=""
}
zeige_phasen() {
  local status=$?
  echo "phases:"
  printf '%s\n' "${phasen[@]}"
  [ -z "$laufend" ] || printf '  %-34s failed\n' "$laufend"
  printf '  %-34s %5d s\n' "total" "$SECONDS"
  exit "$status"
}
trap zeige_phasen EXIT

phase "packages" ./scripts/deps.sh test

hygiene() {
  # Every file says its licence (REUSE): the source files in two SPDX lines at their head, the rest in .reuse/dep5.
  reuse lint
  # Every script passes the shell linter (settings in .shellcheckrc); finding no script at all fails too.
  local skripte
  mapfile -t skripte < <(git ls-files '*.sh')
  [ ${#skripte[@]} -gt 0 ] || { echo "shellcheck: no scripts found"; return 1; }
  shellcheck "${skripte[@]}"
  echo "shellcheck: ${#skripte[@]} scripts clean"
  # No function in src/ and tools/ over 50 lines or a cyclomatic complexity of 20 (pmccabe).
  ./scripts/funktionsgroesse.sh
  # No source includes another one: sources are compiled each on its own (clang-tidy reads some as one unit and
  # leaves this to here).
  local quellen
  mapfile -t quellen < <(git ls-files 'src/*' 'tools/*' 'fuzz/*' 'tests/*' 'benchmarks/*' | grep -E '\.(cpp|h)$')
  [ ${#quellen[@]} -gt 0 ] || { echo "includes: no sources found"; return 1; }
  if grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]*\.(c|cc|cpp|cxx)[>"]' "${quellen[@]}"; then
    echo "a source includes another source"
    return 1
  fi
  echo "includes: ${#quellen[@]} sources include headers only"
}
phase "licences and linters" hygiene

jobs=$(nproc)
# baue FOLDER [CMAKE-OPTION...] [--target TARGET]: a Debug build with warnings as errors, of everything or of TARGET.
baue() {
  local ordner=$1 optionen=() ziel=()
  shift
  while [ $# -gt 0 ]; do
    if [ "$1" = --target ]; then ziel=(--target "$2"); shift 2; else optionen+=("$1"); shift; fi
  done
  cmake -S . -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVA_WERROR=ON "${optionen[@]}"
  cmake --build "$ordner" -j "$jobs" "${ziel[@]}"
}
# pruefe FOLDER CTEST-OPTION...: the tests of a build.
pruefe() { (cd "$1" && ctest --output-on-failure --no-tests=error "${@:2}"); }
# Each test runs in one build, where it can show a fault. The sanitizer build builds everything with warnings as
# errors and runs every test that drives the program's code: the logic, the model and the scenarios, the windows,
# the long walks and sweeps, the screen readers, printing, and the package's installation. The plain build runs what
# no sanitizer changes and what costs most under one: the pixels of the styles and themes, with only their programs
# built.
# Both builds compile each target's sources as one unit (a unity build), which reads the Qt and standard headers once
# a target instead of once a file. A source that misses an include of its own still fails where each is compiled
# alone: the release build of the package (src/, tools/), the Windows build (the logic, the model, the Win32 binding,
# orva-script and their tests) and the fuzzers' build.
einheit=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0)
phase "plain build (the styles' programs)" baue build "${einheit[@]}" --target orva_stilprogramme
phase "plain tests (styles)" pruefe build -j "$jobs" -L stile

phase "sanitizer build" baue build-asan -DORVA_SANITIZE=ON "${einheit[@]}"
phase "sanitizer tests" pruefe build-asan -j "$jobs" -LE 'stile|bildschirmleser'

# The logic, the window model, orva-script and their tests built with emscripten and run under node, with the Linux
# expectations: a phase of its own (about 50 s on two cores), as the work beside the screen readers and beside the
# Windows tests keeps both cores busy already.
phase "web build and tests" ./scripts/web.sh test

# zugleich FRONT BESIDE LOG...: the function FRONT in the foreground and the function BESIDE beside it at the lowest
# priority, so that BESIDE takes only the time FRONT leaves; the LOGs that BESIDE writes are shown once both are done.
# Either failing fails the phase.
zugleich() {
  local vorn=$1 neben=$2 status=0 neben_status=0 log
  shift 2
  rm -f "$@" build/nebenher.zeit
  nice -n 19 bash -c "$(declare -f "$neben"); $neben; s=\$?; echo \$SECONDS >build/nebenher.zeit; exit \$s" &
  local pid=$! beginn=$SECONDS
  "$vorn" || status=$?
  echo "$vorn: done after $((SECONDS - beginn)) s"
  wait "$pid" || neben_status=$?
  echo "$neben (beside): done after $(cat build/nebenher.zeit 2>/dev/null || echo '?') s"
  for log in "$@"; do
    [ -f "$log" ] && { echo "--- $log"; cat "$log"; }
  done
  [ "$neben_status" -eq 0 ] || status=1
  return "$status"
}

# The screen-reader tests run one after the other (one Orca a user) and wait on speech most of their time: clang-tidy
# over every source and the Windows cross build run beside them, and beside each other, as clang-tidy's largest
# units leave a core free towards its end.
bildschirmleser() {
  # Called where a failure does not end the script (zugleich): the tests' status is returned by hand.
  local status=0
  pruefe build-asan -j 1 -L bildschirmleser | tee build/bildschirmleser.log || status=1
  [ "$status" -eq 0 ] || return 1
  # A screen-reader test skips (77) where a tool, the German locale's sources or the web site is missing; here the
  # packages phase has installed them and the web phase built the site, so a skip is a fault of the run.
  if grep -q 'Skipped' build/bildschirmleser.log; then
    echo "a screen-reader test was skipped (build/bildschirmleser.log)"
    return 1
  fi
}
tidy_und_windows_bau() {
  local status=0
  ./scripts/windows.sh >build/windows-build.log 2>&1 &
  local windows=$!
  ./scripts/tidy.sh >build/clang-tidy.log 2>&1 || status=1
  wait "$windows" || status=2
  return "$status"
}
phase "screen readers; clang-tidy, windows build beside" \
  zugleich bildschirmleser tidy_und_windows_bau build/clang-tidy.log build/windows-build.log

# The Windows program's tests under Wine in one prefix (on a display of their own when there is none), the logic, the
# window model and the driver as Windows programs among them; the build beside the screen readers made what they run.
# Their windows take turns and wait on Wine most of the time: the .deb of the release build (two builds compared,
# lintian, hardening-check, license, manual page, icons and metadata), the Windows program and installer built a
# second time in build-windows2 and compared with build-windows (which the Windows tests only read by then: their
# script's configure and build of it, a no-op, are long done when the package is), and then the fuzzers, each target
# for a short, bounded time (./scripts/fuzz.sh SECONDS runs them longer), run beside them.
windows_tests() { ./scripts/windows.sh test; }
paket_und_fuzzer() {
  ./scripts/paket.sh >build/paket.log 2>&1 || return 1
  ./scripts/windows.sh gleich >build/windows-gleich.log 2>&1 || return 3
  ./scripts/fuzz.sh 25 >build/fuzz.log 2>&1 || return 2
  ./scripts/web.sh gleich >build/web-gleich.log 2>&1 || return 4
}
phase "windows tests; package, fuzzers beside" zugleich windows_tests paket_und_fuzzer build/paket.log \
  build/windows-gleich.log build/fuzz.log build/web-gleich.log
