#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test: once with warnings as errors, then clang-tidy, once
# more under AddressSanitizer and UndefinedBehaviorSanitizer (the Qt program, its tests and the print path
# included); then builds and checks the release package, cross-builds the Windows program and runs its tests under
# Wine, and runs the fuzzers briefly. At its end it prints how long each phase took.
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
# baue FOLDER OPTION...: a Debug build with warnings as errors; pruefe FOLDER CTEST-OPTION...: its tests.
baue() {
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVA_WERROR=ON "${@:2}"
  cmake --build "$1" -j "$jobs"
}
pruefe() { (cd "$1" && ctest --output-on-failure --no-tests=error "${@:2}"); }
# Each test runs in the build where it shows most, and in both where each build can show something of its own.
# The sanitizer build runs everything that drives the program's code (the logic, the model, the windows, the long
# walks and sweeps, the screen readers, printing); the plain build runs the same but for the long walks and sweeps and
# the screen readers, which a plain build cannot show a fault in that the sanitizers would miss. The pixels of the
# styles and themes, and the package, depend on no sanitizer: they run in the plain build alone.
phase "debug build" baue build
phase "debug tests" pruefe build -j "$jobs" -LE 'gruendlich|bildschirmleser'

phase "sanitizer build" baue build-asan -DORVA_SANITIZE=ON
phase "sanitizer tests" pruefe build-asan -j "$jobs" -LE 'stile|paket|bildschirmleser'

# The screen-reader tests run one after the other (one Orca a user) and wait on speech most of their time: clang-tidy
# over every source, and then the Windows cross build, run beside them at the lowest priority, so they take only the
# time the screen readers leave. Any finding or failure fails the run.
beiseite() {
  ./scripts/tidy.sh >build/clang-tidy.log 2>&1 || return 1
  ./scripts/windows.sh >build/windows-build.log 2>&1 || return 2
}
bildschirmleser_tidy_windows() {
  local status=0 beiseite_status=0 beginn=$SECONDS
  nice -n 19 bash -c "$(declare -f beiseite); beiseite" &
  local neben=$!
  pruefe build-asan -j 1 -L bildschirmleser || status=$?
  echo "screen-reader tests done after $((SECONDS - beginn)) s; clang-tidy:"
  wait "$neben" || beiseite_status=$?
  cat build/clang-tidy.log
  echo "windows build (done after $((SECONDS - beginn)) s):"
  [ -f build/windows-build.log ] && cat build/windows-build.log
  [ "$beiseite_status" -eq 0 ] || status=1
  return "$status"
}
rm -f build/windows-build.log
phase "screen readers; clang-tidy, windows build beside" bildschirmleser_tidy_windows

# The .deb of the release build: lintian, hardening-check, license, manual page, icons and metadata.
phase "package" ./scripts/paket.sh

# The Windows program's tests under Wine in one prefix (on a display of their own when there is none), the logic, the
# window model and the driver as Windows programs among them; the build beside the screen readers made what they run.
phase "windows tests" ./scripts/windows.sh test

# Each fuzz target for a short, bounded time; ./scripts/fuzz.sh SECONDS runs them longer.
phase "fuzzers" ./scripts/fuzz.sh 25
