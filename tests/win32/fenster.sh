#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The real window under Wine, driven as a user drives it: each scenario of szenarien/ runs through orva_bediener
# against the started program (clicks, typed keys, picks with the keyboard, pastes; every message box read and closed)
# and through orva-script; the window must show, line for line, what the driver prints for the same steps. Then the
# names screen readers get through MSAA and the result's announcement, as the test expects them.
# Usage: fenster.sh ORVA_EXE ORVA_SCRIPT_EXE ORVA_BEDIENER_EXE
set -Eeuo pipefail
shopt -s inherit_errexit
orva=$1 skript=$2 bediener=$3
hier=$(dirname "$0")
# shellcheck source=wine_werkzeug.sh
. "$hier/wine_werkzeug.sh"
werkzeuge_da wine
richte_ein fenster

orte "$skript" >"$arbeit/orte"
fehler=0 anzahl=0

# wie_erwartet NAME WHAT: the steps of arbeit/NAME.orva through the window, which must print arbeit/NAME.erwartet.
wie_erwartet() {
  bediene "$orva" "$bediener" "$arbeit/orte" "$arbeit/$1.orva" >"$arbeit/$1.fenster" || true
  if diff -u --label expected --label window "$arbeit/$1.erwartet" "$arbeit/$1.fenster"; then
    echo "$1: $2"
  else
    echo "$1: the window showed otherwise (the diff above: - expected, + window)"
    fehler=1
  fi
}
for szenario in "$hier"/szenarien/*.orva; do
  name=$(basename "$szenario" .orva)
  modell "$skript" "$szenario" >"$arbeit/$name.modell"
  bediene "$orva" "$bediener" "$arbeit/orte" "$szenario" >"$arbeit/$name.fenster" || true
  if diff -u --label "orva-script $name" --label "window $name" "$arbeit/$name.modell" "$arbeit/$name.fenster"; then
    echo "$name: the window showed the driver's $(wc -l <"$arbeit/$name.modell") lines"
  else
    fehler=1
  fi
  anzahl=$((anzahl + 1))
done
[ "$anzahl" -gt 0 ] || { echo "no scenario in $hier/szenarien"; exit 1; }

# The names a screen reader is told: a button by its caption, the value field by the caption before it. The lists
# are named by their captions too, through Dynamic Annotation (IAccPropServices::SetHwndPropStr), which Windows'
# proxies consult and Wine 8's do not: Wine names a list by its text. Their names are shown, not checked.
cat >"$arbeit/zugang.erwartet" <<'ENDE'
Command1.accName = "GO"
CommandProtdruck.accName = "Protokoll drucken"
Command5.accName = "Beenden"
OptDruck.accName = "Druck [p]"
OptLaenge.accName = "Länge [l]"
Text1.accName = "Ausgangswert"
ENDE
{
  sed -n 's/^\([[:alnum:]]*\)\.accName = .*/zugang \1/p' "$arbeit/zugang.erwartet"
  printf 'zugang %s\n' Combo1 Combo2 Combo3
  echo "click Command5"
} >"$arbeit/zugang.orva"
bediene "$orva" "$bediener" "$arbeit/orte" "$arbeit/zugang.orva" >"$arbeit/zugang.fenster" || true
echo "MSAA as Wine gives it (the lists' names and every role shown, not checked):"
grep -e accRole -e '^Combo' "$arbeit/zugang.fenster" || true
grep -v -e accRole -e '^Combo' -e '^msgbox ' -e '^end$' "$arbeit/zugang.fenster" |
  diff -u --label expected --label window "$arbeit/zugang.erwartet" - || fehler=1

# The result as a screen reader hears it from outside the program: its label's name change (EVENT_OBJECT_NAMECHANGE)
# after each GO that writes it, the same result again too, and none while a step writes no result; its name, as MSAA
# gives it, the result itself.
cat >"$arbeit/ansage.orva" <<'ENDE'
click OptLeistung
pick Combo1 1
pick Combo2 0
ansagen
paste "5"
click Command1
ansagen
click Command1
ansagen
pick Combo2 1
ansagen
click Command5
ENDE
cat >"$arbeit/ansage.erwartet" <<'ENDE'
ansagen = 0
ansagen = 1
ansage Label7 = "0,005"
ansagen = 1
ansage Label7 = "0,005"
ansagen = 0
msgbox "Update unter https://orva.invalid/" "feedback an orva@users.invalid"
end
ENDE
wie_erwartet ansage "each result written was announced once, with its name"

