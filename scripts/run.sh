#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Installs what building and running need, if missing, builds a release build and starts orva.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh bau
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVA_TESTS=OFF
cmake --build build-release -j "$(nproc)"
exec ./build-release/src/window/qt/orva "$@"
