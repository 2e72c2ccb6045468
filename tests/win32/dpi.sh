#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The window at 192, 144 and 96 dpi (200, 150 and 100 %; Wine's LogPixels, read when the prefix's server starts):
# its client area grows with the dpi, 8400 x 6360 twips at each, the category frame's edge is whole beside the
# label that reaches into it, and a list filled at the start shows its drop-down arrow and its text in the middle of
# its box. A screenshot of each is kept in the build folder (orva_win32_DPI.png, the value "12,5" converted and
# shown) for a person to look at: every text whole, "12,5" with its comma, the result's leading digits.
# Then the window started at 96 dpi is told it moved to monitors of 192, 144 and 96 dpi, as Windows tells it (the size
# it asks for there, WM_GETDPISCALEDSIZE, then WM_DPICHANGED with a rectangle of that size), and after each move it
# must be as the window started at that dpi: its outer size, which it asked for, its small icon, and each control's
# rectangle in the client area and font, read inside the program. Wine keeps the system metrics it draws with at the
# dpi its server started with: its frame and caption, and a list's drop-down button, which the list lays its field
# out beside. There the moved window may differ from a start by exactly those, which the test names: the frame as at
# 96 dpi around the same outer size, the button as wide as at 96 dpi at the same right edge, the field as much wider.
# After three more round trips back at 96 dpi, the program holds no more GDI objects than at its start (the fonts of
# the dpi it left freed). What the client printed at each step is kept in the build folder too (bediener_*.txt).
# Restarts the prefix's server for each dpi, so it runs alone (RUN_SERIAL), and leaves the prefix at 96 dpi with a
# server kept up, as the fixture started it.
# Usage: dpi.sh ORVA_EXE ORVA_SCRIPT_EXE ORVA_BEDIENER_EXE OUTPUT_FOLDER
set -Eeuo pipefail
shopt -s inherit_errexit
orva=$1 skript=$2 bediener=$3 ausgabe=$4
# shellcheck source=wine_werkzeug.sh
. "$(dirname "$0")/wine_werkzeug.sh"
werkzeuge_da wine wineserver import
# The servers it starts make their desktop on this test's display, which may be one of its own.
richte_ein dpi neu
mkdir -p "$ausgabe"

# Every failure says which step it was in, and shows what the client printed in it.
schritt="setting up" protokoll=""
# shellcheck disable=SC2317 # called from the ERR trap below, which shellcheck does not follow past the script's exit
scheitert() {
  # Once, where the failure leaves the script, not again in each subshell it passes through.
  [ "$BASH_SUBSHELL" -eq 0 ] || return 0
  echo "the dpi test failed in the step: $schritt (line $1: $2)"
  if [ -n "$protokoll" ] && [ -s "$protokoll" ]; then
    echo "the client printed ($protokoll):"
    cat "$protokoll"
  fi
}
trap 'scheitert "$LINENO" "$BASH_COMMAND"' ERR

# The server and what Wine starts beside it outlive this script: they must not keep its output, CTest's pipe, open.
# Each server gets its desktop before the program starts, the last one too, which the later tests use.
server_dpi=96
setze_dpi() {
  server_dpi=$1
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  starte_server_neu
  schreibtisch_bereit "$bediener" || { echo "Wine's desktop did not start at $1 dpi"; return 1; }
}
trap '[ "$server_dpi" -eq 96 ] || setze_dpi 96 || true; raeume_auf' EXIT

# bediene_schritte NAME STEP...: the program started, the client run through the steps after the controls' places;
# its lines in $ausgabe/bediener_NAME.txt (protokoll). Fails, after the client's lines, where the client does.
bediene_schritte() {
  protokoll=$ausgabe/bediener_$1.txt
  shift
  starte_orva "$orva"
  printf '%s\n' "$@" | cat "$arbeit/orte" - | timeout "$(rest)" wine "$bediener" >"$protokoll" || {
    berichte_orva
    return 1
  }
}

# beende_orva: Beenden clicked, and the program ended.
beende_orva() {
  printf '%s\n' 'click Command5' | cat "$arbeit/orte" - | timeout "$(rest)" wine "$bediener" >/dev/null
  warte_bis 10 beendet "$orva_pid" || { echo "the program did not end"; return 1; }
}

