#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Builds ORVA for Windows on Debian 12: installs what the cross build needs if missing (MinGW-w64, Wine, wixl), builds
# the Release build of the preset windows in build-windows (cmake/mingw-w64.cmake: the program orva.exe, its
# installer, orva-script.exe and the test programs), and prints where the program and the installer are.
#
#   ./scripts/windows.sh         installs, builds and prints the paths
#   ./scripts/windows.sh test    and runs the Windows tests under Wine, on a display of their own when there is none
#   ./scripts/windows.sh gleich  builds what ships (the program, the installer, the portable program) a second time
#                                from the same sources in build-windows2 and compares it byte for byte with what the
#                                plain call built in build-windows, which it leaves as it is; diffoscope says what
#                                differs
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "" | test | gleich) ;;
  *) echo "usage: $0 [test|gleich]" >&2; exit 2 ;;
esac
ordner=build-windows

# ausgeliefert FOLDER: what ships from the build in FOLDER, one path a line relative to it, as the installer's target
# names it: the installer, the portable program and orva.exe.
ausgeliefert() {
  ninja -C "$1" -t query orva_msi 2>/dev/null | sed -n '/^  input:/,/^  outputs:/s/^    //p' | grep -v '^CMakeFiles/'
}

# quellzeit FOLDER: the sources' time the build in FOLDER gives the installer (packaging/windows/CMakeLists.txt).
quellzeit() {
  sed -n 's/^set(ORVA_MSI_ZEIT \[==\[\([0-9]*\)\]==\])$/\1/p' "$1/packaging/windows/msi_fakten.cmake" 2>/dev/null
}

# unterschied FILE1 FILE2 REPORT: what differs between the two, by diffoscope, into REPORT: of an installer its tables
# and streams as msidump writes them (but the program it carries as its icon, compared on its own as orva.exe), and
# its bytes where those are the same (then the file holds them otherwise: their order, the storage's directory); of a
# program its headers and code as objdump shows them. The report's head is shown; the rest is long, as a changed
# program shifts most of what follows the change.
unterschied() {
  local vergleiche=(diffoscope --exclude-directory-metadata=yes --text "$3") status=0
  if [[ $1 == *.msi ]]; then
    local arbeit hier=$PWD
    arbeit=$(mktemp -d)
    mkdir "$arbeit/1" "$arbeit/2"
    # msidump writes the tables' binary fields into the folder it runs in, whatever -d says.
    { (cd "$arbeit/1" && msidump -t -s -d . "$hier/$1") && (cd "$arbeit/2" && msidump -t -s -d . "$hier/$2"); } \
      >/dev/null || status=2
    [ "$status" -ne 0 ] || "${vergleiche[@]}" --exclude 'Icon.*.exe' "$arbeit/1" "$arbeit/2" || status=$?
    rm -rf "$arbeit"
  fi
  [ "$status" -eq 1 ] || "${vergleiche[@]}" "$1" "$2" || true
  head -n 150 "$3"
  echo "(all of diffoscope's report: $3, $(wc -l <"$3") lines)"
}

# gleich: the second build in build-windows2, of what ships only (no tests), and the comparison, file by file. What
# build-windows does not hold, or holds from other sources or another commit, fails: a check that finds nothing to
# compare proves nothing.
gleich() {
  local zweiter=build-windows2 dateien datei fehler=0
  dateien=$(ausgeliefert "$ordner") || true
  if ! grep -q '\.msi$' <<<"$dateien" || ! grep -q '\.exe$' <<<"$dateien"; then
    echo "FAILED: nothing to compare: $ordner has no installer and program to ship (./scripts/windows.sh builds them)"
    return 1
  fi
  if ! grep -qx 'ninja: no work to do.' <<<"$(ninja -C "$ordner" -n orva_msi 2>&1)"; then
    echo "FAILED: $ordner is not built from the sources as they are now (./scripts/windows.sh builds it)"
    return 1
  fi
  if ! cmake --preset windows -B "$zweiter" -DORVA_TESTS=OFF >/dev/null || ! cmake --build "$zweiter" --target orva_msi
  then
    echo "FAILED: the second build in $zweiter"
    return 1
  fi
  if [ "$(quellzeit "$ordner")" != "$(quellzeit "$zweiter")" ]; then
    echo "FAILED: $ordner has the sources' time $(quellzeit "$ordner"), $zweiter $(quellzeit "$zweiter"): the" \
      "first is of another commit (./scripts/windows.sh builds it anew)"
    return 1
  fi
  [ "$(ausgeliefert "$zweiter")" = "$dateien" ] || { echo "FAILED: $zweiter ships other files than $ordner"; return 1; }
  rm -f "$zweiter"/unterschied-*.txt
  while IFS= read -r datei; do
    if [ ! -f "$ordner/$datei" ] || [ ! -f "$zweiter/$datei" ]; then
      echo "FAILED: $datei is missing in $ordner or $zweiter"
      fehler=1
    elif cmp -s "$ordner/$datei" "$zweiter/$datei"; then
      echo "reproducible: $zweiter/$datei is the same bit for bit as in $ordner"
    else
      unterschied "$ordner/$datei" "$zweiter/$datei" "$zweiter/unterschied-${datei##*/}.txt"
      echo "FAILED: two builds of the same sources gave different $datei"
      fehler=1
    fi
  done <<<"$dateien"
  return "$fehler"
}

./scripts/deps.sh windows
if [ "${1:-}" = gleich ]; then
  gleich
  exit
fi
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
