#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# When the window gives screen readers its names (Zugangsprobe.cpp): none at the start; all of them at a client's
# first question, before the answer comes back to the client, even where it asks first a list's text field; once
# only; and all of them when a result is said to a client that never asked. The result label is a polite live region
# (its live setting given with the names); each result written, the same one again too, raises its name change and
# then its live region's change, each once its text is in the label. As a window goes, every annotation comes off
# while its window is still there. The list's own windows keep their user data, and every window whose procedure the
# program replaced has its own back at its last message. With Windows' own service, COM is set up for the window's
# thread at the question, not before. The value field is described by the unit beside it, then its tool tip, as the
# unit reads at each step: at the question, after a change of category (the same one clicked again gives nothing
# anew), after another given unit is picked, and as the model takes the tip and then the unit away; each description
# given anew is told after it is set (its description change). A window whose category and unit change before any
# question gives nothing until it is asked, and then the unit as it reads then. Every other control the keyboard comes
# to is described by its tool tip, as the layout has it, from the first question on: both GO buttons, "Beenden", the
# list of the given unit and its text field; an option button, without a tip, is not. As the model changes tips, the
# descriptions follow: the list's another (the list and its field), the option button's given one, the same again
# (nothing anew), "Beenden"'s emptied (its description taken off).
# Usage: zugang.sh ORVA_ZUGANGSPROBE_EXE
set -Eeuo pipefail
shopt -s inherit_errexit
probe=$1
# shellcheck source=wine_werkzeug.sh
. "$(dirname "$0")/wine_werkzeug.sh"
werkzeuge_da wine
richte_ein zugang

cat >"$arbeit/erwartet" <<'ENDE'
first window shown: service asked 0 times, 0 annotations
asked at the list field "MegaPascal [MPa]": service asked 1 times, 21 annotations, 21 at the answer
  Button "P R Ü F E N" name "Prüfen"
  ComboBox "Extrem (bis 15 Ziffern x 10^3 Stellen)" name "Ausgabeformat"
  Edit "Extrem (bis 15 Ziffern x 10^3 Stellen)" name "Ausgabeformat"
  Edit "1" name "Ausgangswert"
  ComboBox "MegaPascal [MPa]" name "gesuchte Maßeinheit"
  Edit "MegaPascal [MPa]" name "gesuchte Maßeinheit"
  ComboBox "MegaPascal [MPa]" name "gegebene Maßeinheit"
  Edit "MegaPascal [MPa]" name "gegebene Maßeinheit"
  Button "GO" description "Berechne"
  ComboBox "Extrem (bis 15 Ziffern x 10^3 Stellen)" description "wählen Sie die Art der Ausgabedarstellung"
  Edit "Extrem (bis 15 Ziffern x 10^3 Stellen)" description "wählen Sie die Art der Ausgabedarstellung"
  ComboBox "MegaPascal [MPa]" description "wählen Sie die gesuchte Maßeinheit aus"
  Edit "MegaPascal [MPa]" description "wählen Sie die gesuchte Maßeinheit aus"
  ComboBox "MegaPascal [MPa]" description "wählen Sie die gegebene Maßeinheit aus"
  Edit "MegaPascal [MPa]" description "wählen Sie die gegebene Maßeinheit aus"
  Static "" description "Ergebnis"
  Button "Beenden" description "Schluß mit lustig"
  Button "Protokoll drucken" description "den Inhalt vom Speicher drucken"
  Button "GO" description "Berechne"
  Edit "1" description "MPa. Bitte Wert (Zahl) eingeben [ab V 1.5 mit Punkt oder Komma]"
  Static "" live setting polite
asked again at the window: service asked 1 times, 21 annotations
user data of the list's field and open list: 0, 0
at the question: first GO described "Berechne"
at the question: second GO described "Berechne"
at the question: "Beenden" described "Schluß mit lustig"
at the question: list "gegebene Maßeinheit" described "wählen Sie die gegebene Maßeinheit aus"
at the question: its field described "wählen Sie die gegebene Maßeinheit aus"
at the question: option button "Länge [l]" not described
at the question: value field described "MPa. Bitte Wert (Zahl) eingeben [ab V 1.5 mit Punkt oder Komma]"
category "Länge [l]" clicked: value field described "km. Bitte Wert (Zahl) eingeben [ab V 1.5 mit Punkt oder Komma]"
  Edit "1" description "km. Bitte Wert (Zahl) eingeben [ab V 1.5 mit Punkt oder Komma]"
  event Edit "1" description change