# The keyboard alone, as a user without a mouse goes through the window: Tab and Shift+Tab by tab index (the category
# buttons one stop), the arrows among the buttons select and set the category up, a field reached by Tab is typed
# over, Down picks the next format, Space and Return press the focused button, Return on "Beenden" ends. A list's
# field the focus has left shows no selection.
tasten=(9 9 9 9 9 9 9 9)
{
  echo "show focus"
  printf '%s\n' "press 40" "show focus" "show OptLeistung.Value" "show Combo1.Text"
  printf '%s\n' "press 38" "show focus" "show OptDruck.Value"
  printf 'press %s\nshow focus\n' "${tasten[@]}"
  printf '%s\n' "show Combo1.SelLength" "show Combo2.SelLength" "show Combo3.SelLength"
  printf '%s\n' "press 9 shift" "show focus" "press 9 shift" "show focus"
  printf '%s\n' "press 9 shift" "press 9 shift" "press 9 shift" "show focus" 'type "12,5"' "show Text1"
  printf '%s\n' "press 9" "press 40" "show Combo3.Text" "press 9" "show focus" "press 32" "show Label7"
  printf '%s\n' "press 9" "press 9" "show focus" "press 13"
} >"$arbeit/tastatur.orva"
cat >"$arbeit/tastatur.erwartet" <<'ENDE'
focus = OptDruck
focus = OptLeistung
OptLeistung.Value = True
Combo1.Text = "MegaWatt [MW]=[J/s]=[kgm²/s²]=[VA]=[var]"
focus = OptDruck
OptDruck.Value = True
focus = Combo1
focus = Combo2
focus = Text1
focus = Combo3
focus = Command1
focus = CommandProtdruck
focus = Command5
focus = OptDruck
Combo1.SelLength = 0
Combo2.SelLength = 0
Combo3.SelLength = 0
focus = Command5
focus = CommandProtdruck
focus = Text1
Text1.Text = "12,5"
Combo3.Text = "Normal (bis 7 Ziffern x 10^2 Stellen)"
focus = Command1
Label7.Caption = "12,5"
focus = Command5
msgbox "Update unter https://orva.invalid/" "feedback an orva@users.invalid"
end
ENDE
wie_erwartet tastatur "the keyboard alone went through every control as expected"

# The order a screen reader walks the window's children in, their z-order, is the driver's reading order: each frame
# just before what it holds.
{
  printf 'show order\n' | timeout "$(rest)" wine "$skript" | sed -n 's/^order = /kinder = /p'
  printf '%s\n' 'msgbox "Update unter https://orva.invalid/" "feedback an orva@users.invalid"' end
} >"$arbeit/folge.erwartet"
printf '%s\n' kinder "click Command5" >"$arbeit/folge.orva"
wie_erwartet folge "a screen reader meets the children in the driver's reading order"

# The arrows go round all the category buttons from top to bottom (the layout's Top: Länge, Masse, Zeit, Temperatur,
# Binäres, Römisches, Fläche, Volumen, Volumenstrom, Massenstrom, Dichte, Druck, Leistung, Arbeit, Kraft), Down from
# the last to the first, Up from the first to the last; each selects the button it reaches. The first focus is on
# Druck, selected: 15 times Down come back to it, and 15 times Up.
oben_nach_unten=(OptLaenge OptMasse OptZeit OptTemp OptBin OptRoem OptFlaeche OptVolumen OptVolStrom OptMassenStrom
  OptDichte OptDruck OptLeistung OptArbeit OptKraft)
druck=11
{
  echo auswahl
  for _ in "${oben_nach_unten[@]}"; do printf '%s\n' "press 40" auswahl; done
  for _ in "${oben_nach_unten[@]}"; do printf '%s\n' "press 38" auswahl; done
  printf '%s\n' "show focus" "click Command5"
} >"$arbeit/pfeile.orva"
{
  echo "auswahl = OptDruck"
  for schritt in $(seq 15); do echo "auswahl = ${oben_nach_unten[$(((druck + schritt) % 15))]}"; done
  for schritt in $(seq 15); do echo "auswahl = ${oben_nach_unten[$(((druck - schritt + 15) % 15))]}"; done
  echo "focus = OptDruck"
  echo 'msgbox "Update unter https://orva.invalid/" "feedback an orva@users.invalid"'
  echo end
} >"$arbeit/pfeile.erwartet"
wie_erwartet pfeile "the arrows went round all 15 category buttons, top to bottom and back"

