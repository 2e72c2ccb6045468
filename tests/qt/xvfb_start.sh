#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The real program on a private X display without a window manager: its window (titled as programm.env says) is
# mapped and has the keyboard and the class its desktop entry names, a screenshot goes into the build folder, "Protokoll
# drucken" loads CUPS and reports the missing printer, "Beenden" shows the exit message, and the program ends
# once it is closed.
# With a scale, Qt draws at that factor (orva_xvfb_SCALE.png); with "openbox", a window manager frames the window
# and its messages, whose screenshots (orva_meldung_*.png) show their titles as a user sees them.
# The controls are clicked where the scenario driver (ORVA_SKRIPT) places them from the layout, and the lists' entries
# are found by their texts there.
# Usage: xvfb_start.sh ORVA OUTPUT_FOLDER [SCALE] [openbox]
set -Eeuo pipefail
# A failure inside $(...) fails the assignment that takes its output.
shopt -s inherit_errexit
orva=$1
ausgabe=$2
skala=${3:-1}
fenstermanager=${4:-}
# shellcheck source=xvfb_anzeige.sh
. "$(dirname "$0")/xvfb_anzeige.sh"
werkzeuge_da Xvfb xdotool xprop import ${fenstermanager:+"$fenstermanager"}
name=orva_xvfb_$skala${fenstermanager:+_$fenstermanager}

richte_arbeit_ein "$name" "$ausgabe"
wm_pid=
frist
lade_fakten
skript=${ORVA_SKRIPT:?the scenario driver orva-script}
starte_anzeige
# No session bus: none to reach, and none started behind the test's back that would outlive it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$arbeit/kein-bus"
export QT_SCALE_FACTOR=$skala

if [ -n "$fenstermanager" ]; then
  starte_fenstermanager "$arbeit"
  pids+=("$wm_pid")
fi

# Brought to the front by the window manager; without one the program must take the keyboard itself.
starte_orva "$orva"
hat_fokus() { [ "$(xdotool getwindowfocus)" = "$fenster" ]; }
warte_bis 10 hat_fokus || { echo "the window has no keyboard focus"; exit 1; }

ruhiges_bild "$fenster" "$ausgabe/$name.png"
farben=$(convert "$ausgabe/$name.png" -format '%k' info:)
[ "$farben" -gt 8 ] || { echo "the screenshot is nearly blank ($farben colours)"; exit 1; }

# The window model behind the screen: the scenario driver, told the clicks and picks sent to the window so far.
modell=()
frage() {  # COMMAND...: the values the driver shows after those clicks and picks and these commands, one a line
  printf '%s\n' "${modell[@]}" "$@" | "$skript" | sed -n 's/^[[:alnum:]_]*\.[[:alnum:]_()]* = //p'
}
eigenschaften() {  # NAME PROPERTY...: the control's properties in the driver, on one line
  local name=$1 eigenschaft befehle=()
  shift
  for eigenschaft in "$@"; do befehle+=("show $name.$eigenschaft"); done
  frage "${befehle[@]}" | paste -sd ' '
}
mitte() {  # NAME: "X Y", the middle of a control in twips of the window's client area
  local werte x y breite hoehe behaelter links oben
  werte=$(eigenschaften "$1" Left Top Width Height Container)
  read -r x y breite hoehe behaelter <<<"$werte"
  x=$((x + breite / 2))
  y=$((y + hoehe / 2))
  # A control in a frame stands where the frame's corner is.
  while [ "$behaelter" != Form1 ]; do
    werte=$(eigenschaften "$behaelter" Left Top Container)
    read -r links oben behaelter <<<"$werte"
    x=$((x + links))
    y=$((y + oben))
  done
  echo "$x $y"
}
werte=$(eigenschaften Form1 Width Height)
read -r form_breite form_hoehe <<<"$werte"
werte=$(xdotool getwindowgeometry --shell "$fenster" | sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | paste -sd ' ')
read -r breite hoehe <<<"$werte"
klicke() {  # NAME: a click into the middle of a control; keys typed next follow it
  local punkt x y
  punkt=$(mitte "$1")
  read -r x y <<<"$punkt"
  xdotool mousemove --window "$fenster" $((breite * x / form_breite)) $((hoehe * y / form_hoehe)) click 1
  modell+=("click $1")
  # Without a window manager nothing holds a click back.
  [ -z "$fenstermanager" ] || warte_auf_klick
}
schliesse_meldung() {  # TITLE NAME
  local meldung
  meldung=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || {
    echo "no message titled $1"; exit 1
  }
  kill -0 "$orva_pid" || { echo "the program ended while its message was open"; exit 1; }
  if [ -n "$fenstermanager" ]; then
    ruhiges_bild root "$ausgabe/orva_meldung_$2_$skala.png"
    xdotool windowactivate --sync "$meldung" key Return
  else
    xdotool windowfocus --sync "$meldung" key Return
  fi
  warte_bis 20 ist_zu "$1" || { echo "the message $1 stayed open"; exit 1; }
}
ist_zu() { ! xdotool search --onlyvisible --name "$1" >/dev/null; }