"Länge [l]" clicked again: value field described "km. Bitte Wert (Zahl) eingeben [ab V 1.5 mit Punkt oder Komma]"
given unit "Meter [m]" picked: value field described "m. Bitte Wert (Zahl) eingeben [ab V 1.5 mit Punkt oder Komma]"
  Edit "1" description "m. Bitte Wert (Zahl) eingeben [ab V 1.5 mit Punkt oder Komma]"
  event Edit "1" description change
the field's tool tip emptied by the model: value field described "m"
  Edit "1" description "m"
  event Edit "1" description change
the unit's caption emptied by the model: value field not described
  cleared Edit "1": description (the window still there)
  event Edit "1" description change
the given unit's list given another tool tip by the model: first GO described "Berechne"
the given unit's list given another tool tip by the model: second GO described "Berechne"
the given unit's list given another tool tip by the model: "Beenden" described "Schluß mit lustig"
the given unit's list given another tool tip by the model: list "gegebene Maßeinheit" described "die Einheit des Ausgangswerts"
the given unit's list given another tool tip by the model: its field described "die Einheit des Ausgangswerts"
the given unit's list given another tool tip by the model: option button "Länge [l]" not described
  ComboBox "Meter [m]" description "die Einheit des Ausgangswerts"
  event ComboBox "Meter [m]" description change
  Edit "Meter [m]" description "die Einheit des Ausgangswerts"
  event Edit "Meter [m]" description change
"Länge [l]" given a tool tip by the model: first GO described "Berechne"
"Länge [l]" given a tool tip by the model: second GO described "Berechne"
"Länge [l]" given a tool tip by the model: "Beenden" described "Schluß mit lustig"
"Länge [l]" given a tool tip by the model: list "gegebene Maßeinheit" described "die Einheit des Ausgangswerts"
"Länge [l]" given a tool tip by the model: its field described "die Einheit des Ausgangswerts"
"Länge [l]" given a tool tip by the model: option button "Länge [l]" described "Längen von mm bis km"
  Button "Länge [l]" description "Längen von mm bis km"
  event Button "Länge [l]" description change
the same tool tip again: first GO described "Berechne"
the same tool tip again: second GO described "Berechne"
the same tool tip again: "Beenden" described "Schluß mit lustig"
the same tool tip again: list "gegebene Maßeinheit" described "die Einheit des Ausgangswerts"
the same tool tip again: its field described "die Einheit des Ausgangswerts"
the same tool tip again: option button "Länge [l]" described "Längen von mm bis km"
"Beenden"'s tool tip emptied by the model: first GO described "Berechne"
"Beenden"'s tool tip emptied by the model: second GO described "Berechne"
"Beenden"'s tool tip emptied by the model: "Beenden" not described
"Beenden"'s tool tip emptied by the model: list "gegebene Maßeinheit" described "die Einheit des Ausgangswerts"
"Beenden"'s tool tip emptied by the model: its field described "die Einheit des Ausgangswerts"
"Beenden"'s tool tip emptied by the model: option button "Länge [l]" described "Längen von mm bis km"
  cleared Button "Beenden": description (the window still there)
  event Button "Beenden" description change
first window gone:
  cleared Button "P R Ü F E N": name (the window still there)
  cleared ComboBox "Extrem (bis 15 Ziffern x 10^3 Stellen)": name, description (the window still there)
  cleared Edit "Extrem (bis 15 Ziffern x 10^3 Stellen)": name, description (the window still there)
  cleared Edit "1": name (the window still there)
  cleared ComboBox "Kilometer [km]": name, description (the window still there)
  cleared Edit "Kilometer [km]": name, description (the window still there)
  cleared ComboBox "Meter [m]": name, description (the window still there)
  cleared Edit "Meter [m]": name, description (the window still there)
  cleared Button "GO": description (the window still there)
  cleared Static "": description, live setting (the window still there)
  cleared Button "Protokoll drucken": description (the window still there)
  cleared Button "GO": description (the window still there)
  cleared Button "Länge [l]": description (the window still there)
  28 windows with a replaced procedure at their last message, 0 without their own after it
