#!/usr/bin/env bash
# The real program on a private X display without a window manager: its window "ORVA V1.6.7" is mapped and
# has the keyboard and the class its desktop entry names, a screenshot goes into the build folder, "Protokoll
# drucken" loads CUPS and reports the missing printer, "Beenden" shows the exit message, and the program ends
# once it is closed.
# Usage: xvfb_start.sh ORVA OUTPUT_FOLDER
set -euo pipefail
orva=$1
ausgabe=$2
for werkzeug in Xvfb xdotool xprop import; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug is missing"; exit 77; }
done

arbeit=$(mktemp -d)
chmod 700 "$arbeit"
xvfb_pid=
orva_pid=
aufraeumen() {
    [ -n "$orva_pid" ] && kill "$orva_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$arbeit/display" 2>"$arbeit/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$arbeit/display" ] && break
    sleep 0.05
done
[ -s "$arbeit/display" ] || { echo "Xvfb did not start"; cat "$arbeit/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$arbeit/display")"
export XDG_RUNTIME_DIR="$arbeit"
# No printer: a scheduler that is not there, and none chosen by the environment.
export CUPS_SERVER="$arbeit/kein-cups" HOME="$arbeit"
unset QT_QPA_PLATFORM PRINTER LPDEST

"$orva" 2>"$arbeit/orva.log" &
orva_pid=$!
fenster=$(timeout 20 xdotool search --sync --onlyvisible --name '^ORVA V1\.6\.7$' | head -n 1) || {
    echo "no window titled ORVA V1.6.7"; cat "$arbeit/orva.log"; exit 1
}

# Without a window manager the program must take the keyboard itself.
for _ in $(seq 50); do
    [ "$(xdotool getwindowfocus)" = "$fenster" ] && break
    sleep 0.05
done
[ "$(xdotool getwindowfocus)" = "$fenster" ] || { echo "the window has no keyboard focus"; exit 1; }

sleep 0.3  # the first paint
import -window "$fenster" "$ausgabe/orva_xvfb.png"
farben=$(convert "$ausgabe/orva_xvfb.png" -format '%k' info:)
[ "$farben" -gt 8 ] || { echo "the screenshot is nearly blank ($farben colours)"; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$fenster")"
klicke() {  # the middle of a control, from its twips in the 8400 x 6360 client area
    xdotool mousemove --window "$fenster" $((WIDTH * $1 / 8400)) $((HEIGHT * $2 / 6360)) click 1
}
schliesse_meldung() {  # TITLE
    local meldung
    meldung=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || {
        echo "no message titled $1"; exit 1
    }
    kill -0 "$orva_pid" || { echo "the program ended while its message was open"; exit 1; }
    xdotool windowfocus --sync "$meldung" key Return
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null || return 0
        sleep 0.05
    done
    echo "the message $1 stayed open"; exit 1
}

# A desktop finds the launcher of the running window by its class.
klasse=$(xprop -id "$fenster" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
eintrag=$(dirname "$0")/../../src/window/qt/desktop/invalid.orva.ORVA.desktop
[ "$klasse" = invalid.orva.ORVA ] || { echo "the window's class is $klasse"; exit 1; }
grep -qx "StartupWMClass=$klasse" "$eintrag" || { echo "the desktop entry does not name the class $klasse"; exit 1; }

# CUPS is loaded only when asked to print; with no printer the protocol reports it once.
if grep -q libcups "/proc/$orva_pid/maps"; then echo "CUPS was loaded at start-up"; exit 1; fi
klicke 3547 6067  # "Protokoll drucken" at 2640, 5880 with 1815 x 375
schliesse_meldung '^ORVA$'
grep -q libcups "/proc/$orva_pid/maps" || { echo "printing did not load CUPS"; exit 1; }

klicke 7387 6067  # "Beenden" at 6480, 5880 with 1815 x 375
schliesse_meldung '^Update unter '

for _ in $(seq 100); do
    kill -0 "$orva_pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$orva_pid" 2>/dev/null; then echo "the program did not end after the message"; exit 1; fi
status=0
wait "$orva_pid" || status=$?
orva_pid=
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; cat "$arbeit/orva.log"; exit 1; }
echo "window mapped, screenshot in $ausgabe/orva_xvfb.png, ended after the exit message"
