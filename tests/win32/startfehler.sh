#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# A step of making the window that fails (Startfehlerprobe.cpp: orva.exe's own start, the step made to fail): the
# program says in a message box which step failed and why, and ends with status 1, instead of hanging without a
# window; the window class taken, the main window, the first list and the tool tips' window refused. And a main window
# destroyed by the system, not through the model's end, ends the program (status 0).
# Usage: startfehler.sh STARTFEHLERPROBE_EXE ORVA_SCRIPT_EXE ORVA_BEDIENER_EXE
set -Eeuo pipefail
shopt -s inherit_errexit
probe=$1 skript=$2 bediener=$3
# shellcheck source=wine_werkzeug.sh
. "$(dirname "$0")/wine_werkzeug.sh"
werkzeuge_da wine
richte_ein startfehler
# The system's reasons in its English words, as the lines below give them.
export LC_ALL=C

orte "$skript" >"$arbeit/orte"
fehler=0

# fall CASE STATUS CLIENT-INPUT EXPECTED: the probe started with CASE, the client fed CLIENT-INPUT; its lines must be
# EXPECTED, and the program's exit status STATUS.
fall() {
  local name=$1 soll=$2 status=0
  printf '%s\n' "$4" >"$arbeit/$name.erwartet"
  wine "$probe" "$name" >>"$arbeit/orva.log" 2>&1 &
  orva_pid=$!
  pids+=("$orva_pid")
  printf '%s\n' "$3" | timeout "$(rest)" wine "$bediener" >"$arbeit/$name.gesehen" || berichte_orva
  if ! warte_bis 10 beendet "$orva_pid"; then
    echo "$name: the program was still running"
    kill "$orva_pid" 2>/dev/null || true
    fehler=1
    return
  fi
  wait "$orva_pid" || status=$?
  if ! diff -u --label expected --label client "$arbeit/$name.erwartet" "$arbeit/$name.gesehen"; then
    fehler=1
  elif [ "$status" -ne "$soll" ]; then
    echo "$name: exit status $status, not $soll"
    fehler=1
  else
    echo "$name: as expected, exit status $status"
  fi
}

grund='Grund: Not enough memory. (Fehler 8)'
fall klasse 1 'startfehler "ORVA"' \
  'msgbox "ORVA" "ORVA kann sein Fenster nicht anlegen.\n\nSchritt: RegisterClassExW\nGrund: Class already exists. (Fehler 1410)"
end'
fall fenster 1 'startfehler "ORVA"' \
  "msgbox \"ORVA\" \"ORVA kann sein Fenster nicht anlegen.\\n\\nSchritt: CreateWindowExW (Form1)\\n$grund\"
end"
fall liste 1 'startfehler "ORVA"' \
  "msgbox \"ORVA\" \"ORVA kann sein Fenster nicht anlegen.\\n\\nSchritt: CreateWindowExW (Combo1)\\n$grund\"
end"
# The tips are made when the mouse first moves over the window, which the client does when it has found it.
fall tips 1 "$(cat "$arbeit/orte")
startfehler \"ORVA\"" \
  "msgbox \"ORVA\" \"ORVA kann sein Fenster nicht anlegen.\\n\\nSchritt: CreateWindowExW (ToolTips)\\n$grund\"
end"
# F23 makes the probe destroy the main window.
fall weg 0 "$(cat "$arbeit/orte")
press 134" 'end'
exit "$fehler"