# Tab and Shift+Tab into the category buttons land on the one selected, here Zeit, chosen with the mouse (the button
# of the lowest tab index is Druck): from the next stop back, and round the whole window.
{
  printf '%s\n' "click OptZeit" "press 9" "show focus" "press 9 shift" "show focus" auswahl
  printf 'press 9\n%.0s' $(seq 8)
  printf '%s\n' "show focus" auswahl "press 9 shift" "show focus" "press 9" "show focus" auswahl "click Command5"
} >"$arbeit/gruppe.orva"
cat >"$arbeit/gruppe.erwartet" <<'ENDE'
focus = Combo1
focus = OptZeit
auswahl = OptZeit
focus = OptZeit
auswahl = OptZeit
focus = Command5
focus = OptZeit
auswahl = OptZeit
msgbox "Update unter https://orva.invalid/" "feedback an orva@users.invalid"
end
ENDE
wie_erwartet gruppe "Tab came into the category buttons on the one selected"

# A list's Click, seen in what its handler writes (Combo1's the given unit's symbol in Label3, Combo2's the wanted
# unit's in Label4, emptying the result): in the open list (F4 or Alt+Down) the arrows raise none, Return one for
# the entry it closes on; in the closed list each arrow one. Length's units begin km, m, dm, cm, mm.
cat >"$arbeit/listen.orva" <<'ENDE'
click OptLaenge
show Label3
click Combo1
press 115
press 40
show Label3
press 40
show Label3
press 13
show Combo1.ListIndex
show Label3
press 40
show Label3
press 40
show Label3
press 38
show Label3
press 40 alt
press 38
show Label3
press 38
show Label3
press 13
show Combo1.ListIndex
show Label3
paste "1"
click Command1
show Label7
click Combo2
press 40 alt
press 40
show Label7
show Label4
press 13
show Combo2.ListIndex
show Label7
show Label4
click Command5
ENDE
cat >"$arbeit/listen.erwartet" <<'ENDE'
Label3.Caption = "km"
Label3.Caption = "km"
Label3.Caption = "km"
Combo1.ListIndex = 2
Label3.Caption = "dm"
Label3.Caption = "cm"
Label3.Caption = "mm"
Label3.Caption = "cm"
Label3.Caption = "cm"
Label3.Caption = "cm"
Combo1.ListIndex = 1
Label3.Caption = "m"
Label7.Caption = "0,001"
Label7.Caption = "0,001"
Label4.Caption = "km"
Combo2.ListIndex = 1
Label7.Caption = ""
Label4.Caption = "m"
msgbox "Update unter https://orva.invalid/" "feedback an orva@users.invalid"
end
ENDE
wie_erwartet listen "an open list raised its Click for the entry picked only, a closed one for each arrow"

# A result too long for its label even at the smallest font is cut in its middle; its tool tip holds its whole text
# after the label's own tip, also for a second, different result cut as well; a result that fits has the label's
# own tip again. 1E300 m in m with eight places after the comma: 1, a hundred groups of three zeros, the places.
cat >"$arbeit/tip.orva" <<'ENDE'
click OptLaenge
pick Combo1 1
pick Combo2 1
pick Combo3 6
paste "1E300"
click Command1
tip Label7
paste "2E300"
click Command1
tip Label7
paste "1"
click Command1
tip Label7
click Command5
ENDE
nullen=$(printf '.000%.0s' $(seq 100))
{
  # The client writes the tip's line break as \n.
  printf 'Label7.Tip = "Hier erscheint das Ergebnis\\n%s%s,00000000"\n' 1 "$nullen" 2 "$nullen"
  echo 'Label7.Tip = "Hier erscheint das Ergebnis"'
  echo 'msgbox "Update unter https://orva.invalid/" "feedback an orva@users.invalid"'
  echo end
} >"$arbeit/tip.erwartet"
wie_erwartet tip "each cut result's tip held its whole text"

# The fields the layout colours pale yellow (255, 255, 192) show it on the screen, the lists in their text fields;
# the format list too when disabled (Roman numerals).
cat >"$arbeit/farben.orva" <<'ENDE'
hintergrund Text1
hintergrund Combo1
hintergrund Combo2
hintergrund Combo3
click OptRoem
show Combo3.Enabled
hintergrund Combo3
click Command5
ENDE
cat >"$arbeit/farben.erwartet" <<'ENDE'
Text1.Hintergrund = 255 255 192
Combo1.Hintergrund = 255 255 192
Combo2.Hintergrund = 255 255 192
Combo3.Hintergrund = 255 255 192
Combo3.Enabled = False
Combo3.Hintergrund = 255 255 192
msgbox "Update unter https://orva.invalid/" "feedback an orva@users.invalid"
end
ENDE
wie_erwartet farben "the coloured fields showed their pale yellow"
exit "$fehler"
