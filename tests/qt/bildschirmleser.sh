#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The real program as a screen reader meets it: on a private X display with a private D-Bus session and its
# accessibility bus, a client in Debian's Python with pyatspi (anzeige_werkzeug.py bildschirmleser) does conversions
# and hears each result announced once.
# Usage: bildschirmleser.sh ORVA OUTPUT_FOLDER (where a screenshot goes when the test fails)
set -Eeuo pipefail
orva=$1
ausgabe=$2
# shellcheck source=xvfb_anzeige.sh
. "$(dirname "$0")/xvfb_anzeige.sh"
werkzeuge_da Xvfb xdotool dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher
bibliotheken_da atspi

richte_arbeit_ein orva_bildschirmleser "$ausgabe"
frist
lade_fakten
starte_anzeige
starte_zugangsbus "$arbeit"
starte_orva "$orva"
fuehre_aus anzeige_werkzeug bildschirmleser "$ORVA_FENSTERTITEL"
