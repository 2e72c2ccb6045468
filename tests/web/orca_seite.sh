#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The page as a blind German user hears it: Orca, in German, speaks what Chromium shows of ORVA's web page while the
# keyboard alone drives it. Every key waits until Orca has finished speaking; the transcript, each key as a line
# "> KEY" and then each utterance as a line, must be the expected one exactly.
# Usage: orca_seite.sh SITE EXPECTED [OUTPUT_FOLDER] (SITE the built site, build-web/site; OUTPUT_FOLDER where the
# German locale is generated once, the transcript and a screenshot of a failure go, the current folder by default);
# with ORVA_ORCA_ERKUNDEN=FILE it leaves everything running for a person to drive; with ORVA_ORCA_DEBUG=FILE Orca
# writes its debug log there (when it ends)
set -Eeuo pipefail
site=$1
erwartet=$2
ausgabe=${3:-$PWD}
# shellcheck source=../qt/xvfb_anzeige.sh
. "$(dirname "$0")/../qt/xvfb_anzeige.sh"
orca_werkzeuge_da localedef chromium /usr/bin/python3
[ -f /usr/share/i18n/locales/de_DE ] || { echo "the locale sources (package locales) are missing"; exit 77; }
# Chromium's own German (package chromium-l10n): without it Chromium speaks English, and offers to translate the page.
[ -f /usr/lib/chromium/locales/de.pak ] || { echo "Chromium's German (package chromium-l10n) is missing"; exit 77; }
if [ ! -f "$site/index.html" ] || [ ! -f "$site/orva.wasm" ]; then
  echo "no site in $site (./scripts/web.sh builds it)"
  exit 77
fi

# German as the user has it, from a locale of the test's own.
sprachen=$ausgabe/locale
erzeuge_deutsch "$sprachen"

richte_arbeit_ein orva_orca_seite "$ausgabe"
gesprochen=$arbeit/gesprochen.txt
: >"$gesprochen"
scheitern() {
  echo "FAILED: $*"
  echo "--- spoken:"; cat "$gesprochen"
  echo "--- server:"; tail -n 20 "$arbeit/server.log" 2>/dev/null || true
  exit 1
}

[ -n "${ORVA_ORCA_ERKUNDEN:-}" ] || frist
lade_fakten
export LOCPATH=$sprachen LANG=de_DE.UTF-8 LANGUAGE=''
starte_orca_umgebung "$gesprochen" de en

# The site on a port the server picks itself, from this machine only.
/usr/bin/python3 -u -m http.server --bind 127.0.0.1 --directory "$site" 0 >"$arbeit/server.log" 2>&1 &
pids+=($!)
warte_bis -p "$!" 20 grep -q ' port [0-9]' "$arbeit/server.log" || scheitern "the site's server did not start"
adresse=http://127.0.0.1:$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$arbeit/server.log" | head -n 1)/

# Chromium in German, with its accessibility on from the start, as an app window of its own: no tabs, no address bar
# (--test-type: no bar warning of --no-sandbox, which root needs).
chromium --no-sandbox --disable-gpu --no-first-run --no-default-browser-check --disable-background-networking \
  --disable-component-update --disable-sync --disable-features=Translate,MediaRouter,OptimizationHints \
  --mute-audio --test-type --force-renderer-accessibility --lang=de --accept-lang=de-DE \
  --user-data-dir="$arbeit/chromium" --app="$adresse" >"$arbeit/chromium.log" 2>&1 &
pids+=($!)
# The program names the window once it has loaded, and sets the first focus right after, in the same turn.
fuehre_aus timeout 30 xdotool search --sync --onlyvisible --name "$(genau "$ORVA_FENSTERTITEL")" >"$arbeit/fenster" ||
  scheitern "no window titled $ORVA_FENSTERTITEL"
fenster=$(head -n 1 "$arbeit/fenster")
xdotool windowactivate --sync "$fenster"

# Orca comes to the page in front, loaded and with its first focus. Started before, it reads the page as it loads,
# from the first focus on, and the window's name it says first is Chromium's or the page's by the timing; and Orca 43
# now and then handles the busy states Chromium sends in one burst at the load out of order and then takes the page
# as loading to the end (no browse mode, no message box heard).
starte_orca "$arbeit" "$gesprochen" "${ORVA_ORCA_DEBUG:-}" || scheitern "Orca is not ready"
erkunden_falls_gewuenscht
# What Orca says after its greeting is the page's.
gelesen=$(head -n 1 "$gesprochen" | wc -c)

# The transcript: each key as "> KEY", then what Orca said of it, one utterance a line.
mitschrift=$ausgabe/orca_seite.txt
beginne_mitschrift "$mitschrift" "$erwartet"

# Orca, come to the window in front, says nothing of it until a key is pressed: what it said after its greeting,
# after a second of quiet, opens the transcript (nothing).
still_fuer "$gesprochen" "$(stat -c %s "$gesprochen")" 1000000
schreibe_mit

# Every control by Tab, round to the category group, and back a step by Shift+Tab.
taste Tab Tab Tab Tab Tab Tab Tab Tab
taste shift+Tab Tab
# The arrows in the category group: up to density, down back to pressure.
taste Up Down
# Megapascals in kilopascals: the sought unit one down, which Orca 43 does not say (docs/web.md, Orca reading the
# page).
taste Tab Tab Down Tab
# 2,5 typed over the selected value, a letter refused on the way; GO by Return, and the result said once.
taste BackSpace 2 a comma 5 Tab Tab Return
# No value: the error box, OK closed by Return, and the focus back on GO, from where Shift+Tab goes on. Orca 43 says
# nothing of the box nor of the focus back here (docs/web.md): the key after shows where the focus is.
taste shift+Tab shift+Tab BackSpace Tab Tab space Return shift+Tab

if ! diff -u "$erwartet" "$mitschrift"; then
  scheitern "Orca said other than expected (- expected, + said); the whole transcript: $mitschrift"
fi
echo "Orca said what was expected, $(grep -vc '^> ' "$mitschrift") utterances."
