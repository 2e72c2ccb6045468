#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Prints the protocol through the program's real print path to a private CUPS scheduler with a PDF file
# queue, reads the PDF back, and checks the failures: no queue, no CUPS library to ask how the job went, a
# queue that refuses jobs, no scheduler.
#   druck_cups.sh PATH/TO/orva_druckprobe
# With ORVA_FRIST=SECONDS (the test runner's timeout) it fails on its own shortly before, saying where it was.
set -euo pipefail

probe=$1
# warte_bis, frist and fuehre_aus, as the display tests have them.
# shellcheck source=../qt/xvfb_anzeige.sh
. "$(dirname "$0")/../qt/xvfb_anzeige.sh"
export PATH="$PATH:/usr/sbin:/sbin"
for werkzeug in setpriv cupsd lpadmin lpstat cupsreject pdftotext localedef; do
  command -v "$werkzeug" >/dev/null || { echo "missing: $werkzeug (scripts/deps.sh installs it)"; exit 1; }
done

dir=$(mktemp -d "${TMPDIR:-/tmp}/orva-druck.XXXXXX")
cupsd_pid=""
pids=()
frist_pid=
fehlgeschlagen=
aufraeumen() {
  [ -z "$fehlgeschlagen" ] || echo "FAILED: $fehlgeschlagen"
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  beende_pids
  rm -rf "$dir"
}
trap aufraeumen EXIT
trap 'exit 1' INT TERM
frist

fehler=0
pruefe() {  # NAME EXPECTED ACTUAL
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1"
    diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") || true
    fehler=1
  fi
}

# The scheduler's filters run as an unprivileged user and must reach the folder.
chmod 755 "$dir"
mkdir -p "$dir/etc" "$dir/log" "$dir/tmp" "$dir/home" "$dir/run" "$dir/locale"
chmod 1777 "$dir/tmp"
chmod 700 "$dir/run"
if [ "$(id -u)" -eq 0 ]; then
  # cupsd refuses to run its filters as root.
  benutzer=lp gruppe=lp systemgruppe=root
else
  benutzer=$(id -un) gruppe=$(id -gn) systemgruppe=$(id -gn)
fi

cat >"$dir/etc/cupsd.conf" <<KONF
Listen $dir/sock
Browsing Off
WebInterface No
LogLevel info
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
KONF
cat >"$dir/etc/cups-files.conf" <<KONF
FileDevice Yes
User $benutzer
Group $gruppe
SystemGroup $systemgruppe
ServerRoot $dir/etc
StateDir $dir/state
CacheDir $dir/cache
RequestRoot $dir/spool
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
KONF

# Only the private scheduler, no user or system options, no printer chosen by the environment.
export CUPS_SERVER="$dir/sock" CUPS_SERVERROOT="$dir/etc" HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run"
export QT_QPA_PLATFORM=offscreen
unset PRINTER LPDEST LC_ALL
# The date and time in a German setting, from a locale built for this test alone.
localedef -i de_DE -f UTF-8 "$dir/locale/de_DE.UTF-8" >/dev/null 2>&1 || true
[ -e "$dir/locale/de_DE.UTF-8/LC_TIME" ] || { echo "could not build the German locale"; exit 1; }

# Should this script be killed outright, the scheduler goes with it.
setpriv --pdeathsig TERM cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
cupsd_pid=$!
laeuft() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
if ! warte_bis -p "$cupsd_pid" 30 laeuft; then
  echo "the scheduler did not start"
  cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null || true
  exit 1
fi

# drucke ARGUMENT...: what the probe says, in ausgabe, and its status when it fails; in the background, so that the
# deadline can cut it short.
drucke() {
  local status=0
  fuehre_aus env LOCPATH="$dir/locale" LC_TIME=de_DE.UTF-8 timeout 60 "$probe" "$@" >"$dir/ausgabe" || status=$?
  [ "$status" -eq 0 ] || echo "(exit status $status)" >>"$dir/ausgabe"
  ausgabe=$(<"$dir/ausgabe")
}

