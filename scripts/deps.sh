#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages ORVA needs; only what is missing.
#
#   ./scripts/deps.sh lauf    what the program needs to run
#   ./scripts/deps.sh bau     and what building it needs (the run command)
#   ./scripts/deps.sh windows what cross-building the Windows program and its installer, testing them under Wine
#                             and comparing two builds of them need (scripts/windows.sh)
#   ./scripts/deps.sh web     what building ORVA for the browser with emscripten and running its tests under node
#                             and in Chromium, Gecko and WebKit need (scripts/web.sh)
#   ./scripts/deps.sh test    and what the tests, the package check, the fuzzers and the benchmarks need
#                             (the test command, the Windows and web builds included); the same without an argument
set -euo pipefail

lauf=(qt6-qpa-plugins libqt6widgets6 libqt6printsupport6 libcups2 qt6-translations-l10n fonts-liberation2
  fonts-dejavu-core)
bau=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev libcups2-dev)
# Orca reads the web page in a Chromium that speaks German (chromium-l10n).
test=(
  clang-format clang-14 libclang-rt-14-dev clang-tidy
  libgtest-dev libgmock-dev libbenchmark-dev libx11-dev
  xvfb xauth xdotool x11-utils imagemagick openbox at-spi2-core python3-pyatspi dbus-x11 procps
  desktop-file-utils appstream appstream-compose lintian devscripts man-db
  cups cups-client cups-bsd cups-filters poppler-utils locales
  orca speech-dispatcher chromium-l10n qt6ct adwaita-qt6 qt6-gtk-platformtheme gnome-themes-extra
  reuse shellcheck pmccabe diffoscope-minimal jq
)
windows=(cmake ninja-build googletest python3 g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 wixl msitools
  xvfb xauth x11-utils diffoscope-minimal)
# emscripten runs its tools under node and finds acorn through NODE_PATH (scripts/web.sh); the page's tests drive
# Chromium through its DevTools protocol from Debian's python3 and read the printed page back with pdftotext, Gecko
# through Marionette and WebKit's MiniBrowser through WebKitWebDriver on a private Xvfb.
web=(cmake ninja-build googletest emscripten nodejs node-acorn chromium python3-websocket poppler-utils firefox-esr
  webkit2gtk-driver xvfb)

case "${1:-test}" in
  lauf) pakete=("${lauf[@]}") ;;
  bau) pakete=("${lauf[@]}" "${bau[@]}") ;;
  windows) pakete=("${windows[@]}") ;;
  web) pakete=("${web[@]}") ;;
  test) pakete=("${lauf[@]}" "${bau[@]}" "${test[@]}" "${windows[@]}" "${web[@]}") ;;
  *) echo "usage: $0 [lauf|bau|windows|web|test]" >&2; exit 2 ;;
esac

fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
"${als_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${fehlend[@]}"
