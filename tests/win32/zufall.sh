#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# A random walk of real input through the window under Wine: clicks on the controls and keys (arrows, Tab, Home,
# End, Backspace, Delete, Enter, Space, F4, digits, signs, letters), every message box closed as it comes. The
# window answers after each step and the program does not end before "Beenden". The seed is printed; ORVA_SAAT
# repeats a walk, ORVA_SCHRITTE sets its length.
# Usage: zufall.sh ORVA_EXE ORVA_SCRIPT_EXE ORVA_BEDIENER_EXE
set -Eeuo pipefail
shopt -s inherit_errexit
orva=$1 skript=$2 bediener=$3
# shellcheck source=wine_werkzeug.sh
. "$(dirname "$0")/wine_werkzeug.sh"
werkzeuge_da wine
richte_ein zufall

saat=${ORVA_SAAT:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
schritte=${ORVA_SCHRITTE:-150}
echo "seed $saat, $schritte steps (repeat with ORVA_SAAT=$saat)"
printf '%s\n' "zufall $saat $schritte" 'click Command5' >"$arbeit/zufall.orva"
orte "$skript" >"$arbeit/orte"
status=0
bediene "$orva" "$bediener" "$arbeit/orte" "$arbeit/zufall.orva" >"$arbeit/fenster" 2>"$arbeit/schritte" || status=$?
grep -v '^msgbox ' "$arbeit/fenster"
echo "$(grep -c '^msgbox ' "$arbeit/fenster" || true) message boxes closed on the way"
if [ "$status" -ne 0 ] || ! grep -qx "zufall schritte = $schritte" "$arbeit/fenster" ||
  [ "$(tail -n 1 "$arbeit/fenster")" != end ]; then
  echo "the walk with seed $saat failed; its last steps:"
  tail -n 20 "$arbeit/schritte"
  exit 1
fi
echo "the window answered each of $schritte steps and ended with Beenden"
