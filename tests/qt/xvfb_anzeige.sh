# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that run the real program on a private X display.
#
# starte_xvfb FOLDER starts Xvfb on a display it picks itself (no number two tests could share), waits until it
# accepts clients, exports DISPLAY and leaves the server's PID in xvfb_pid; its log is FOLDER/xvfb.log.
starte_xvfb() {
  local arbeit=$1
  # -noreset: the server stays as it is when its last client leaves, instead of resetting while the next one
  # connects and turning it away.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$arbeit/display" 2>"$arbeit/xvfb.log" &
  xvfb_pid=$!
  warte_bis -p "$xvfb_pid" 20 test -s "$arbeit/display" || {
    echo "Xvfb did not start"; cat "$arbeit/xvfb.log"; exit 1
  }
  DISPLAY=":$(head -n 1 "$arbeit/display")"
  export DISPLAY
  # The number comes as the server listens; a client is taken only once it answers, so the first one (the window
  # manager, the program) is not turned away.
  warte_bis -p "$xvfb_pid" 20 xprop -root >/dev/null 2>&1 || {
    echo "Xvfb on $DISPLAY took no client"; cat "$arbeit/xvfb.log"; exit 1
  }
}

# lade_fakten: the program's facts as the build generated them from cmake/Programm.cmake (ORVA_FENSTERTITEL and the
# others), from the file the test names in ORVA_FAKTEN.
lade_fakten() {
  # shellcheck source=/dev/null
  . "${ORVA_FAKTEN:?the generated programm.env}"
}

# genau TEXT: an extended regular expression that matches TEXT and nothing else, as xdotool search --name takes it.
genau() {
  # shellcheck disable=SC2001 # a class of characters, each escaped by itself: more than ${1//...} can say
  printf '^%s$' "$(sed 's/[][(){}.*+?^$|\\]/\\&/g' <<<"$1")"
}

