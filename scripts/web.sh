#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Builds ORVA for the web on Debian 12: installs what the build needs if missing (emscripten, node's acorn, and for
# the tests Chromium and python3-websocket), builds the Release build of the preset web in build-web
# (cmake/emscripten.cmake): the static site build-web/site (the page, orva.js and orva.wasm, stylesheet, manifest,
# icons, service worker), and orva-script and the test programs as WebAssembly modules run by node; prints the sizes.
#
#   ./scripts/web.sh              installs, builds and prints the sizes
#   ./scripts/web.sh test         and runs the web build's tests: under node, and the page in Chromium, Gecko and
#                                 WebKit (label web)
#   ./scripts/web.sh serve [PORT] and serves the site on http://127.0.0.1:PORT/ (8000 unless given) until Ctrl+C
#   ./scripts/web.sh gleich       and builds the site a second time from the same sources in build-web2 (the site
#                                 alone), which must be the same bit for bit; diffoscope shows what differs
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "" | test | gleich) ;;
  serve)
    port=${2:-8000}
    [[ $port =~ ^[0-9]+$ ]] || { echo "usage: $0 serve [PORT]" >&2; exit 2; }
    ;;
  *) echo "usage: $0 [test | gleich | serve [PORT]]" >&2; exit 2 ;;
esac
ordner=build-web
site=$ordner/site

./scripts/deps.sh web
# emscripten's tools run under node and find its modules there (the preset sets both as well); Debian's own python3,
# which emscripten is packaged for, not another one that comes first on PATH.
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
cmake --preset web
cmake --build --preset web

groesse() { printf '%-45s %8d bytes, %8d gzip\n' "$1" "$(stat -c %s "$1")" "$(gzip -9 -c "$1" | wc -c)"; }
# The modules built, raw and as gzip would send them.
shopt -s nullglob
module=("$ordner"/*.wasm "$ordner"/tests/*.wasm)
shopt -u nullglob
[ ${#module[@]} -gt 0 ] || { echo "no .wasm built in $ordner" >&2; exit 1; }
for datei in "${module[@]}"; do groesse "$datei"; done
# The site: the page's first visit loads all of it, the service worker caching what the page does not ask for.
summe=0
summe_gzip=0
for datei in "$site"/*; do
  groesse "$datei"
  summe=$((summe + $(stat -c %s "$datei")))
  summe_gzip=$((summe_gzip + $(gzip -9 -c "$datei" | wc -c)))
done
printf '%-45s %8d bytes, %8d gzip\n' "the first visit, all of $site" "$summe" "$summe_gzip"

case "${1:-}" in
  test) ctest --preset web ;;
  gleich)
    zweiter=build-web2
    cmake --preset web -B "$zweiter" -DORVA_TESTS=OFF
    cmake --build "$zweiter" --target orva_site
    # Both sites hold the same files, each the same bit for bit.
    shopt -s nullglob
    dateien=("$site"/*)
    shopt -u nullglob
    [ ${#dateien[@]} -gt 0 ] || { echo "no files in $site to compare" >&2; exit 1; }
    if ! diff <(ls "$site") <(ls "$zweiter/site"); then
      echo "the two builds made different files" >&2
      exit 1
    fi
    for datei in "${dateien[@]}"; do
      if ! cmp -s "$datei" "$zweiter/site/${datei##*/}"; then
        echo "not reproducible: ${datei##*/} differs between $site and $zweiter/site" >&2
        diffoscope "$datei" "$zweiter/site/${datei##*/}" || true
        exit 1
      fi
    done
    echo "reproducible: the ${#dateien[@]} files of $zweiter/site are those of $site bit for bit"
    ;;
  serve)
    # The browser compiles orva.wasm as it streams in only when it comes as application/wasm.
    /usr/bin/python3 -c 'import mimetypes, sys; sys.exit(mimetypes.guess_type("x.wasm")[0] != "application/wasm")' ||
      { echo "python3's http.server would not send .wasm as application/wasm" >&2; exit 1; }
    echo "ORVA at http://127.0.0.1:$port/ (Ctrl+C ends)"
    exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
    ;;
esac
