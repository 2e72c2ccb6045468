#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The window at 96, 144 and 192 dpi (100, 150 and 200 %; Wine's LogPixels, read when the prefix's server starts):
# its client area grows with the dpi, 8400 x 6360 twips at each, the category frame's edge is whole beside the
# label that reaches into it, and a list filled at the start shows its drop-down arrow and its text in the middle of
# its box. A screenshot of each is kept in the build folder (orva_win32_DPI.png, the value "12,5" converted and
# shown) for a person to look at: every text whole, "12,5" with its comma, the result's leading digits. Restarts the
# prefix's server for each, so it runs alone (RUN_SERIAL), and leaves the prefix at 96 dpi with a server kept up, as
# the fixture started it.
# Usage: dpi.sh ORVA_EXE ORVA_SCRIPT_EXE ORVA_BEDIENER_EXE OUTPUT_FOLDER
set -Eeuo pipefail
shopt -s inherit_errexit
orva=$1 skript=$2 bediener=$3 ausgabe=$4
# shellcheck source=wine_werkzeug.sh
. "$(dirname "$0")/wine_werkzeug.sh"
werkzeuge_da wine wineserver import
# The servers it starts make their desktop on this test's display, which may be one of its own.
richte_ein dpi neu
# The server and what Wine starts beside it outlive this script: they must not keep its output, CTest's pipe, open.
# Each server gets its desktop before the program starts, the last one too, which the later tests use.
setze_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  starte_server_neu
  schreibtisch_bereit "$bediener" || { echo "Wine's desktop did not start at $1 dpi"; return 1; }
}
trap 'setze_dpi 96 || true; raeume_auf' EXIT

orte "$skript" >"$arbeit/orte"
mkdir -p "$ausgabe"
fehler=0
for dpi in 96 144 192; do
  setze_dpi "$dpi"
  starte_orva "$orva"
  printf '%s\n' 'paste "12,5"' 'click Command1' 'show Label7' 'groesse' 'kante Frame1' 'pfeil Combo1' \
    'textlage Combo1' 'sichtbar OptDruck' 'sichtbar Label9' 'sichtbar Label7' 'sichtbar Label8' |
    cat "$arbeit/orte" - | timeout "$(rest)" wine "$bediener" >"$arbeit/$dpi" || {
    echo "at $dpi dpi:"
    cat "$arbeit/$dpi"
    berichte_orva
    exit 1
  }
  ruhiges_bild root "$ausgabe/orva_win32_$dpi.png"
  printf '%s\n' 'click Command5' | cat "$arbeit/orte" - | timeout "$(rest)" wine "$bediener" >/dev/null
  warte_bis 10 beendet "$orva_pid" || { echo "the program did not end at $dpi dpi"; exit 1; }
  read -r breite hoehe < <(sed -n 's/^groesse = //p' "$arbeit/$dpi")
  echo "$dpi dpi: client area $breite x $hoehe, $(grep Label7 "$arbeit/$dpi"), $ausgabe/orva_win32_$dpi.png"
  # The category frame's edge beside the label of the given unit, which reaches into the frame by a fraction of a pixel.
  grep -x 'Frame1.Kante = ganz' "$arbeit/$dpi" || { echo "at $dpi dpi: $(grep Kante "$arbeit/$dpi")"; fehler=1; }
  # What the frames hold shows on the screen: the category buttons, the credit, the result and the explanation.
  for name in OptDruck Label9 Label7 Label8; do
    grep -x "$name.Sichtbar = ja" "$arbeit/$dpi" || { echo "at $dpi dpi $name shows nothing on the screen"; fehler=1; }
  done
  # The given unit's list as the program drew it, filled at the start: its drop-down button with its arrow.
  grep -x 'Combo1.Pfeil = gezeichnet' "$arbeit/$dpi" || { echo "at $dpi dpi: $(grep Pfeil "$arbeit/$dpi")"; fehler=1; }
  # The given unit's list shows its text in the middle of its box: as many rows above it as below, give or take a
  # forty-eighth of an inch (descenders and the glyphs' own air).
  read -r oben _ unten _ < <(sed -n 's/^Combo1.Textlage = //p' "$arbeit/$dpi" | tr -d ,)
  echo "$dpi dpi: the given unit's text $oben px below its box's top edge, $unten px above its foot"
  if [ $((oben - unten)) -gt $((dpi / 48)) ] || [ $((unten - oben)) -gt $((dpi / 48)) ]; then
    echo "at $dpi dpi the given unit's text is not in the middle of its box"
    fehler=1
  fi
  # 1440 twips an inch.
  soll_breite=$((8400 * dpi / 1440)) soll_hoehe=$((6360 * dpi / 1440))
  if [ $((breite - soll_breite)) -gt 1 ] || [ $((soll_breite - breite)) -gt 1 ] ||
    [ $((hoehe - soll_hoehe)) -gt 1 ] || [ $((soll_hoehe - hoehe)) -gt 1 ]; then
    echo "at $dpi dpi the client area should be $soll_breite x $soll_hoehe"
    fehler=1
  fi
done
exit "$fehler"
