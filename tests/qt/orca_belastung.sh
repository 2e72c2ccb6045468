#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Bad input while Orca listens: a value of 1 MB pasted, one of 400 characters typed, then 20 GO presses in a row. The
# program answers a screen reader's question within a few seconds after each step, tells of each result exactly once
# (counted as the announcements a client beside Orca sees show, and as Orca presents them), and ends by "Beenden".
# Usage: orca_belastung.sh ORVA [OUTPUT_FOLDER] (where a screenshot of a failure goes, the current folder by default)
set -Eeuo pipefail
orva=$1
ausgabe=${2:-$PWD}
# shellcheck source=xvfb_anzeige.sh
. "$(dirname "$0")/xvfb_anzeige.sh"
# shellcheck disable=SC2119 # the common tools alone
orca_werkzeuge_da
bibliotheken_da atspi gtk

richte_arbeit_ein orva_orca_belastung "$ausgabe"
gesprochen=$arbeit/gesprochen.txt
: >"$gesprochen"
scheitern() {
  echo "FAILED: $*"
  echo "--- orva:"; grep -v keyEventError "$arbeit/orva.log" 2>/dev/null | tail -n 20 || true
  echo "--- spoken (each line cut at 200 characters):"; cut -c 1-200 "$gesprochen" | tail -n 40
  exit 1
}

frist
lade_fakten
export LANG=C.UTF-8 LANGUAGE=
starte_orca_umgebung "$gesprochen" en

starte_orca "$arbeit" "$gesprochen" "$arbeit/orca.debug" || scheitern "Orca is not ready"

starte_orva "$orva" || scheitern "the program's window did not show"

# The value of 1 MB, a valid number ("1," and zeros), on the clipboard as another program puts it there. Its owner
# stays until the test ends; each GO then copies its result over it.
{ printf '1,'; head -c $((2 ** 20 - 2)) /dev/zero | tr '\0' 0; } >"$arbeit/megabyte.txt"
zwischenablage --datei "$arbeit/megabyte.txt" || scheitern "no clipboard"

# The keys, and a client beside Orca that counts the announcements and asks the program a question after each step.
fuehre_aus anzeige_werkzeug belastung "$ORVA_FENSTERTITEL" "$orva_pid" "$gesprochen" "$arbeit/orca.debug" ||
  scheitern "see above"

warte_auf_orvas_ende || scheitern "the program did not end by Beenden"
echo "The program stayed responsive and told of each result once."
