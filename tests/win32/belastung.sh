#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The real window under bad input: a long text pasted into the value field, 400 characters typed one by one, GO
# pressed 20 times in a row. The paste is 16384 characters, not a megabyte: Wine 8's own EDIT control, once its limit
# is lifted (EM_SETLIMITTEXT 0, as the program does), takes time growing with the square of a pasted text's length,
# measured here on a bare EDIT beside ORVA: 16384 characters 0.25 s, 65536 4 s, a megabyte more than 5 minutes.
# The window answers after each step (orva_bediener gives it 5 s a message), nothing
# crashes, and it shows what orva-script shows for the same steps.
# Usage: belastung.sh ORVA_EXE ORVA_SCRIPT_EXE ORVA_BEDIENER_EXE
set -Eeuo pipefail
shopt -s inherit_errexit
orva=$1 skript=$2 bediener=$3
# shellcheck source=wine_werkzeug.sh
. "$(dirname "$0")/wine_werkzeug.sh"
werkzeuge_da wine
richte_ein belastung

lang=$(head -c 16384 /dev/zero | tr '\0' 7)
tasten=$(for _ in $(seq 40); do printf '12a,4-5.6 '; done)
{
  echo '# bad input'
  echo "paste \"$lang\""
  echo 'click Command1'
  echo 'show Label7'
  echo 'click Text1'
  echo 'paste ""'
  echo "type \"$tasten\""
  echo 'show Text1'
  echo 'click Command1'
  echo 'show Label7'
  echo 'paste ""'
  for _ in $(seq 20); do echo 'click Command1'; done
  echo 'show Label7'
  echo 'click Command5'
} >"$arbeit/belastung.orva"
[ "${#tasten}" -eq 400 ] || { echo "typed ${#tasten} characters, not 400"; exit 1; }

orte "$skript" >"$arbeit/orte"
modell "$skript" "$arbeit/belastung.orva" >"$arbeit/modell"
[ "$(tail -n 1 "$arbeit/modell")" = end ] || { echo "the driver did not run the steps to their end"; exit 1; }
bediene "$orva" "$bediener" "$arbeit/orte" "$arbeit/belastung.orva" >"$arbeit/fenster" || true
diff -u --label orva-script --label window "$arbeit/modell" "$arbeit/fenster"
echo "the window answered 16384 pasted and 400 typed characters and 20 GO in a row as the driver did:"
cat "$arbeit/fenster"