# warte_bis [-p PID] SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds, and fails if it has not after
# SECONDS; with -p, as soon as the process PID has ended, which would never make it succeed.
warte_bis() {
  local pid='' versuche
  if [ "$1" = -p ]; then
    pid=$2
    shift 2
  fi
  versuche=$(($1 * 20))
  shift
  for _ in $(seq "$versuche"); do
    "$@" && return 0
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# starte_fenstermanager FOLDER: openbox on the display, its PID in wm_pid and its log FOLDER/wm.log; returns once it
# manages the screen.
starte_fenstermanager() {
  openbox >"$1/wm.log" 2>&1 &
  wm_pid=$!
  warte_bis -p "$wm_pid" 20 fenstermanager_laeuft || { echo "openbox did not start"; cat "$1/wm.log"; exit 1; }
}
fenstermanager_laeuft() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# anzeige_werkzeug COMMAND ARGUMENT...: the clients the display tests run beside the program (anzeige_werkzeug.py,
# beside this file), in Debian's own Python, which has pyatspi where another python3 on the PATH may not.
anzeige_werkzeug_py=$(dirname "${BASH_SOURCE[0]}")/anzeige_werkzeug.py
anzeige_werkzeug() {
  /usr/bin/python3 "$anzeige_werkzeug_py" "$@"
}

# warte_auf_klick: returns once every click sent so far has reached its window. A window manager holds a click on
# a client window and lets it through only when it gets round to it, while keys are not held: on a busy machine,
# keys typed right after a click overtook it and went to the control focused before (anzeige_werkzeug zeiger_frei).
warte_auf_klick() {
  anzeige_werkzeug zeiger_frei || exit 1
}

# ruhiges_bild WINDOW FILE: a screenshot of a window (or "root") once it has finished drawing, that is once two
# screenshots in a row are the same (without their time stamps, the files are); after 20 tries the last one stays.
ruhiges_bild() {
  local fenster=$1 datei=$2 vorher='' jetzt
  for _ in $(seq 20); do
    import -window "$fenster" -strip "$datei"
    jetzt=$(md5sum <"$datei")
    [ "$jetzt" = "$vorher" ] && return 0
    vorher=$jetzt
    sleep 0.1
  done
}

# frist: a failure of its own once the test has run for the seconds the test runner gives it (ORVA_FRIST, set from
# the same value as the test's TIMEOUT in CMakeLists.txt) less frist_reserve, so that it reports what it saw before
# the runner kills it silently; leaves the watchdog's PID in frist_pid. Run by hand, without ORVA_FRIST, the test
# has no deadline. Bash runs the deadline's trap only once the command in the foreground has returned: what may take
# long runs through fuehre_aus.
# The report and the stopping of the processes, and the longest a command waits in the foreground (20 s, for a
# message to show or a click to arrive), fit in the seconds the deadline leaves before the runner's.
frist_reserve=30
frist() {
  [ -n "${ORVA_FRIST:-}" ] || return 0
  local skript=$$ sekunden=$((ORVA_FRIST - frist_reserve))
  {
    trap 'kill "$schlaf"' TERM
    sleep "$sekunden" &
    schlaf=$!
    wait "$schlaf" && kill -USR1 "$skript"
  } >/dev/null 2>&1 &
  frist_pid=$!
  trap 'fehlgeschlagen="the deadline of '"$sekunden"' s (the runner gives '"$ORVA_FRIST"'), while ${BASH_COMMAND}"; exit 1' USR1
}

# fuehre_aus COMMAND...: runs COMMAND to its end and returns its status; in the background, added to pids meanwhile,
# so that the deadline can cut it short.
fuehre_aus() {
  local pid status=0
  "$@" &
  pid=$!
  pids+=("$pid")
  wait "$pid" || status=$?
  vergiss_pid "$pid"
  return "$status"
}

# vergiss_pid PID: takes a process that has been waited for out of pids: its PID may be another process's by now.
vergiss_pid() {
  local alle=("${pids[@]}") pid
  pids=()
  for pid in "${alle[@]}"; do
    [ "$pid" = "$1" ] || pids+=("$pid")
  done
}

# zeige_was_zu_sehen_war NAME FOLDER WORK_FOLDER: after a failure, while the display still runs, what the test saw:
# the command that failed (from an ERR trap that sets fehlgeschlagen), a screenshot of the whole display kept as
# FOLDER/NAME_fehler.png, and every log in the test's work folder. In a subshell, so that a closed output cannot
# keep the caller from stopping its processes.
zeige_was_zu_sehen_war() (
  local test=$1 bilder=$2 logs=$3 log
  echo "--- $test failed${fehlgeschlagen:+ at $fehlgeschlagen}"
  if [ -n "${DISPLAY:-}" ] && import -window root "$bilder/${test}_fehler.png" 2>/dev/null; then
    echo "--- the display at the failure: $bilder/${test}_fehler.png"
  fi
  for log in "$logs"/*.log; do
    [ -s "$log" ] || continue
    echo "--- $(basename "$log"):"
    tail -n 40 "$log"
  done
)

# mit_nachkommen PID: a process and everything it started, children first.
mit_nachkommen() {
  local kind
  for kind in $(pgrep -P "$1" || true); do mit_nachkommen "$kind"; done
  echo "$1"
}

# beende_pids: stops the processes whose PIDs the array pids holds, with everything they started, and the
# deadline's watchdog.
beende_pids() {
  local alle=() pid
  for pid in "${pids[@]}"; do
    kill -0 "$pid" 2>/dev/null && mapfile -t -O "${#alle[@]}" alle < <(mit_nachkommen "$pid")
  done
  if [ -n "${frist_pid:-}" ]; then kill "$frist_pid" 2>/dev/null || true; fi
  for pid in "${alle[@]}"; do
    kill "$pid" 2>/dev/null || true
    # A stopped process (the window manager held as on a busy machine) takes the TERM only once it runs on.
    kill -CONT "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
}

# starte_zugangsbus FOLDER: a private D-Bus session with its accessibility bus, both added to pids; the program
# started after it tells the bus of itself always, as when a screen reader runs.
starte_zugangsbus() {
  local arbeit=$1
  dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 >"$arbeit/dbus"
  pids+=("$(sed -n 2p "$arbeit/dbus")")
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$arbeit/dbus")
  export DBUS_SESSION_BUS_ADDRESS
  /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$arbeit/bus.log" &
  pids+=($!)
  warte_bis 20 bus_bereit || { echo "the accessibility bus did not start"; exit 1; }
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
bus_bereit() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

# richte_arbeit_ein TEST OUTPUT: a private work folder in arbeit, the array pids that the end stops, and on a failure
# (any status but 0 and 77, a skip) a screenshot and the logs in OUTPUT under TEST's name; the folder goes at the end
# unless ORVA_ORCA_BEHALTEN is set.
richte_arbeit_ein() {
  arbeit=$(mktemp -d)
  chmod 700 "$arbeit"
  pids=()
  frist_pid=
  fehlgeschlagen=
  arbeit_test=$1
  arbeit_ausgabe=$2
  trap 'fehlgeschlagen="${BASH_SOURCE[0]##*/} line $LINENO: $BASH_COMMAND"' ERR
  trap raeume_arbeit_auf EXIT
  # A pipe nobody writes to, for pause.
  mkfifo "$arbeit/nie"
  exec {nie_fd}<>"$arbeit/nie"
}
raeume_arbeit_auf() {
  local status=$?
  [ "$status" -eq 0 ] || [ "$status" -eq 77 ] || zeige_was_zu_sehen_war "$arbeit_test" "$arbeit_ausgabe" "$arbeit"
  beende_pids
  [ -n "${ORVA_ORCA_BEHALTEN:-}" ] || rm -rf "$arbeit"
}

