#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once with warnings as errors, then clang-tidy, once
# more under AddressSanitizer and UndefinedBehaviorSanitizer (the Qt program, its tests and the print path
# included); then builds and checks the release package, and runs the fuzzers briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh test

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