# A desktop finds the launcher of the running window by its class.
klasse=$(xprop -id "$fenster" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
# The desktop ID is the entry's file name; the class is the program's name.
eintrag=${ORVA_DESKTOPEINTRAG:?the generated desktop entry}
[ "$klasse" = ORVA ] || { echo "the window's class is $klasse"; exit 1; }
grep -qx "StartupWMClass=$klasse" "$eintrag" || { echo "the desktop entry does not name the class $klasse"; exit 1; }

# An empty value: the error message, whose title names the error. Under a window manager the click into Text1
# comes while the manager is busy (stopped for half a second), as on a loaded machine: the keys typed next still
# follow the click.
if [ -n "$wm_pid" ]; then
  kill -STOP "$wm_pid"
  { sleep 0.5; kill -CONT "$wm_pid"; } &
  pids+=($!)
fi
klicke Text1
xdotool key End BackSpace
klicke Command1  # "GO"
schliesse_meldung '^Fehler13 - keine gültige Zahl eingegeben$' fehler13

# The widest texts as a user sees them: a result wider than its field (1 AE in pm, 8 Stellen nach dem Komma) and
# the Roman symbol "römische Zahl".
waehle() {  # LIST ENTRY: a click into the list's field, then Down from the entry it shows to ENTRY
  local werte anzahl jetzt ziel i eintraege=()
  werte=$(eigenschaften "$1" ListCount ListIndex)
  read -r anzahl jetzt <<<"$werte"
  for ((i = 0; i < anzahl; i++)); do eintraege+=("show $1.List($i)"); done
  ziel=$(frage "${eintraege[@]}" | grep -nxF "\"$2\"" | cut -d: -f1) || { echo "$1 has no entry $2"; exit 1; }
  ziel=$((ziel - 1))
  [ "$ziel" -gt "$jetzt" ] || { echo "$2 is not below the entry $jetzt of $1"; exit 1; }
  klicke "$1"
  xdotool key --repeat $((ziel - jetzt)) Down
  modell+=("pick $1 $ziel")
}
klicke OptLaenge
waehle Combo1 "astr. Einheit [AE]"
waehle Combo2 "Pikometer [pm]"
waehle Combo3 "8 Stellen nach dem Komma"
klicke Command1
ruhiges_bild "$fenster" "$ausgabe/${name}_ergebnis.png"
klicke OptRoem
waehle Combo1 "Römisches Zahlensystem [ I<=??<=MMMCMXCIX]"
ruhiges_bild "$fenster" "$ausgabe/${name}_roemisch.png"

# CUPS is loaded only when asked to print; with no printer the protocol reports it once.
if grep -q libcups "/proc/$orva_pid/maps"; then echo "CUPS was loaded at start-up"; exit 1; fi
klicke CommandProtdruck
schliesse_meldung '^ORVA$' druck
grep -q libcups "/proc/$orva_pid/maps" || { echo "printing did not load CUPS"; exit 1; }

klicke Command5  # "Beenden"
schliesse_meldung '^Update unter ' ende

warte_auf_orvas_ende || { echo "the program did not end after the message"; exit 1; }
[ "$orva_status" -eq 0 ] || { echo "the program ended with status $orva_status"; exit 1; }
echo "window mapped, screenshot in $ausgabe/$name.png, ended after the exit message"
