#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Wine's desktop later than Wine's 10 s wait at a server's first window, as on a busy machine: its desktop process
# (explorer.exe /desktop) is held (SIGSTOP) for 14 s as it starts, after the server starts anew. The client makes
# the first window (schreibtisch_bereit): it is told the desktop is no process's, a new client finds the desktop
# process's, and the program's window is then seen and ends with Beenden. Restarts the prefix's server, so it runs
# alone (RUN_SERIAL), and leaves it up with its desktop, as the fixture did. Only this prefix's desktop process is
# held (other tests' prefixes may run beside it), and it goes on however the test ends.
# Usage: schreibtisch_spaet.sh ORVA_EXE ORVA_SCRIPT_EXE ORVA_BEDIENER_EXE
set -Eeuo pipefail
shopt -s inherit_errexit
orva=$1 skript=$2 bediener=$3
# shellcheck source=wine_werkzeug.sh
. "$(dirname "$0")/wine_werkzeug.sh"
werkzeuge_da wine wineserver wineboot pgrep
richte_ein spaet neu
# However it ends: the holder stopped and the process it held let go on, then a server with its desktop for the
# later tests.
halter=
lass_gehen() {
  if [ -s "$arbeit/gehalten" ]; then kill -CONT "$(cat "$arbeit/gehalten")" 2>/dev/null || true; fi
}
aufhoeren() {
  [ -z "$halter" ] || kill "$halter" 2>/dev/null || true
  [ -z "$halter" ] || wait "$halter" 2>/dev/null || true
  lass_gehen
  starte_server_neu || echo "at the end: the prefix's server did not start again"
  schreibtisch_bereit "$bediener" || echo "at the end: Wine's desktop did not come for the later tests"
  raeume_auf
}
trap aufhoeren EXIT
orte "$skript" >"$arbeit/orte" || { echo "the controls' places could not be read from the driver"; exit 1; }

# The server started anew, and the first desktop process of this prefix after it held for 14 s in the background
# (halter), which lets it go on when its time is up or it is stopped itself; arbeit/gehalten says which it held.
starte_server_neu || { echo "the prefix's server did not start again"; exit 1; }
(
  schlaf=
  trap '[ -z "$schlaf" ] || kill "$schlaf" 2>/dev/null; lass_gehen' EXIT
  trap 'exit 0' TERM INT
  # Held as soon as it is seen: a desktop process let run on for a few more milliseconds has made its desktop window,
  # whose messages then hold up the client's first window. So the loop asks little: pgrep, and only for a process it
  # finds, that process's own environment.
  eigen=$(realpath -m "$WINEPREFIX")
  for _ in $(seq 3000); do
    pid=
    for kandidat in $(pgrep -f 'explorer\.exe /desktop' || true); do
      if grep -qzxF -e "WINEPREFIX=$WINEPREFIX" -e "WINEPREFIX=$eigen" "/proc/$kandidat/environ" 2>/dev/null; then
        pid=$kandidat
        break
      fi
    done
    if [ -n "$pid" ]; then
      kill -STOP "$pid"
      echo "$pid" >"$arbeit/gehalten"
      # Waited on, not slept in the foreground: a signal to the holder is taken at once.
      sleep 14 &
      schlaf=$!
      wait "$schlaf"
      exit 0
    fi
    sleep 0.01
  done
) &
halter=$!
schreibtisch_bereit "$bediener" 2>"$arbeit/versuche" ||
  { cat "$arbeit/versuche"; echo "Wine's desktop never came after the held one"; exit 1; }
[ -s "$arbeit/gehalten" ] || { echo "no desktop process of this prefix was held: nothing was checked"; exit 1; }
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
diff -u --label expected --label window "$arbeit/erwartet" "$arbeit/fenster" ||
  { echo "the program's window after the late desktop did not show as expected"; exit 1; }
echo "then the program's window was seen and ended with Beenden"
