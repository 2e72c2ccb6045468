#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# A whole session as a blind German user hears it: Orca, in German, speaks what the real program shows while the
# keyboard alone drives every control. Every key waits until Orca has finished speaking; the transcript, each key
# as a line "> KEY" and then each utterance as a line, must be the expected one exactly.
# Usage: orca_sitzung.sh ORVA EXPECTED [OUTPUT_FOLDER] (where the German locale is generated once, the transcript
# and a screenshot of a failure go; the current folder by default); with ORVA_ORCA_ERKUNDEN=FILE it leaves
# everything running for a person to drive; with ORVA_ORCA_DEBUG=FILE Orca writes its debug log there (when it ends)
set -Eeuo pipefail
orva=$1
erwartet=$2
ausgabe=${3:-$PWD}
# shellcheck source=xvfb_anzeige.sh
. "$(dirname "$0")/xvfb_anzeige.sh"
orca_werkzeuge_da localedef
bibliotheken_da gtk
[ -f /usr/share/i18n/locales/de_DE ] || { echo "the locale sources (package locales) are missing"; exit 77; }

# German as the user has it, from a locale of the test's own.
sprachen=$ausgabe/locale
erzeuge_deutsch "$sprachen"

richte_arbeit_ein orva_orca_sitzung "$ausgabe"
gesprochen=$arbeit/gesprochen.txt
: >"$gesprochen"
scheitern() {
  echo "FAILED: $*"
  echo "--- spoken:"; cat "$gesprochen"
  echo "--- orva:"; grep -v keyEventError "$arbeit/orva.log" 2>/dev/null || true
  exit 1
}

[ -n "${ORVA_ORCA_ERKUNDEN:-}" ] || frist
lade_fakten
export LOCPATH=$sprachen LANG=de_DE.UTF-8 LANGUAGE=''
starte_orca_umgebung "$gesprochen" de en

starte_orca "$arbeit" "$gesprochen" "${ORVA_ORCA_DEBUG:-}" || scheitern "Orca is not ready"

# What Orca says from here on is the program's.
gelesen=$(stat -c %s "$gesprochen")
starte_orva "$orva" || scheitern "the program's window did not show"
erkunden_falls_gewuenscht

# The transcript: each key as "> KEY", then what Orca said of it, one utterance a line.
mitschrift=$ausgabe/orca_sitzung.txt
beginne_mitschrift "$mitschrift" "$erwartet"

# The window as Orca presents it when it opens.
warte_bis 30 grep -qF "$ORVA_FENSTERTITEL" "$gesprochen" || scheitern "Orca did not present the window"
warte_auf_stille "$gesprochen" "$gelesen"
schreibe_mit

# Every control by Tab, round to the category group, and back by Shift+Tab.
taste Tab Tab Tab Tab Tab Tab Tab Tab
taste shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
# The arrows through all 15 categories: up from pressure to the first one, down to the last, back to power.
taste Up Up Up Up Up Up Up Up Up Up Up
taste Down Down Down Down Down Down Down Down Down Down Down Down Down Down
taste Up Up
# Each list by arrows: kilowatts in watts, the output format one down and back.
taste Tab Down Tab Down Down Tab
# 5 kW in W, typed over the selected value.
taste 5 Tab Down Up Tab space
# 12,7 kW: the value edited, a letter refused, the last digit taken back and another typed.
taste shift+Tab shift+Tab BackSpace 1 2 comma 5 a BackSpace 7 Tab Tab space
# No value: the error's title and prompt.
taste shift+Tab shift+Tab BackSpace Tab Tab space Return
# -300 °C in kelvin, pasted, as the field takes no typed minus: below absolute zero.
taste shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Up Up Up Up Up Up Up Up Up
taste Tab Tab Down Tab
# Put there only now, as another program puts it (the value field takes a minus sign only so): each GO copies its
# result.
zwischenablage "-300" || scheitern "no clipboard"
taste shift+Insert Tab Tab space Return
# Roman: 2024 to a numeral, then XIV to a number, with the check the program asks for.
taste shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Down Down
taste Tab Tab Down Tab 2 0 2 4 Tab space
taste shift+Tab shift+Tab shift+Tab Down Tab Up Tab X I V Tab space Return
taste Tab Tab Tab Tab space Return
# The log with no printer, then the end and its farewell.
taste Tab space Return
taste Tab space Return
warte_auf_orvas_ende || scheitern "the program did not end"

if ! diff -u "$erwartet" "$mitschrift"; then
  scheitern "Orca said other than expected (- expected, + said); the whole transcript: $mitschrift"
fi
echo "Orca said what was expected, $(grep -vc '^> ' "$mitschrift") utterances."
