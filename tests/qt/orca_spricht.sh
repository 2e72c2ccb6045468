#!/usr/bin/env bash
# What Debian's screen reader Orca speaks of the real program, driven by the keyboard alone: on a private X display
# with a window manager, a private D-Bus session with its accessibility bus, and speech-dispatcher whose generic
# output module writes every utterance to a file instead of a sound card.
# Usage: orca_spricht.sh ORVA [OUTPUT_FOLDER]
set -euo pipefail
orva=$1
ausgabe=${2:-}
for werkzeug in Xvfb openbox xdotool xprop dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher orca \
    speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_generic; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug is missing"; exit 77; }
done

arbeit=$(mktemp -d)
chmod 700 "$arbeit"
pids=()
# A process and everything it started, children first.
mit_nachkommen() {
    local kind
    for kind in $(pgrep -P "$1" || true); do mit_nachkommen "$kind"; done
    echo "$1"
}
aufraeumen() {
    local alle=() pid
    for pid in "${pids[@]}"; do
        kill -0 "$pid" 2>/dev/null && mapfile -t -O "${#alle[@]}" alle < <(mit_nachkommen "$pid")
    done
    for pid in "${alle[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [ -n "${ORVA_ORCA_BEHALTEN:-}" ] || rm -rf "$arbeit"
}
trap aufraeumen EXIT
gesprochen=$arbeit/gesprochen.txt
: >"$gesprochen"
scheitern() {
    echo "FAILED: $*"
    echo "--- spoken:"; cat "$gesprochen"
    echo "--- orca said:"; grep -a 'SPEECH OUTPUT' "$arbeit/orca.debug" 2>/dev/null | tail -n 60 || true
    echo "--- orva:"; cat "$arbeit/orva.log" 2>/dev/null || true
    echo "--- speech-dispatcher:"; tail -n 20 "$arbeit/speechd.log" 2>/dev/null || true
    exit 1
}

# shellcheck source=xvfb_anzeige.sh
. "$(dirname "$0")/xvfb_anzeige.sh"
starte_xvfb "$arbeit"
pids+=("$xvfb_pid")
mkdir -p "$arbeit/konfig" "$arbeit/speechd/modules" "$arbeit/orca"
export XDG_RUNTIME_DIR="$arbeit" HOME="$arbeit" XDG_CONFIG_HOME="$arbeit/konfig" CUPS_SERVER="$arbeit/kein-cups"
export LANG=C.UTF-8 LANGUAGE=
unset QT_QPA_PLATFORM QT_SCALE_FACTOR PRINTER LPDEST SPEECHD_ADDRESS

openbox >"$arbeit/wm.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 >"$arbeit/dbus"
pids+=("$(sed -n 2p "$arbeit/dbus")")
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$arbeit/dbus")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$arbeit/bus.log" &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.05
done

# Speech into a file: one line per utterance.
cat >"$arbeit/speechd/speechd.conf" <<KONF
LogDir "$arbeit"
DefaultModule "textlog"
AddModule "textlog" "sd_generic" "textlog.conf"
DefaultLanguage "en"
AudioOutputMethod "libao"
KONF
# The generic module opens a sound device even so: libao's null device, there being no sound card.
echo "default_driver=null" >"$arbeit/.libao"
cat >"$arbeit/speechd/modules/textlog.conf" <<KONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$gesprochen"
AddVoice "en" "MALE1" "textlog"
GenericLanguage "en" "en" "utf-8"
KONF
mkdir -p "$arbeit/speech-dispatcher"
speech-dispatcher -s -t 0 -c unix_socket -S "$arbeit/speech-dispatcher/speechd.sock" -C "$arbeit/speechd" \
    >"$arbeit/speechd.log" 2>&1 &
pids+=($!)

orca -u "$arbeit/orca" --debug-file "$arbeit/orca.debug" >"$arbeit/orca.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    [ -s "$gesprochen" ] && break
    sleep 0.05
done
[ -s "$gesprochen" ] || scheitern "Orca did not greet"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$orva" 2>"$arbeit/orva.log" &
pids+=($!)
fenster=$(timeout 20 xdotool search --sync --onlyvisible --name '^ORVA V1\.6\.7$' | head -n 1) ||
    scheitern "no window titled ORVA V1.6.7"
xdotool windowactivate --sync "$fenster"
echo "$arbeit" > /tmp/a11y/arbeit
if [ -n "${ORVA_ORCA_ERKUNDEN:-}" ]; then
    export -p > /tmp/a11y/umgebung
    sleep 100000
fi
