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
exit "$fehler"
