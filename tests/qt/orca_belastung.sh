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
orca_werkzeuge_da /usr/bin/python3
/usr/bin/python3 -c 'import pyatspi, gi; gi.require_version("Gtk", "3.0")' 2>/dev/null ||
  { echo "python3-pyatspi or python3-gi with GTK 3 is missing"; exit 77; }

richte_arbeit_ein orva_orca_belastung "$ausgabe"
gesprochen=$arbeit/gesprochen.txt
: >"$gesprochen"
scheitern() {
  echo "FAILED: $*"
  echo "--- orva:"; grep -v keyEventError "$arbeit/orva.log" 2>/dev/null | tail -n 20 || true
  echo "--- spoken (each line cut at 200 characters):"; cut -c 1-200 "$gesprochen" | tail -n 40
  exit 1
}

frist 150
lade_fakten
export LANG=C.UTF-8 LANGUAGE=
starte_orca_umgebung "$gesprochen" en

starte_orca "$arbeit" "$gesprochen" "$arbeit/orca.debug" || scheitern "Orca is not ready"

starte_orva "$orva" || scheitern "the program's window did not show"

# The value of 1 MB, a valid number ("1," and zeros), on the clipboard as another program puts it there. Its owner
# stays until the test ends; each GO then copies its result over it.
/usr/bin/python3 -c 'import sys; sys.stdout.write("1," + "0" * (2**20 - 2))' >"$arbeit/megabyte.txt"
NO_AT_BRIDGE=1 /usr/bin/python3 - "$arbeit/megabyte.txt" >"$arbeit/ablage.log" 2>&1 <<'PYTHON' &
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

with open(sys.argv[1], encoding="ascii") as datei:
    Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).set_text(datei.read(), -1)
print("bereit", flush=True)
Gtk.main()
PYTHON
pids+=($!)
warte_bis 20 grep -q bereit "$arbeit/ablage.log" || scheitern "no clipboard"

# The keys, and a client beside Orca that counts the announcements and asks the program a question after each step.
export ORVA_FENSTERTITEL ORVA_PID=$orva_pid ORVA_GESPROCHEN=$gesprochen ORVA_ORCA_PROTOKOLL=$arbeit/orca.debug
/usr/bin/python3 - <<'PYTHON' || scheitern "see above"
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

TITEL = os.environ["ORVA_FENSTERTITEL"]
MEGABYTE = 2**20
# Longer than this for one question is a program that hangs.
ANTWORTFRIST = 5
Atspi.set_timeout(ANTWORTFRIST * 1000, 15000)


def fehler(text):
    print(text, flush=True)
    sys.exit(1)


def alle(wurzel):
    """The control and those within, without the entries of the lists."""
    yield wurzel
    if wurzel.getRoleName() == "list":
        return
    for i in range(wurzel.childCount):
        kind = wurzel.getChildAtIndex(i)
        if kind is not None:
            yield from alle(kind)


def fenster_suchen():
    for _ in range(400):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == int(os.environ["ORVA_PID"]):
                for i in range(app.childCount):
                    f = app.getChildAtIndex(i)
                    if f is not None and f.name == TITEL:
                        return app, f
        time.sleep(0.05)
    fehler("no window named " + TITEL + " on the accessibility bus")


programm, fenster = fenster_suchen()
ansagen = []


def hoere(ereignis):
    if ereignis.detail1 == 1 and ereignis.source.getRoleName() == "notification":
        ansagen.append(ereignis.source.name)


pyatspi.Registry.registerEventListener(hoere, "object:state-changed:showing")
kontext = GLib.MainContext.default()
GLib.timeout_add(50, lambda: True)


def lausche(sekunden, bedingung=lambda: False):
    """Takes the news in until the condition holds or the seconds have passed; whether it holds."""
    ende = time.monotonic() + sekunden
    while not bedingung():
        if time.monotonic() > ende:
            return False
        kontext.iteration(True)
    return True


antworten = []


def antwortet(schritt):
    """The program answers a screen reader's question (the window's state) within the time allowed, asked as soon as
    the keys are sent, while it works on them."""
    beginn = time.monotonic()
    try:
        fenster.getState()
    except Exception as e:  # noqa: BLE001 - any failure of the question is the program's silence
        fehler(f"after {schritt}: no answer ({e})")
    dauer = time.monotonic() - beginn
    antworten.append((schritt, dauer))
    if dauer > ANTWORTFRIST:
        fehler(f"after {schritt}: the answer took {dauer:.1f} s")


def fokus():
    """The controls that say they have the focus, in any of the program's windows."""
    return [(k.getRoleName(), k.name) for k in alle(programm) if k.getState().contains(pyatspi.STATE_FOCUSED)]


def gesprochen(seit=0, datei=os.environ["ORVA_GESPROCHEN"]):
    """What Orca has said since the byte SEIT of its speech (or of another of its files)."""
    with open(datei, "rb") as inhalt:
        inhalt.seek(seit)
        return inhalt.read().decode("utf-8", "replace")


def vorgetragen(text, seit):
    """How often Orca has presented TEXT since the byte SEIT of its log, each said once there, cut short or not."""
    return gesprochen(seit, os.environ["ORVA_ORCA_PROTOKOLL"]).count("SPEECH OUTPUT: '" + text)