# lage_von FILE [DPI]: the window's and the controls' lines of "lage" in the client's FILE; with DPI, those after
# the window was moved to DPI dpi (the first such move).
lage_von() {
  awk -v dpi="${2:-}" '
    /^dpi / { if (dpi == "") exit; if (gefunden) exit; gefunden = ($2 == dpi); next }
    (dpi == "" || gefunden) && /^[[:alnum:]]+\.(Aussen|Innen|Symbol|Lage|Schrift|Feld|Knopf) = / { print }
  ' "$1"
}

# vergleiche DPI START GRUND MOVED: the moved window's values (MOVED) against a start at DPI dpi (START), value for
# value; where one differs, it must differ by Wine's metrics at the server's 96 dpi alone, as the start at 96 dpi
# (GRUND) has them: prints each, and fails for any other difference.
vergleiche() {
  awk -v dpi="$1" -F ' = ' '
    FNR == 1 { datei++ }
    datei == 1 { s[$1] = $2; folge[++n] = $1; next }
    datei == 2 { g[$1] = $2; next }
    { v[$1] = $2 }
    function zahlen(text, feld) { return split(text, feld, " ") }
    # Wine draws its frame and caption as at 96 dpi around the outer size the window asked for.
    function rahmen(   a, ga, gi, i) {
      zahlen(v["Form1.Aussen"], a); zahlen(g["Form1.Aussen"], ga); zahlen(g["Form1.Innen"], gi); zahlen(v[k], i)
      if (i[1] != a[1] - (ga[1] - gi[1]) || i[2] != a[2] - (ga[2] - gi[2])) return 0
      erklaert[++e] = sprintf("%s = %s (%s at a start at %d dpi): Wine keeps its frame and caption as at 96 dpi, %d x %d px beyond the client area", k, v[k], s[k], dpi, ga[1] - gi[1], ga[2] - gi[2])
      return 1
    }
    # Wine draws a list'"'"'s drop-down button as wide as at 96 dpi, at the same right edge.
    function knopf(   a, b, c) {
      zahlen(s[k], a); zahlen(v[k], b); zahlen(g[k], c)
      if (b[2] != a[2] || b[3] != a[3] || b[4] != a[4] || b[3] - b[1] != c[3] - c[1]) return 0
      erklaert[++e] = sprintf("%s = %s (%s at a start at %d dpi): Wine draws the drop-down button %d px wide, as at 96 dpi, where a start at %d dpi draws it %d px wide", k, v[k], s[k], dpi, b[3] - b[1], dpi, a[3] - a[1])
      return 1
    }
    # The list lays its field out beside that button: as much wider, its other edges where a start has them.
    function feld(   a, b, ka, kb, name) {
      name = k; sub(/\.Feld$/, ".Knopf", name)
      zahlen(s[k], a); zahlen(v[k], b); zahlen(s[name], ka); zahlen(v[name], kb)
      if (b[1] != a[1] || b[2] != a[2] || b[4] != a[4] || b[3] - a[3] != (ka[3] - ka[1]) - (kb[3] - kb[1])) return 0
      erklaert[++e] = sprintf("%s = %s (%s at a start at %d dpi): the list lays its field out beside that button, %d px wider", k, v[k], s[k], dpi, b[3] - a[3])
      return 1
    }
    END {
      for (i = 1; i <= n; i++) {
        k = folge[i]
        if (!(k in v)) { print "  " k ": not read after the move to " dpi " dpi"; fehler = 1; continue }
        if (v[k] == s[k]) { gleich++; continue }
        if (k == "Form1.Innen" && rahmen()) continue
        if (k ~ /\.Knopf$/ && knopf()) continue
        if (k ~ /\.Feld$/ && feld()) continue
        print "  " k " = " v[k] " after the move to " dpi " dpi, " s[k] " at a start at " dpi " dpi"
        fehler = 1
      }
      if (n == 0) { print "  no values of a start at " dpi " dpi"; fehler = 1 }
      printf "after the move to %d dpi: %d of %d values as at a start at %d dpi\n", dpi, gleich, n, dpi
      for (i = 1; i <= e; i++) print "  " erklaert[i]
      exit fehler
    }' "$2" "$3" "$4"
}