warte_auf_pdf() { warte_bis 30 pdf_fertig; }
pdf_fertig() { [ -s "$dir/job.pdf" ] && [ -z "$(lpstat -o TestPDF 2>/dev/null)" ]; }
# auftraege: the number of every job the scheduler has taken, done or not, one a line.
auftraege() { lpstat -W all -o 2>/dev/null | cut -d' ' -f1 | sort; }
# nichts_gedruckt JOBS: the jobs taken since JOBS (from auftraege) and a PDF, of which there should be none. The
# probe has ended, so that a job it handed over is known to the scheduler already: nothing need be waited for.
nichts_gedruckt() {
  comm -13 <(printf '%s\n' "$1") <(auftraege) | sed '/^$/d'
  ls "$dir/job.pdf" 2>/dev/null || true
}

meldung='msgbox "ORVA" "Das Ergebnis kann leider nicht gedruckt werden"'
drucke
fenster=$(sed -n 's/^window "\(.*\)"$/\1/p' <<<"$ausgabe")
pruefe "a scheduler without any queue gives one message" \
  "$(printf 'pointer busy\n%s\npointer normal\nwindow "%s"' "$meldung" "$fenster")" "$ausgabe"

# lpadmin warns that printer drivers are deprecated; the PPD is all a PDF file queue needs.
lpadmin -p TestPDF -v "file://$dir/job.pdf" -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd -E \
  2>"$dir/log/lpadmin" || { cat "$dir/log/lpadmin"; exit 1; }
lpadmin -d TestPDF
vorher=$(date +%s)
drucke
nachher=$(date +%s)
pruefe "printing to the default queue gives no message" \
  "$(printf 'pointer busy\npointer normal\nwindow "%s"' "$fenster")" "$ausgabe"
if warte_auf_pdf; then
  # pdftotext places words by their position and so drops leading and doubled blanks; the blanks
  # themselves are checked where the lines are handed to the printer.
  text=$(pdftotext -layout "$dir/job.pdf" - | sed 's/  */ /g; s/^ //; s/ $//')
  kopf=$(grep -m1 'Ausdruckdatum' <<<"$text" || true)
  ergebnis=$(grep -m1 'sind:' <<<"$text" || true)
  # The clock may tick while the probe runs: any second between start and end will do.
  zeitpunkt() { echo "${fenster}Ausdruckdatum $(date -d "@$1" +%d.%m.%Y) um $(date -d "@$1" +%H:%M:%S)"; }
  erwartet_kopf=$(zeitpunkt "$vorher")
  for ((s = vorher + 1; s <= nachher; s++)); do
    [ "$kopf" != "$(zeitpunkt "$s")" ] || erwartet_kopf=$kopf
  done
  pruefe "the printed header line, date and time in the German form" "$erwartet_kopf" "$kopf"
  pruefe "the printed result line" "100 °C sind: 373,15 K" "$ergebnis"
  zeilen=$(grep -n -e 'Ausdruckdatum' -e 'sind:' <<<"$text" | cut -d: -f1 | tr '\n' ' ')
  pruefe "the result line comes two lines below the header" "2" "$(awk '{print $2 - $1}' <<<"$zeilen")"
else
  echo "FAILED: no PDF arrived"
  lpstat -W all -o || true
  grep '^E' "$dir/log/error_log" || true
  fehler=1
fi

rm -f "$dir/job.pdf"
drucke abbrechen
abgebrochen=$ausgabe
if warte_auf_pdf; then abgebrochen+=$'\n'$(pdftotext "$dir/job.pdf" - | sed '/^[[:space:]]*$/d'); fi
pruefe "an abandoned line never reaches the printer" "ok
Gedruckt" "$abgebrochen"

rm -f "$dir/job.pdf"
bisher=$(auftraege)
drucke ohne-cups
pruefe "without the CUPS library the queue gives one message" \
  "$(printf 'pointer busy\n%s\npointer normal\nwindow "%s"' "$meldung" "$fenster")" "$ausgabe"
pruefe "without the CUPS library nothing is printed" "" "$(nichts_gedruckt "$bisher")"

cupsreject TestPDF
bisher=$(auftraege)
drucke
pruefe "a queue that refuses jobs gives one message" \
  "$(printf 'pointer busy\n%s\npointer normal\nwindow "%s"' "$meldung" "$fenster")" "$ausgabe"
pruefe "the refused job printed nothing" "" "$(nichts_gedruckt "$bisher")"

kill "$cupsd_pid"
wait "$cupsd_pid" 2>/dev/null || true
cupsd_pid=""
drucke
pruefe "no scheduler at all gives one message" \
  "$(printf 'pointer busy\n%s\npointer normal\nwindow "%s"' "$meldung" "$fenster")" "$ausgabe"

[ "$fehler" -eq 0 ]
