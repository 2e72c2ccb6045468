#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Builds ORVA for Windows on Debian 12: installs what the cross build needs if missing (MinGW-w64, Wine, wixl), builds
# the Release build of the preset windows in build-windows (cmake/mingw-w64.cmake: the program orva.exe, its
# installer, orva-script.exe and the test programs), and prints where the program and the installer are.
#
#   ./scripts/windows.sh         installs, builds and prints the paths
#   ./scripts/windows.sh test    and runs the Windows tests under Wine, on a display of their own when there is none
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "" | test) ;;
  *) echo "usage: $0 [test]" >&2; exit 2 ;;
esac
ordner=build-windows

./scripts/deps.sh windows
cmake --preset windows
cmake --build --preset windows
# The installer's target, where the tree has one, also when it has left the default build.
if ninja -C "$ordner" -t query orva_msi >/dev/null 2>&1; then
  cmake --build --preset windows --target orva_msi
fi

# zeige WHAT FILE...: where the files are that were built, of those named.
zeige() {
  local was=$1 datei gefunden=()
  shift
  for datei in "$@"; do
    [ -f "$datei" ] && gefunden+=("$datei")
  done
  printf '%-10s %s\n' "$was:" "${gefunden[*]:-not built in this tree}"
}
shopt -s nullglob
zeige orva.exe "$ordner/orva.exe"
zeige installer "$ordner"/packaging/windows/*.msi
shopt -u nullglob

if [ "${1:-}" = test ]; then
  # A window test that fails runs once more: now and then a window test found no window of the program within 30 s
  # in a run of the whole test command (seen twice, in the dpi test and the bad-input test); Wine's desktop, late on
  # a busy machine, would explain both and is now made before a test starts the program, but it was not seen there
  # (docs/windows.md, "Waiting for the program").
  pruefe=(ctest --test-dir "$ordner" -j2 --output-on-failure --no-tests=error --repeat until-pass:2)
  if [ -n "${DISPLAY:-}" ]; then
    "${pruefe[@]}"
  else
    # The window tests need an X display for Wine's windows: a private Xvfb for the run, stopped afterwards.
    tests/qt/unter_xvfb.sh "${pruefe[@]}"
  fi
fi
