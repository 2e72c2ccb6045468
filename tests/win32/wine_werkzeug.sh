# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the tests of the Windows program under Wine. They run in the prefix the fixture orva_wine holds
# (WINEPREFIX, its server kept up), on the X display DISPLAY names, which the server's desktop is on.
#
# Needs: ORVA_FRIST (the runner's timeout in seconds).

# The display tests' own helpers: starte_xvfb, warte_bis, genau.
# shellcheck source=../qt/xvfb_anzeige.sh
. "$(dirname "${BASH_SOURCE[0]}")/../qt/xvfb_anzeige.sh"

# Wine's menu builder would write the installer's shortcuts as desktop entries into the home folder, outside the prefix.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=};winemenubuilder.exe=d"
export WINEDEBUG=${WINEDEBUG:--all}

# werkzeuge_da TOOL...: leaves with 77 (skipped) when one is missing.
werkzeuge_da() {
  local werkzeug
  for werkzeug in "$@"; do
    command -v "$werkzeug" >/dev/null || { echo "skipped: $werkzeug is missing"; exit 77; }
  done
}

# richte_ein NAME [neu]: a work folder (arbeit) removed at the end with every process started into pids; the
# deadline (frist_ende) shortly before the runner's timeout; the display. A server's desktop stays on the display it
# was made on, and a window made on another display is never seen: without DISPLAY, only a test that starts the
# prefix's server anew itself (neu) runs, on a display of its own; any other fails at once.
richte_ein() {
  : "${WINEPREFIX:?WINEPREFIX, the prefix of the fixture orva_wine}"
  arbeit=$(mktemp -d "${TMPDIR:-/tmp}/orva-$1-XXXXXX")
  pids=()
  trap raeume_auf EXIT
  frist_ende=$((SECONDS + ${ORVA_FRIST:-120} - 10))
  # No session bus: Wine's services would otherwise autolaunch one on the display, which outlives the test.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$arbeit/kein-bus"
  if [ -z "${DISPLAY:-}" ]; then
    if [ "${2:-}" != neu ]; then
      echo "no DISPLAY: the prefix's desktop is on the display it was made on, where this test's windows would not" \
        "be seen; the Windows tests run with DISPLAY set (scripts/windows.sh test gives them one)"
      exit 1
    fi
    werkzeuge_da Xvfb
    starte_xvfb "$arbeit"
    pids+=("$xvfb_pid")
  fi
}

raeume_auf() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$arbeit"
}

# rest: the seconds left before the deadline, at least one.
rest() {
  local r=$((frist_ende - SECONDS))
  echo $((r > 0 ? r : 1))
}

# orte SKRIPT: the client's "ort" and "form" lines from the scenario driver SKRIPT (orva-script.exe): where each
# control's middle lies in the window's client area (a control in a frame stands where the frame's corner is), its
# kind and first caption, and the window's size and title.
orte() {
  local skript=$1 namen
  namen=$(printf 'state\n' | timeout "$(rest)" wine "$skript" | sed -n 's/^\([[:alnum:]]*\)\.[[:alpha:]]* = .*/\1/p')
  [ -n "$namen" ] || { echo "the driver named no control" >&2; return 1; }
  {
    printf 'state\n'
    local name
    for name in $namen; do
      printf 'show %s.%s\n' "$name" Kind "$name" Left "$name" Top "$name" Width "$name" Height "$name" Container
    done
    printf 'show Form1.%s\n' Width Height Caption
  } | timeout "$(rest)" wine "$skript" | awk -F' = ' '
    { split($1, t, "."); wert[t[1], t[2]] = $2; if (!(t[1] in gesehen)) { gesehen[t[1]] = 1; folge[++n] = t[1] } }
    function zeichen(name, achse,   c, v) {
      v = wert[name, achse] + wert[name, achse == "Left" ? "Width" : "Height"] / 2
      for (c = wert[name, "Container"]; c != "Form1" && c != ""; c = wert[c, "Container"]) v += wert[c, achse]
      return int(v)
    }
    END {
      for (i = 1; i <= n; i++) {
        name = folge[i]
        if (name == "Form1" || wert[name, "Kind"] == "") continue
        caption = wert[name, "Caption"]
        if (caption !~ /^"/) caption = "\"\""
        printf "ort %s %s %d %d %s\n", name, wert[name, "Kind"], zeichen(name, "Left"), zeichen(name, "Top"), caption
      }
      printf "form %d %d %s\n", wert["Form1", "Width"], wert["Form1", "Height"], wert["Form1", "Caption"]
    }'
}

# starte_orva PROGRAM: the Windows program under Wine, its PID in orva_pid (and pids), its output in arbeit/orva.log.
starte_orva() {
  wine "$1" >>"$arbeit/orva.log" 2>&1 &
  orva_pid=$!
  pids+=("$orva_pid")
}

# bediene PROGRAM CLIENT ORTE SZENARIO: the program started, the client told where its controls are and run through
# the scenario's steps; prints the client's lines. Fails when the program has not ended after the scenario.
bediene() {
  local programm=$1 bediener=$2 orte=$3 szenario=$4 status=0
  starte_orva "$programm"
  cat "$orte" "$szenario" | timeout "$(rest)" wine "$bediener" || { status=$?; berichte_orva; }
  if ! warte_bis 10 beendet "$orva_pid"; then
    kill "$orva_pid" 2>/dev/null
    echo "! the program was still running after the scenario"
    return 1
  fi
  return "$status"
}

beendet() { ! kill -0 "$1" 2>/dev/null; }

# berichte_orva: after a failed step, whether the program started last still runs, what it wrote, and Wine's
# processes, on standard error.
berichte_orva() {
  {
    if beendet "$orva_pid"; then echo "! the program has ended"; else echo "! the program is still running"; fi
    echo "! its output:"
    tail -n 40 "$arbeit/orva.log"
    echo "! Wine's processes in this prefix:"
    prefix_prozesse '[.]exe|wineserver' | while read -r pid; do ps -o pid=,args= -p "$pid" || true; done
  } >&2
}

# prefix_von PID: the prefix a Wine process runs in (its WINEPREFIX, else Wine's default ~/.wine), its path made
# absolute; nothing where the process has gone.
prefix_von() {
  local umgebung prefix
  umgebung=$(tr '\0' '\n' 2>/dev/null <"/proc/$1/environ") || return 0
  prefix=$(sed -n 's/^WINEPREFIX=//p' <<<"$umgebung")
  realpath -m "${prefix:-$HOME/.wine}"
}

# prefix_prozesse PATTERN: the PIDs of this prefix's processes whose command line matches PATTERN (as pgrep -f
# matches), one a line. Other tests' Wine prefixes may run beside this one on the same machine, each with its own
# server and desktop process: only those whose WINEPREFIX is this one's are this test's.
prefix_prozesse() {
  local eigen pid
  eigen=$(realpath -m "$WINEPREFIX")
  for pid in $(pgrep -f "$1" || true); do
    if [ "$(prefix_von "$pid")" = "$eigen" ]; then echo "$pid"; fi
  done
}

# modell SKRIPT SZENARIO: what the scenario driver prints for the scenario's steps, the lines the client prints too.
modell() {
  timeout "$(rest)" wine "$1" "$2" | grep -E '^(msgbox |focus = |end$|[[:alnum:]]+\.[[:alnum:]()]+ = )'
}

# starte_server_neu: the prefix's server stopped, started again and kept up, with Wine's services: they start with
# the first program after a server and keep its output for their life; started here by wineboot with every stream on
# /dev/null, they hold none of a later test's, whose pipe CTest would wait on until the prefix ends.
starte_server_neu() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1
  wineserver -p >/dev/null 2>&1
  wineboot </dev/null >/dev/null 2>&1
}