second window shown, "7" typed: service asked 0 times
GO clicked: service asked 1 times, 21 annotations, the result "7"
  Button "P R Ü F E N" name "Prüfen"
  ComboBox "Extrem (bis 15 Ziffern x 10^3 Stellen)" name "Ausgabeformat"
  Edit "Extrem (bis 15 Ziffern x 10^3 Stellen)" name "Ausgabeformat"
  Edit "7" name "Ausgangswert"
  ComboBox "MegaPascal [MPa]" name "gesuchte Maßeinheit"
  Edit "MegaPascal [MPa]" name "gesuchte Maßeinheit"
  ComboBox "MegaPascal [MPa]" name "gegebene Maßeinheit"
  Edit "MegaPascal [MPa]" name "gegebene Maßeinheit"
  Button "GO" description "Berechne"
  ComboBox "Extrem (bis 15 Ziffern x 10^3 Stellen)" description "wählen Sie die Art der Ausgabedarstellung"
  Edit "Extrem (bis 15 Ziffern x 10^3 Stellen)" description "wählen Sie die Art der Ausgabedarstellung"
  ComboBox "MegaPascal [MPa]" description "wählen Sie die gesuchte Maßeinheit aus"
  Edit "MegaPascal [MPa]" description "wählen Sie die gesuchte Maßeinheit aus"
  ComboBox "MegaPascal [MPa]" description "wählen Sie die gegebene Maßeinheit aus"
  Edit "MegaPascal [MPa]" description "wählen Sie die gegebene Maßeinheit aus"
  Static "7" description "Ergebnis"
  Button "Beenden" description "Schluß mit lustig"
  Button "Protokoll drucken" description "den Inhalt vom Speicher drucken"
  Button "GO" description "Berechne"
  Edit "7" description "MPa. Bitte Wert (Zahl) eingeben [ab V 1.5 mit Punkt oder Komma]"
  Static "7" live setting polite
  event Static "7" name change
  event Static "7" live region changed
"8" typed, GO clicked: 21 annotations
  event Static "8" name change
  event Static "8" live region changed
"8" typed again, GO clicked: 21 annotations
  event Static "8" name change
  event Static "8" live region changed
second window gone:
  cleared Button "P R Ü F E N": name (the window still there)
  cleared ComboBox "Extrem (bis 15 Ziffern x 10^3 Stellen)": name, description (the window still there)
  cleared Edit "Extrem (bis 15 Ziffern x 10^3 Stellen)": name, description (the window still there)
  cleared Edit "8": name, description (the window still there)
  cleared ComboBox "MegaPascal [MPa]": name, description (the window still there)
  cleared Edit "MegaPascal [MPa]": name, description (the window still there)
  cleared ComboBox "MegaPascal [MPa]": name, description (the window still there)
  cleared Edit "MegaPascal [MPa]": name, description (the window still there)
  cleared Button "GO": description (the window still there)
  cleared Static "8": description, live setting (the window still there)
  cleared Button "Beenden": description (the window still there)
  cleared Button "Protokoll drucken": description (the window still there)
  cleared Button "GO": description (the window still there)
  28 windows with a replaced procedure at their last message, 0 without their own after it
third window, Windows' own service: COM set up before the question: no, after it: yes
fourth window shown, category "Länge [l]" clicked, "Meter [m]" picked: service asked 0 times, 0 annotations
asked at the value field (service asked 1 times): value field described "m. Bitte Wert (Zahl) eingeben [ab V 1.5 mit Punkt oder Komma]"
ENDE
timeout "$(rest)" wine "$probe" | tr -d '\r' >"$arbeit/gesehen"

# Each step's description of a control said by the step's and the control's name where it is missing or stale,
# before the whole comparison.
schritte=0
falsch=0
while IFS= read -r zeile; do
  case $zeile in
    *" not described") wer=${zeile% not described} ;;
    *) wer=${zeile% described \"*} ;;
  esac
  schritte=$((schritte + 1))
  gesehen=$(grep -F -m1 -x -e "$wer not described" "$arbeit/gesehen" ||
    grep -F -m1 -e "$wer described \"" "$arbeit/gesehen" || true)
  if [ "$gesehen" != "$zeile" ]; then
    echo "step \"${wer%%: *}\": expected ${zeile#"${wer%%: *}: "}; the probe printed: ${gesehen:-no such step}"
    falsch=$((falsch + 1))
  fi
done < <(grep -E '^[^ ].*( described "| not described$)' "$arbeit/erwartet")
[ "$schritte" -gt 0 ] || { echo "no step of a control's description to check"; exit 1; }
diff -u --label expected --label probe "$arbeit/erwartet" "$arbeit/gesehen"
[ "$falsch" -eq 0 ] || exit 1
echo "the names came at the first question and with the first result, not before; the live region's events after" \
  "its text; the annotations went before their windows, and the replaced procedures gave way at the windows' end;" \
  "each control was described as its unit and tool tip read: $schritte descriptions at their steps"
