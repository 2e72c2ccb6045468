#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# What Debian's screen reader Orca speaks of the real program, driven by the keyboard alone: on a private X display
# with a window manager, a private D-Bus session with its accessibility bus, and speech-dispatcher whose generic
# output module writes every utterance to a file instead of a sound card.
# Usage: orca_spricht.sh ORVA [OUTPUT_FOLDER] (where a screenshot goes when the test fails, the current folder by
# default); with ORVA_ORCA_ERKUNDEN=FILE it leaves everything running for a person to drive
set -Eeuo pipefail
orva=$1
ausgabe=${2:-$PWD}
# shellcheck source=xvfb_anzeige.sh
. "$(dirname "$0")/xvfb_anzeige.sh"
# shellcheck disable=SC2119 # the common tools alone
orca_werkzeuge_da

richte_arbeit_ein orva_orca "$ausgabe"
gesprochen=$arbeit/gesprochen.txt
: >"$gesprochen"
scheitern() {
  echo "FAILED: $*"
  echo "--- spoken:"; cat "$gesprochen"
  echo "--- orca said:"; grep -a 'SPEECH OUTPUT' "$arbeit/orca.debug" 2>/dev/null | tail -n 60 || true
  # Qt notes each key that Orca answers late; that says nothing here.
  echo "--- orva:"; grep -v keyEventError "$arbeit/orva.log" 2>/dev/null || true
  echo "--- speech-dispatcher:"; tail -n 20 "$arbeit/speechd.log" 2>/dev/null || true
  exit 1
}

[ -n "${ORVA_ORCA_ERKUNDEN:-}" ] || frist
lade_fakten
export LANG=C.UTF-8 LANGUAGE=
starte_orca_umgebung "$gesprochen" en

starte_orca "$arbeit" "$gesprochen" "$arbeit/orca.debug" || scheitern "Orca is not ready"

starte_orva "$orva" || scheitern "the program's window did not show"
erkunden_falls_gewuenscht

# What Orca speaks from here on is what the next wait looks at.
marke=0
merke() { marke=$(wc -l <"$gesprochen"); }
# How often Orca has spoken a line holding TEXT (a fixed string) since the mark.
gesagt() { tail -n +$((marke + 1)) "$gesprochen" | grep -cF -- "$1" || true; }
# Waits until Orca has spoken TEXT since the mark.
warte_auf() {  # TEXT
  warte_bis 30 schon_gesagt "$1" || scheitern "Orca did not say \"$1\""
}
schon_gesagt() { [ "$(gesagt "$1")" -ge 1 ]; }
# tasten KEY...: one at a time, each once Orca has said what the one before brought and fallen quiet.
tasten() {
  local taste groesse
  for taste in "$@"; do
    groesse=$(stat -c %s "$gesprochen")
    xdotool key "$taste"
    warte_auf_stille "$gesprochen" "$groesse"
  done
}
warte_auf "$ORVA_FENSTERTITEL frame"

# Leistung, 5 kW in W: the result and its unit, without the focus leaving GO. Picking units with the arrows tells
# of the entries, not of the selection they replace nor of the text they delete.
merke
tasten Down Tab Down Tab Down Down
warte_auf "Watt [W]"
[ "$(gesagt unselected)" -eq 0 ] || scheitern "Orca told of a selection lost that nobody dropped"
[ "$(gesagt "Selection deleted")" -eq 0 ] || scheitern "Orca told of a picked entry as of a selection deleted"
tasten Tab 5 Tab Tab
warte_auf "GO push button"
merke
tasten space
warte_auf "5000 W"
# The same result once more is said once more.
merke
tasten space
warte_auf "5000 W"

# No value: the error's title and prompt.
tasten shift+Tab shift+Tab BackSpace Tab Tab
warte_auf "GO push button"
merke
tasten space
warte_auf "Fehler13 - keine gültige Zahl eingegeben"
warte_auf "Bitte eine gültige Zahl eingeben"
tasten Return

# Roman: 2024 to a numeral, then XIV to a number, which asks for the check first.
tasten shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Up Up Up Up Up Up Up
warte_auf "Römisches Zahlensystem"
merke
tasten Tab Tab Down Tab 2 0 2 4 Tab space
warte_auf "MMXXIV römische Zahl"
merke
tasten shift+Tab shift+Tab shift+Tab Down Tab Up Tab X I V Tab space
warte_auf "P R Ü F E N Sie Ihr Ergebnis!"
merke
tasten Return
warte_auf "14 Dezimalzahl"
# The check converts the result back: the numeral with its unit, then the verdict. Its button comes after the
# category group in the tab order, which holds the selected Roman category.
merke
tasten Tab Tab Tab Tab
warte_auf "Prüfen push button"
merke
tasten space
warte_auf "Prima, Ergebnis ist o.k."
merke
tasten Return
warte_auf "XIV römische Zahl"

echo "Orca said:"
cat "$gesprochen"