# schreibtisch_bereit CLIENT: Wine's desktop made by its desktop process before a test's program makes the first
# window of a server just started. At a server's first window Wine starts its desktop process (explorer.exe
# /desktop) and waits 10 s for it; where it comes later, on a busy machine, the process that waited gets a desktop
# window of no process, and no window it makes is seen by another process for its life. So the client makes that
# first window and says whose the desktop is; where it is no process's, a new client asks again once that one has
# ended, up to three times.
schreibtisch_bereit() {
  local versuch
  for versuch in 1 2 3; do
    printf 'schreibtisch\n' | timeout "$(rest)" wine "$1" >"$arbeit/schreibtisch" 2>&1 || true
    grep -qx 'Schreibtisch = explorer' "$arbeit/schreibtisch" && return 0
    echo "Wine's desktop, try $versuch: $(tr '\n' ' ' <"$arbeit/schreibtisch")" >&2
  done
  return 1
}

# starte_cups: a private CUPS scheduler in arbeit/cups with no queue, seen by libcups (and so by Wine's printing)
# through CUPS_SERVER; its PID in pids. As root its filters run as lp, which must reach the folder.
starte_cups() {
  local d=$arbeit/cups benutzer=lp gruppe=lp systemgruppe=root
  if [ "$(id -u)" -ne 0 ]; then benutzer=$(id -un) gruppe=$(id -gn) systemgruppe=$(id -gn); fi
  mkdir -p "$d/etc" "$d/log" "$d/tmp"
  chmod 755 "$arbeit" "$d"
  chmod 1777 "$d/tmp"
  printf '%s\n' "Listen $d/sock" 'Browsing Off' 'WebInterface No' '<Location />' 'Order allow,deny' 'Allow all' \
    '</Location>' '<Policy default>' '<Limit All>' 'Order allow,deny' 'Allow all' '</Limit>' '</Policy>' \
    >"$d/etc/cupsd.conf"
  printf '%s\n' 'FileDevice Yes' "User $benutzer" "Group $gruppe" "SystemGroup $systemgruppe" "ServerRoot $d/etc" \
    "StateDir $d/state" "CacheDir $d/cache" "RequestRoot $d/spool" "TempDir $d/tmp" "AccessLog $d/log/access_log" \
    "ErrorLog $d/log/error_log" "PageLog $d/log/page_log" >"$d/etc/cups-files.conf"
  export CUPS_SERVER=$d/sock CUPS_SERVERROOT=$d/etc
  unset PRINTER LPDEST
  cupsd -f -c "$d/etc/cupsd.conf" -s "$d/etc/cups-files.conf" >"$d/log/cupsd.out" 2>&1 &
  pids+=($!)
  warte_bis -p "$!" 30 cups_laeuft || { echo "the scheduler did not start"; cat "$d/log/"*; exit 1; }
}
cups_laeuft() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
