#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Runs a command on a private X display of its own, for what does not load on the offscreen platform (the GTK
# platform theme), and stops that display afterwards.
# Usage: unter_xvfb.sh COMMAND...
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is missing"; exit 77; }
arbeit=$(mktemp -d)
pids=()
aufraeumen() {
  beende_pids
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
# shellcheck source=xvfb_anzeige.sh
. "$(dirname "$0")/xvfb_anzeige.sh"
starte_xvfb "$arbeit"
pids+=("$xvfb_pid")
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$arbeit"
"$@"