def bis_orca_schweigt():
    """Orca has caught up: a second without a line in its log (at most 30 s); what it falls behind by, it drops
    unheard. Its speech is no measure: a character typed faster than by hand it need not echo."""
    groesse, seit, ende = -1, 0.0, time.monotonic() + 30
    while time.monotonic() < ende:
        neu = os.path.getsize(os.environ["ORVA_ORCA_PROTOKOLL"])
        if neu != groesse:
            groesse, seit = neu, time.monotonic()
        elif time.monotonic() - seit >= 1:
            return
        lausche(0.1)


def tasten(*argumente):
    subprocess.run(["xdotool", *argumente], check=True)


def fokus_auf(rolle, name, schritt):
    antwortet(schritt)
    if not lausche(20, lambda: (rolle, name) in fokus()):
        fehler(f"after {schritt}: the focus is not on {rolle} {name!r} but on {fokus()!r}")


def go(schritt, anzahl):
    """ANZAHL presses of GO in a row: each result said once, and no more after a moment."""
    vorher = len(ansagen)
    marke = os.path.getsize(os.environ["ORVA_GESPROCHEN"])
    protokoll = os.path.getsize(os.environ["ORVA_ORCA_PROTOKOLL"])
    tasten("key", "--delay", "50", *["space"] * anzahl)
    antwortet(schritt)
    lausche(20, lambda: len(ansagen) >= vorher + anzahl)
    lausche(1.5)
    neu = ansagen[vorher:]
    if len(neu) != anzahl:
        fehler(f"{schritt}: {len(neu)} announcements for {anzahl} presses: {[a[:80] for a in neu]!r}")
    # Orca presents a result once, never more; of presses in a row it skips one whose successor already waits, and
    # their speech cuts each other short: the last one is heard.
    lausche(20, lambda: vorgetragen(neu[-1], protokoll) >= 1)
    lausche(1)
    if not 1 <= vorgetragen(neu[-1], protokoll) <= anzahl:
        fehler(f"{schritt}: Orca presented {neu[-1]!r} {vorgetragen(neu[-1], protokoll)} times for {anzahl} presses")
    if not lausche(20, lambda: neu[-1] in gesprochen(marke)):
        fehler(f"{schritt}: Orca did not say {neu[-1]!r}")
    print(f"{schritt}: {len(neu)} announced, the last {neu[-1][:60]!r}; Orca presented it "
          f"{vorgetragen(neu[-1], protokoll)} times", flush=True)


beginn = time.monotonic()
# From the category group: the two unit lists, then the value field with its value selected.
tasten("key", "--delay", "100", "Tab", "Tab", "Tab")
fokus_auf("text", "Ausgangswert", "Tab to the value")
wert = [k for k in alle(fenster) if k.getRoleName() == "text" and k.name == "Ausgangswert"][0]
tasten("key", "shift+Insert")
antwortet("the paste of 1 MB")
if not lausche(30, lambda: wert.queryText().characterCount == MEGABYTE):
    fehler(f"the value field holds {wert.queryText().characterCount} characters, not the {MEGABYTE} pasted")
print(f"pasted 1 MB after {time.monotonic() - beginn:.1f} s", flush=True)
tasten("key", "--delay", "100", "Tab", "Tab")
fokus_auf("push button", "GO", "Tab to GO")
go("GO with the value of 1 MB", 1)

# Back to the value, selected as the focus comes, and 400 characters typed over it.
tasten("key", "--delay", "100", "shift+Tab", "shift+Tab")
fokus_auf("text", "Ausgangswert", "back to the value")
vierhundert = "2," + "5" * 398
tasten("type", "--delay", "5", vierhundert)
antwortet("typing 400 characters")
if not lausche(30, lambda: wert.queryText().getText(0, -1) == vierhundert):
    fehler(f"the value field holds {wert.queryText().characterCount} characters, not the 400 typed")
print(f"typed 400 characters after {time.monotonic() - beginn:.1f} s", flush=True)
bis_orca_schweigt()
print(f"Orca has caught up after {time.monotonic() - beginn:.1f} s", flush=True)
tasten("key", "--delay", "100", "Tab", "Tab")
fokus_auf("push button", "GO", "Tab to GO again")
go("GO with the value of 400 characters", 1)

go("20 GO presses in a row", 20)

# The end by "Beenden" and its farewell.
tasten("key", "--delay", "100", "Tab", "Tab")
fokus_auf("push button", "Beenden", "Tab to Beenden")
tasten("key", "space")
fokus_auf("push button", "OK", "Beenden")
tasten("key", "Return")
langsamste = max(antworten, key=lambda a: a[1])
print(f"{len(antworten)} questions answered, the slowest in {langsamste[1]:.2f} s ({langsamste[0]}); "
      f"{len(ansagen)} announcements; {time.monotonic() - beginn:.1f} s", flush=True)
PYTHON

beendet() { ! kill -0 "$orva_pid" 2>/dev/null; }
warte_bis 20 beendet || scheitern "the program did not end by Beenden"
echo "The program stayed responsive and told of each result once."
