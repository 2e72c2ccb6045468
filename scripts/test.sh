#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test: once with warnings as errors, then clang-tidy, once
# more under AddressSanitizer and UndefinedBehaviorSanitizer (the Qt program, its tests and the print path
# included); then builds and checks the release package, and runs the fuzzers briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh test

# Every file says its licence (REUSE): the source files in two SPDX lines at their head, the rest in .reuse/dep5.
reuse lint
# Every script passes the shell linter (settings in .shellcheckrc); finding no script at all fails too.
mapfile -t skripte < <(git ls-files '*.sh')
[ ${#skripte[@]} -gt 0 ] || { echo "shellcheck: no scripts found"; exit 1; }
shellcheck "${skripte[@]}"
echo "shellcheck: ${#skripte[@]} scripts clean"
# No function in src/ and tools/ over 50 lines or a cyclomatic complexity of 20 (pmccabe).
./scripts/funktionsgroesse.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVA_WERROR=ON
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")
# clang-tidy over every source; any finding fails the run.
./scripts/tidy.sh

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVA_WERROR=ON -DORVA_SANITIZE=ON
cmake --build build-asan -j "$jobs"
(cd build-asan && ctest --output-on-failure -j "$jobs")

# The .deb of the release build: lintian, hardening-check, license, manual page, icons and metadata.
./scripts/paket.sh

# Each fuzz target for a short, bounded time; ./scripts/fuzz.sh SECONDS runs them longer.
./scripts/fuzz.sh 25