# starte_sprachausgabe FOLDER FILE LANGUAGE...: speech-dispatcher writing every utterance as a line of FILE instead of
# to a sound card, with a voice in each LANGUAGE, the first the default; added to pids.
starte_sprachausgabe() {
  local arbeit=$1 gesprochen=$2 sprache
  shift 2
  mkdir -p "$arbeit/speechd/modules" "$arbeit/speech-dispatcher"
  cat >"$arbeit/speechd/speechd.conf" <<KONF
LogDir "$arbeit"
DefaultModule "textlog"
AddModule "textlog" "sd_generic" "textlog.conf"
DefaultLanguage "$1"
AudioOutputMethod "libao"
KONF
  # The generic module opens a sound device even so: libao's null device, there being no sound card.
  echo "default_driver=null" >"$arbeit/.libao"
  cat >"$arbeit/speechd/modules/textlog.conf" <<KONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$gesprochen"
KONF
  for sprache in "$@"; do echo "AddVoice \"$sprache\" \"MALE1\" \"textlog\""; done >>"$arbeit/speechd/modules/textlog.conf"
  for sprache in "$@"; do echo "GenericLanguage \"$sprache\" \"$sprache\" \"utf-8\""; done \
    >>"$arbeit/speechd/modules/textlog.conf"
  speech-dispatcher -s -t 0 -c unix_socket -S "$arbeit/speech-dispatcher/speechd.sock" -C "$arbeit/speechd" \
    >"$arbeit/speechd.log" 2>&1 &
  pids+=($!)
}

# starte_orca FOLDER SPOKEN [DEBUG_FILE]: Orca with its settings in FOLDER/orca, added to pids, once it has greeted
# (into SPOKEN, from starte_sprachausgabe) and listens. Typed characters are echoed as a field takes them, from its
# news of the text inserted; no key is named as it is pressed: the next event cuts that short or not, as the
# machine's load has it, and a key a field refuses would be heard as if taken. Orca's own key is Caps Lock, as on a
# laptop, so that Shift+Insert pastes. Says why and fails when Orca is not ready.
starte_orca() {
  local arbeit=$1 gesprochen=$2 debug=${3:-}
  mkdir -p "$arbeit/orca"
  cat >"$arbeit/orca/user-settings.conf" <<KONF
{"general": {"startingProfile": ["Default", "default"]}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "enableKeyEcho": false, "enableEchoByCharacter": true,
                          "orcaModifierKeys": ["Caps_Lock"]}}}
KONF
  orca -u "$arbeit/orca" ${debug:+--debug-file="$debug"} >"$arbeit/orca.log" 2>&1 &
  pids+=($!)
  warte_bis 60 test -s "$gesprochen" || { echo "Orca did not greet"; return 1; }
  # Orca greets before it listens: a program started before Orca has asked the registry for the news of a window
  # coming to the front and of the focus may go unheard when its window first shows.
  orca_zugangsbus=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
    sed -n 's/.*string "\(.*\)"/\1/p')
  warte_bis 60 orca_hoert_zu || { echo "Orca does not listen to the window's news"; return 1; }
}
orca_hoert_zu() {
  local ereignisse
  ereignisse=$(dbus-send --bus="$orca_zugangsbus" --print-reply --dest=org.a11y.atspi.Registry \
    /org/a11y/atspi/registry org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null) || return 1
  grep -q '"Window:Activate:"' <<<"$ereignisse" && grep -q '"Object:StateChanged:Focused"' <<<"$ereignisse"
}

