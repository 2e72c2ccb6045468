#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The real program on a private X display without a window manager: its window "ORVA V1.6.7" is mapped and
# has the keyboard and the class its desktop entry names, a screenshot goes into the build folder, "Protokoll
# drucken" loads CUPS and reports the missing printer, "Beenden" shows the exit message, and the program ends
# once it is closed.
# With a scale, Qt draws at that factor (orva_xvfb_SCALE.png); with "openbox", a window manager frames the window
# and its messages, whose screenshots (orva_meldung_*.png) show their titles as a user sees them.
# Usage: xvfb_start.sh ORVA OUTPUT_FOLDER [SCALE] [openbox]
set -Eeuo pipefail
orva=$1
ausgabe=$2
skala=${3:-1}
fenstermanager=${4:-}
for werkzeug in Xvfb xdotool xprop import $fenstermanager; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug is missing"; exit 77; }
done
name=orva_xvfb_$skala${fenstermanager:+_$fenstermanager}

arbeit=$(mktemp -d)
chmod 700 "$arbeit"
xvfb_pid=
orva_pid=
wm_pid=
wecker_pid=
frist_pid=
# shellcheck disable=SC2034 # read by zeige_was_zu_sehen_war
fehlgeschlagen=
trap 'fehlgeschlagen="${BASH_SOURCE[0]##*/} line $LINENO: $BASH_COMMAND"' ERR
aufraeumen() {
    local status=$?
    [ "$status" -eq 0 ] || [ "$status" -eq 77 ] || zeige_was_zu_sehen_war "$name" "$ausgabe" "$arbeit"
    [ -n "$orva_pid" ] && kill "$orva_pid" 2>/dev/null || true
    [ -n "$frist_pid" ] && kill "$frist_pid" 2>/dev/null || true
    [ -n "$wecker_pid" ] && kill "$wecker_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill -CONT "$wm_pid" 2>/dev/null && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# shellcheck source=xvfb_anzeige.sh
. "$(dirname "$0")/xvfb_anzeige.sh"
frist 200
starte_xvfb "$arbeit"
export XDG_RUNTIME_DIR="$arbeit"
# No printer: a scheduler that is not there, and none chosen by the environment.
export CUPS_SERVER="$arbeit/kein-cups" HOME="$arbeit"
# No session bus: none to reach, and none started behind the test's back that would outlive it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$arbeit/kein-bus"
export QT_SCALE_FACTOR=$skala
unset QT_QPA_PLATFORM PRINTER LPDEST

if [ -n "$fenstermanager" ]; then
    "$fenstermanager" >"$arbeit/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 400); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.05
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || {
        echo "$fenstermanager did not start"; exit 1
    }
fi

"$orva" 2>"$arbeit/orva.log" &
orva_pid=$!
fenster=$(timeout 20 xdotool search --sync --onlyvisible --name '^ORVA V1\.6\.7$' | head -n 1) || {
    echo "no window titled ORVA V1.6.7"; exit 1
}

# Without a window manager the program must take the keyboard itself.
[ -n "$fenstermanager" ] && xdotool windowactivate --sync "$fenster"
for _ in $(seq 200); do
    [ "$(xdotool getwindowfocus)" = "$fenster" ] && break
    sleep 0.05
done
[ "$(xdotool getwindowfocus)" = "$fenster" ] || { echo "the window has no keyboard focus"; exit 1; }

ruhiges_bild "$fenster" "$ausgabe/$name.png"
farben=$(convert "$ausgabe/$name.png" -format '%k' info:)
[ "$farben" -gt 8 ] || { echo "the screenshot is nearly blank ($farben colours)"; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$fenster")"
klicke() {  # the middle of a control, from its twips in the 8400 x 6360 client area; keys typed next follow it
    xdotool mousemove --window "$fenster" $((WIDTH * $1 / 8400)) $((HEIGHT * $2 / 6360)) click 1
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
    for _ in $(seq 400); do
        xdotool search --onlyvisible --name "$1" >/dev/null || return 0
        sleep 0.05
    done
    echo "the message $1 stayed open"; exit 1
}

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
    wecker_pid=$!
fi
klicke 5587 1222  # Text1 at 4200, 1080 with 2775 x 285
xdotool key End BackSpace
klicke 5587 2167  # "GO" at 4800, 1920 with 1575 x 495
schliesse_meldung '^Fehler13 - keine gültige Zahl eingegeben$' fehler13

# The widest texts as a user sees them: a result wider than its field (1 AE in pm, 8 Stellen nach dem Komma) and
# the Roman symbol "römische Zahl".
waehle() {  # LIST_MIDDLE_X LIST_MIDDLE_Y STEPS: a click into the list's field, then Down to the entry
    klicke "$1" "$2"
    xdotool key --repeat "$3" Down
}
klicke 1207 337   # "Länge [l]" at 120, 240 with 2175 x 195 in Frame1
waehle 6307 277 13  # Combo1 at 4200, 120 with 4215 x 315: "astr. Einheit [AE]"
waehle 6307 757 7   # Combo2 at 4200, 600: "Pikometer [pm]"
waehle 6307 1717 6  # Combo3 at 4200, 1560: "8 Stellen nach dem Komma"
klicke 5587 2167
ruhiges_bild "$fenster" "$ausgabe/${name}_ergebnis.png"
klicke 1207 1777  # "Römisches Zahlensystem" at 120, 1680
waehle 6307 277 1   # Combo1: from Roman numerals
ruhiges_bild "$fenster" "$ausgabe/${name}_roemisch.png"

# CUPS is loaded only when asked to print; with no printer the protocol reports it once.
if grep -q libcups "/proc/$orva_pid/maps"; then echo "CUPS was loaded at start-up"; exit 1; fi
klicke 3547 6067  # "Protokoll drucken" at 2640, 5880 with 1815 x 375
schliesse_meldung '^ORVA$' druck
grep -q libcups "/proc/$orva_pid/maps" || { echo "printing did not load CUPS"; exit 1; }

klicke 7387 6067  # "Beenden" at 6480, 5880 with 1815 x 375
schliesse_meldung '^Update unter ' ende

for _ in $(seq 400); do
    kill -0 "$orva_pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$orva_pid" 2>/dev/null; then echo "the program did not end after the message"; exit 1; fi
status=0
wait "$orva_pid" || status=$?
orva_pid=
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }
echo "window mapped, screenshot in $ausgabe/$name.png, ended after the exit message"
