#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Builds ORVA's logic, window model and orva-script for the web on Debian 12: installs what the build needs if
# missing (emscripten, node's acorn), builds the Release build of the preset web in build-web (cmake/emscripten.cmake:
# orva-script and the test programs as WebAssembly modules run by node), and prints the modules' sizes.
#
#   ./scripts/web.sh         installs, builds and prints the sizes
#   ./scripts/web.sh test    and runs the web build's tests under node (label web)
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "" | test) ;;
  *) echo "usage: $0 [test]" >&2; exit 2 ;;
esac
ordner=build-web

./scripts/deps.sh web
# emscripten's tools run under node and find its modules there (the preset sets both as well); Debian's own python3,
# which emscripten is packaged for, not another one that comes first on PATH.
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
cmake --preset web
cmake --build --preset web

# The modules built, raw and as gzip would send them.
shopt -s nullglob
module=("$ordner"/*.wasm "$ordner"/tests/*.wasm)
shopt -u nullglob
[ ${#module[@]} -gt 0 ] || { echo "no .wasm built in $ordner" >&2; exit 1; }
for datei in "${module[@]}"; do
  printf '%-45s %8d bytes, %8d gzip\n' "$datei" "$(stat -c %s "$datei")" "$(gzip -9 -c "$datei" | wc -c)"
done

if [ "${1:-}" = test ]; then
  ctest --preset web
fi