# starte_orva ORVA: the program, its pid in orva_pid (added to pids), its log in the work folder, its window (in
# fenster) shown and, under a window manager (wm_pid), brought to the front; without one the program takes the
# keyboard itself. Says why and fails when no window shows.
starte_orva() {
  "$1" 2>"$arbeit/orva.log" &
  orva_pid=$!
  pids+=("$orva_pid")
  fuehre_aus timeout 20 xdotool search --sync --onlyvisible --name "$(genau "$ORVA_FENSTERTITEL")" \
    >"$arbeit/fenster" || { echo "no window titled $ORVA_FENSTERTITEL"; return 1; }
  fenster=$(head -n 1 "$arbeit/fenster")
  [ -z "${wm_pid:-}" ] || xdotool windowactivate --sync "$fenster"
}

# warte_auf_orvas_ende: returns once the program has ended (fails after 20 s), its exit status in orva_status.
# shellcheck disable=SC2034 # orva_status is the caller's to read
warte_auf_orvas_ende() {
  orva_status=
  warte_bis 20 orva_beendet || return 1
  orva_status=0
  wait "$orva_pid" || orva_status=$?
  vergiss_pid "$orva_pid"
}
orva_beendet() { ! kill -0 "$orva_pid" 2>/dev/null; }

# erkunden_falls_gewuenscht: with ORVA_ORCA_ERKUNDEN=FILE, everything is left running for a person to drive until
# the test is stopped, the environment and the work folder (ARBEIT) written to FILE for a second shell.
erkunden_falls_gewuenscht() {
  [ -n "${ORVA_ORCA_ERKUNDEN:-}" ] || return 0
  export -p >"$ORVA_ORCA_ERKUNDEN"
  echo "export ARBEIT=$arbeit" >>"$ORVA_ORCA_ERKUNDEN"
  sleep infinity
}

# jetzt: microseconds on the wall clock; pause SECONDS: a pause without starting a process (richte_arbeit_ein makes
# its pipe): on a busy machine every process started would stretch the pauses.
jetzt() { local t=$EPOCHREALTIME; echo "${t//[!0-9]/}"; }
pause() { read -rt "$1" -u "$nie_fd" || true; }

# warte_auf_stille FILE SIZE: waits until FILE (what Orca said) has grown past SIZE bytes (at most 10 s: a key may
# say nothing) and then not at all for a second.
warte_auf_stille() {
  local datei=$1 groesse=$2 neu ende
  ende=$(($(jetzt) + 10000000))
  while neu=$(stat -c %s "$datei") && [ "$neu" -eq "$groesse" ]; do
    [ "$(jetzt)" -lt "$ende" ] || return 0
    pause 0.05
  done
  still_fuer "$datei" "$neu" 1000000
}

# still_fuer FILE SIZE MICROSECONDS: waits until FILE, of SIZE bytes now, has not grown for that long.
still_fuer() {
  local datei=$1 groesse=$2 dauer=$3 neu seit
  seit=$(jetzt)
  while [ $(($(jetzt) - seit)) -lt "$dauer" ]; do
    pause 0.05
    neu=$(stat -c %s "$datei")
    if [ "$neu" -ne "$groesse" ]; then
      groesse=$neu
      seit=$(jetzt)
    fi
  done
}

# erzeuge_deutsch FOLDER: the German locale de_DE.UTF-8 generated into FOLDER (for LOCPATH) once: the system need
# not have generated it.
erzeuge_deutsch() {
  local ordner=$1
  [ -f "$ordner/de_DE.UTF-8/LC_MESSAGES/SYS_LC_MESSAGES" ] && return 0
  mkdir -p "$ordner"
  localedef -i de_DE -f UTF-8 "$ordner/de_DE.UTF-8.neu" 2>/dev/null || [ -f "$ordner/de_DE.UTF-8.neu/LC_CTYPE" ]
  rm -rf "$ordner/de_DE.UTF-8"
  mv "$ordner/de_DE.UTF-8.neu" "$ordner/de_DE.UTF-8"
}

