#!/usr/bin/env bash
# The real program as a screen reader meets it: on a private X display with a private D-Bus session and its
# accessibility bus, a client in Debian's Python with pyatspi does a conversion and reads the result.
# Usage: bildschirmleser.sh ORVA OUTPUT_FOLDER (where a screenshot goes when the test fails)
set -Eeuo pipefail
orva=$1
ausgabe=$2
client=$(dirname "$0")/bildschirmleser.py
for werkzeug in Xvfb xdotool dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug is missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is missing"; exit 77; }

arbeit=$(mktemp -d)
chmod 700 "$arbeit"
pids=()
frist_pid=
# A process and everything it started, children first.
mit_nachkommen() {
    local kind
    for kind in $(pgrep -P "$1" || true); do mit_nachkommen "$kind"; done
    echo "$1"
}
# shellcheck disable=SC2034 # read by zeige_was_zu_sehen_war
fehlgeschlagen=
trap 'fehlgeschlagen="${BASH_SOURCE[0]##*/} line $LINENO: $BASH_COMMAND"' ERR
aufraeumen() {
    local status=$? alle=() pid
    [ "$status" -eq 0 ] || [ "$status" -eq 77 ] || zeige_was_zu_sehen_war orva_bildschirmleser "$ausgabe" "$arbeit"
    for pid in "${pids[@]}"; do
        kill -0 "$pid" 2>/dev/null && mapfile -t -O "${#alle[@]}" alle < <(mit_nachkommen "$pid")
    done
    [ -n "$frist_pid" ] && kill "$frist_pid" 2>/dev/null || true
    for pid in "${alle[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# shellcheck source=xvfb_anzeige.sh
. "$(dirname "$0")/xvfb_anzeige.sh"
frist 200
starte_xvfb "$arbeit"
pids+=("$xvfb_pid")
export XDG_RUNTIME_DIR="$arbeit" HOME="$arbeit" CUPS_SERVER="$arbeit/kein-cups"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR PRINTER LPDEST

dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 >"$arbeit/dbus"
pids+=("$(sed -n 2p "$arbeit/dbus")")
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$arbeit/dbus")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$arbeit/bus.log" &
pids+=($!)
bus_bereit() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
for _ in $(seq 400); do
    bus_bereit && break
    sleep 0.05
done
bus_bereit || { echo "the accessibility bus did not start"; exit 1; }

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$orva" 2>"$arbeit/orva.log" &
pids+=($!)
timeout 20 xdotool search --sync --onlyvisible --name '^ORVA V1\.6\.7$' >/dev/null || {
    echo "no window titled ORVA V1.6.7"; exit 1
}

timeout 60 /usr/bin/python3 "$client"