orte "$skript" >"$arbeit/orte"
controls=$(grep -c '^ort ' "$arbeit/orte")
fehler=0
for dpi in 192 144 96; do
  schritt="the window started at $dpi dpi"
  setze_dpi "$dpi"
  bediene_schritte "$dpi" 'paste "12,5"' 'click Command1' 'show Label7' 'groesse' 'kante Frame1' 'pfeil Combo1' \
    'textlage Combo1' 'sichtbar OptDruck' 'sichtbar Label9' 'sichtbar Label7' 'sichtbar Label8' 'lage'
  ruhiges_bild root "$ausgabe/orva_win32_$dpi.png"
  beende_orva
  lage_von "$protokoll" >"$arbeit/lage_$dpi"
  [ "$(grep -c '\.Lage = ' "$arbeit/lage_$dpi")" -eq "$controls" ] ||
    { echo "at $dpi dpi the client read not all $controls controls' places"; exit 1; }
  read -r breite hoehe < <(sed -n 's/^groesse = //p' "$protokoll")
  echo "$dpi dpi: client area $breite x $hoehe, $(grep Label7 "$protokoll"), $ausgabe/orva_win32_$dpi.png"
  # The category frame's edge beside the label of the given unit, which reaches into the frame by a fraction of a pixel.
  grep -x 'Frame1.Kante = ganz' "$protokoll" || { echo "at $dpi dpi: $(grep Kante "$protokoll")"; fehler=1; }
  # What the frames hold shows on the screen: the category buttons, the credit, the result and the explanation.
  for name in OptDruck Label9 Label7 Label8; do
    grep -x "$name.Sichtbar = ja" "$protokoll" || { echo "at $dpi dpi $name shows nothing on the screen"; fehler=1; }
  done
  # The given unit's list as the program drew it, filled at the start: its drop-down button with its arrow.
  grep -x 'Combo1.Pfeil = gezeichnet' "$protokoll" || { echo "at $dpi dpi: $(grep Pfeil "$protokoll")"; fehler=1; }
  # The given unit's list shows its text in the middle of its box: as many rows above it as below, give or take a
  # forty-eighth of an inch (descenders and the glyphs' own air).
  read -r oben _ unten _ < <(sed -n 's/^Combo1.Textlage = //p' "$protokoll" | tr -d ,)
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

# The server is at 96 dpi now. The window moved from monitor to monitor, then three round trips more.
schritt="the window started at 96 dpi, moved to 192, 144 and 96 dpi"
schritte=('paste "12,5"' 'click Command1' 'gdi' 'dpi 192' 'lage' 'dpi 144' 'lage' 'dpi 96' 'lage')
for _ in 1 2 3; do schritte+=('dpi 192' 'dpi 144' 'dpi 96'); done
bediene_schritte umzug "${schritte[@]}" 'gdi'
beende_orva
for dpi in 192 144 96; do
  schritt="the window moved to $dpi dpi, held against the start at $dpi dpi"
  # The window asked for its size at the new dpi: the outer size of a start there.
  read -r breite hoehe wie < <(sed -n "s/^dpi $dpi = //p" "$protokoll" | head -n 1)
  echo "moved to $dpi dpi, the window asked for $breite x $hoehe ($wie), a start there has $(
    sed -n 's/^Form1.Aussen = //p' "$arbeit/lage_$dpi")"
  if [ "$wie" != erfragt ] || [ "$breite $hoehe" != "$(sed -n 's/^Form1.Aussen = //p' "$arbeit/lage_$dpi")" ]; then
    echo "moved to $dpi dpi, the window did not ask for the size of a start there"
    fehler=1
  fi
  lage_von "$protokoll" "$dpi" >"$arbeit/bewegt_$dpi"
  vergleiche "$dpi" "$arbeit/lage_$dpi" "$arbeit/lage_96" "$arbeit/bewegt_$dpi" || fehler=1
done
schritt="the GDI objects after the round trips"
mapfile -t gdi < <(sed -n 's/^gdi = //p' "$protokoll")
[ "${#gdi[@]}" -eq 2 ] || { echo "the client counted the GDI objects ${#gdi[@]} times, not twice"; exit 1; }
vorher=${gdi[0]} nachher=${gdi[1]}
echo "GDI objects of the program: $vorher at its start at 96 dpi, $nachher back at 96 dpi after four round trips"
if [ "$nachher" -gt "$vorher" ]; then
  echo "the program holds more GDI objects after its round trips through 192 and 144 dpi than at its start"
  fehler=1
fi
exit "$fehler"