# A screen reader's session as a transcript: each key as "> KEY", then each utterance a line. The caller keeps what
# was said in $gesprochen and how much of it is in the transcript already in $gelesen (bytes).
# beginne_mitschrift TRANSCRIPT EXPECTED: an empty transcript, and for each key of EXPECTED the lines said of it, so
# that a key waits for its own lines and then only for a short quiet, not a second each.
beginne_mitschrift() {
  mitschrift=$1
  : >"$mitschrift"
  mapfile -t zeilen_je_taste < <(awk '/^> / { if (n++) print z; z = 0; next } n { z++ } END { if (n) print z }' "$2")
  tasten_bisher=0
}
# Copies what was said since the last copy into the transcript.
schreibe_mit() {
  local groesse
  groesse=$(stat -c %s "$gesprochen")
  # Without the blanks speech-dispatcher leaves around a sentence it split off or a key it echoed.
  tail -c +$((gelesen + 1)) "$gesprochen" | head -c $((groesse - gelesen)) | sed 's/^ *//; s/ *$//' >>"$mitschrift"
  gelesen=$groesse
}
# taste KEY...: each key as a person presses it, and what is said of it into the transcript.
taste() {
  local k
  for k in "$@"; do
    echo "> $k" >>"$mitschrift"
    xdotool key "$k"
    warte_auf_zeilen "$gesprochen" "$gelesen" "${zeilen_je_taste[tasten_bisher]:-0}"
    tasten_bisher=$((tasten_bisher + 1))
    schreibe_mit
  done
}

# warte_auf_zeilen FILE SIZE COUNT: waits until FILE (what Orca said) has COUNT lines more than it had at SIZE bytes
# (at most 15 s: a line may never come), then until it has not grown for 0.3 s; with COUNT 0, for 0.5 s of quiet. A
# line said too late for one key is heard as the next key's and fails a transcript all the same.
warte_auf_zeilen() {
  local datei=$1 groesse=$2 anzahl=$3 ende ruhe=300000
  ende=$(($(jetzt) + 15000000))
  if [ "$anzahl" -gt 0 ]; then
    while [ "$(tail -c +$((groesse + 1)) "$datei" | wc -l)" -lt "$anzahl" ]; do
      [ "$(jetzt)" -lt "$ende" ] || return 0
      pause 0.05
    done
  else
    ruhe=500000
  fi
  still_fuer "$datei" "$(stat -c %s "$datei")" "$ruhe"
}

# zwischenablage TEXT | zwischenablage --datei FILE: TEXT (or FILE's content) on the display's clipboard, as another
# program puts it there, for Shift+Insert; its owner (added to pids) stays until the test ends. Fails when it does
# not come.
zwischenablage() {
  anzeige_werkzeug ablage "$@" >"$arbeit/ablage.log" 2>&1 &
  pids+=($!)
  warte_bis -p "$!" 20 grep -q bereit "$arbeit/ablage.log"
}

# werkzeuge_da TOOL...: skips the test (status 77), naming it, when a program it needs is missing.
werkzeuge_da() {
  local werkzeug
  for werkzeug in "$@"; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug is missing"; exit 77; }
  done
}

# bibliotheken_da LIBRARY...: skips the test (status 77), naming it, when a library its clients need in Debian's
# Python is missing: atspi (python3-pyatspi), gtk (python3-gi with GTK 3).
bibliotheken_da() {
  werkzeuge_da /usr/bin/python3
  anzeige_werkzeug da "$@" || exit 77
}

# orca_werkzeuge_da [TOOL...]: skips the test (status 77), naming it, when a tool an Orca test needs is missing, or
# one of TOOLs.
orca_werkzeuge_da() {
  werkzeuge_da Xvfb openbox xdotool xprop dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher orca \
    speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_generic "$@"
}

# starte_anzeige: what every program on the display meets, in the work folder: Xvfb (added to pids), a runtime
# folder, home and configuration of their own, no printer, and no platform or scale from the caller's environment.
starte_anzeige() {
  starte_xvfb "$arbeit"
  pids+=("$xvfb_pid")
  mkdir -p "$arbeit/konfig"
  export XDG_RUNTIME_DIR="$arbeit" HOME="$arbeit" XDG_CONFIG_HOME="$arbeit/konfig" CUPS_SERVER="$arbeit/kein-cups"
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR PRINTER LPDEST
}

# starte_orca_umgebung SPOKEN LANGUAGE...: what Orca and the program meet, in the work folder: Xvfb, a home and
# configuration of their own, no printer, openbox, a D-Bus session with its accessibility bus, and speech-dispatcher
# writing each utterance as a line of SPOKEN with a voice in each LANGUAGE; all added to pids. The caller sets LANG.
starte_orca_umgebung() {
  local gesprochen=$1
  shift
  starte_anzeige
  mkdir -p "$arbeit/orca"
  unset LC_ALL SPEECHD_ADDRESS
  starte_fenstermanager "$arbeit"
  pids+=("$wm_pid")
  starte_zugangsbus "$arbeit"
  starte_sprachausgabe "$arbeit" "$gesprochen" "$@"
}
