#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# "Protokoll drucken" under Wine, whose printing goes to the CUPS queues libcups sees, here a private scheduler's:
# - no queue at all: the model's message (read from its box), and the program goes on;
# - a PDF queue as the default: no message, one page whose lines are the protocol the driver prints for the same
#   steps (blanks squeezed, the date and time as the system writes them left out), and the date in the system's
#   short form, today's;
# - the queue refusing jobs: the model's message again, and nothing printed.
# Each case starts the program anew, as Wine reads the printers when a program starts.
# Usage: druck.sh ORVA_EXE ORVA_SCRIPT_EXE ORVA_BEDIENER_EXE
set -Eeuo pipefail
shopt -s inherit_errexit
orva=$1 skript=$2 bediener=$3
export PATH="$PATH:/usr/sbin:/sbin"
# shellcheck source=wine_werkzeug.sh
. "$(dirname "$0")/wine_werkzeug.sh"
werkzeuge_da wine cupsd lpadmin lpstat cupsreject pdftotext pdfinfo
richte_ein druck
starte_cups
pdf=$arbeit/cups/job.pdf

printf '%s\n' 'click OptLaenge' 'pick Combo2 1' 'paste "1"' 'click Command1' 'show Label7' 'click CommandProtdruck' \
  'show Label7' 'click Command5' >"$arbeit/schritte.orva"
orte "$skript" >"$arbeit/orte"
fehler=0
fall() {  # NAME PRINTER_STATE: the steps in the window and through the driver with the printer in that state
  local name=$1
  { echo "printer $2"; cat "$arbeit/schritte.orva"; } >"$arbeit/$name.modell.orva"
  modell "$skript" "$arbeit/$name.modell.orva" >"$arbeit/$name.modell"
  bediene "$orva" "$bediener" "$arbeit/orte" "$arbeit/schritte.orva" >"$arbeit/$name.fenster" || true
  if diff -u --label "orva-script, printer $2" --label "window, $name" "$arbeit/$name.modell" "$arbeit/$name.fenster"
  then
    echo "$name: $(grep -c '^msgbox "ORVA"' "$arbeit/$name.fenster" || true) print message(s), as the driver's"
  else
    fehler=1
  fi
}
auftraege() { lpstat -W all -o 2>/dev/null | wc -l; }
# shellcheck disable=SC2317 # called through warte_bis
pdf_fertig() { [ -s "$pdf" ] && [ -z "$(lpstat -o TestPDF 2>/dev/null)" ]; }

fall "no queue" none

lpadmin -p TestPDF -v "file://$pdf" -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd -E 2>/dev/null
lpadmin -d TestPDF
tage=("$(date +'%-d %-m %Y')")
fall "PDF queue" ok
tage+=("$(date +'%-d %-m %Y')")
warte_bis 60 pdf_fertig || { echo "no PDF from the queue: $(lpstat -W all -o)"; exit 1; }
seiten=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
[ "$seiten" = 1 ] || { echo "the protocol has $seiten pages"; fehler=1; }
zeilen() { sed 's/  */ /g; s/^ //; s/ $//; s/Ausdruckdatum .* um .*/Ausdruckdatum (date) um (time)/' | sed '/^$/d'; }
{ echo 'printer ok'; cat "$arbeit/schritte.orva"; } | timeout "$(rest)" wine "$skript" |
  sed -n 's/^print line "\(.*\)"$/\1/p' | zeilen >"$arbeit/protokoll.modell"
[ -s "$arbeit/protokoll.modell" ] || { echo "the driver printed no line"; exit 1; }
pdftotext -layout "$pdf" - | tr -d '\f' | zeilen >"$arbeit/protokoll.pdf"
if diff -u --label "orva-script's protocol" --label "the printed page" "$arbeit/protokoll.modell" "$arbeit/protokoll.pdf"
then
  echo "PDF queue: one page, as the driver prints it:"
  pdftotext -layout "$pdf" - | sed '/^[[:space:]]*$/d'
else
  fehler=1
fi

# The day of the print in the system's short form of a date (DATE_SHORTDATE): three numbers between separators, as in
# 14.03.2026 or 3/14/2026, today's day, month and year (or its last two digits) in the order the form has them; the
# long form would name the weekday and the month. Today is the day before or after the print, in case it ended.
datum=$(pdftotext -layout "$pdf" - | sed -n 's/.*Ausdruckdatum \(.*\) um .*/\1/p' | sed 's/ *$//')
echo "PDF queue: the date printed: \"$datum\""
# zahlen TEXT: the numbers in TEXT without leading zeros, sorted, on one line.
zahlen() { grep -oE '[0-9]+' <<<"$1" | sed 's/^0*\([0-9]\)/\1/' | sort -n | tr '\n' ' '; }
heute=
for tag in "${tage[@]}"; do
  read -r t m j <<<"$tag"
  for jahr in "$j" $((j % 100)); do
    if [ "$(zahlen "$datum")" = "$(zahlen "$t $m $jahr")" ]; then heute=$tag; fi
  done
done
if ! [[ $datum =~ ^[0-9]{1,4}[./-][0-9]{1,4}[./-][0-9]{1,4}$ ]] || [ -z "$heute" ]; then
  echo "the date printed is not today's (day, month, year: ${tage[0]}) in a short form, digits between separators"
  fehler=1
fi

cupsreject TestPDF
bisher=$(auftraege)
fall "refusing queue" none
[ "$(auftraege)" = "$bisher" ] || { echo "the refusing queue took a job"; fehler=1; }
exit "$fehler"
