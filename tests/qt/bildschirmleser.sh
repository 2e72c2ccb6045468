#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The real program as a screen reader meets it: on a private X display with a private D-Bus session and its
# accessibility bus, a client in Debian's Python with pyatspi does conversions and hears each result announced once.
# Usage: bildschirmleser.sh ORVA OUTPUT_FOLDER (where a screenshot goes when the test fails)
set -Eeuo pipefail
orva=$1
ausgabe=$2
client=$(dirname "$0")/bildschirmleser.py
for werkzeug in Xvfb xdotool dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher; do
  command -v "$werkzeug" >/dev/null || { echo "$werkzeug is missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is missing"; exit 77; }

# shellcheck source=xvfb_anzeige.sh
. "$(dirname "$0")/xvfb_anzeige.sh"
richte_arbeit_ein orva_bildschirmleser "$ausgabe"

frist 200
lade_fakten
starte_xvfb "$arbeit"
pids+=("$xvfb_pid")
export XDG_RUNTIME_DIR="$arbeit" HOME="$arbeit" CUPS_SERVER="$arbeit/kein-cups"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR PRINTER LPDEST

starte_zugangsbus "$arbeit"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$orva" 2>"$arbeit/orva.log" &
pids+=($!)
timeout 20 xdotool search --sync --onlyvisible --name "$(genau "$ORVA_FENSTERTITEL")" >/dev/null || {
  echo "no window titled $ORVA_FENSTERTITEL"; exit 1
}

ORVA_FENSTERTITEL=$ORVA_FENSTERTITEL timeout 60 /usr/bin/python3 "$client"
