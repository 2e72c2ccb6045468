#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Wine's desktop later than Wine's 10 s wait at a server's first window, as on a busy machine: its desktop process
# (explorer.exe /desktop) is held (SIGSTOP) for 14 s as it starts, after the server starts anew. The client makes
# the first window (schreibtisch_bereit): it is told the desktop is no process's, a new client finds the desktop
# process's, and the program's window is then seen and ends with Beenden. Restarts the prefix's server, so it runs
# alone (RUN_SERIAL), and leaves it up with its desktop, as the fixture did.
# Usage: schreibtisch_spaet.sh ORVA_EXE ORVA_SCRIPT_EXE ORVA_BEDIENER_EXE
set -Eeuo pipefail
shopt -s inherit_errexit
orva=$1 skript=$2 bediener=$3
# shellcheck source=wine_werkzeug.sh
. "$(dirname "$0")/wine_werkzeug.sh"
werkzeuge_da wine wineserver wineboot pgrep
richte_ein spaet neu
# However it ends: the holder stopped, then a server with its desktop for the later tests.
halter=
aufhoeren() {
  [ -z "$halter" ] || kill "$halter" 2>/dev/null || true
  starte_server_neu
  schreibtisch_bereit "$bediener" || true
  raeume_auf
}
trap aufhoeren EXIT
orte "$skript" >"$arbeit/orte"

# The server started anew, and the first desktop process after it held for 14 s in the background (halter);
# arbeit/gehalten says it was.
starte_server_neu
(
  for _ in $(seq 3000); do
    pid=$(pgrep -f 'explorer\.exe /desktop' || true)
    if [ -n "$pid" ]; then
      kill -STOP "$pid"
      echo "$pid" >"$arbeit/gehalten"
      sleep 14
      kill -CONT "$pid" 2>/dev/null || true
      exit 0
    fi
    sleep 0.01
  done
) &
halter=$!
schreibtisch_bereit "$bediener" 2>"$arbeit/versuche" ||
  { cat "$arbeit/versuche"; echo "Wine's desktop never came"; exit 1; }
[ -s "$arbeit/gehalten" ] || { echo "no desktop process was held: nothing was checked"; exit 1; }
grep -q 'try 1: Schreibtisch = fehlt' "$arbeit/versuche" ||
  { echo "the late desktop was not seen: $(cat "$arbeit/versuche")"; exit 1; }
echo "the client's window first: $(head -n 1 "$arbeit/versuche"), then the desktop process's"
printf '%s\n' 'show Label7' 'click Command5' >"$arbeit/spaet.orva"
{
  echo 'Label7.Caption = ""'
  echo 'msgbox "Update unter https://orva.invalid/" "feedback an orva@users.invalid"'
  echo end
} >"$arbeit/erwartet"
bediene "$orva" "$bediener" "$arbeit/orte" "$arbeit/spaet.orva" >"$arbeit/fenster" || true
diff -u --label expected --label window "$arbeit/erwartet" "$arbeit/fenster"
echo "then the program's window was seen and ended with Beenden"
