#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""A screen reader's client on the accessibility bus: finds the window of the running program, checks what a screen
reader is told of it, does conversions whose result is wider than its field and hears each whole result once, as a
screen reader that keeps the names it was told hears it."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The window's title as the build's facts give it (programm.env), passed on by bildschirmleser.sh.
TITEL = os.environ["ORVA_FENSTERTITEL"]
# Länge, astr. Einheit to Pikometer, 8 Stellen nach dem Komma: wider than the result's field at any scale.
ERGEBNIS = "149.598.000.000.000.000.000.000,00000000"


def fehler(text):
    print(text)
    sys.exit(1)


def alle(wurzel):
    yield wurzel
    for i in range(wurzel.childCount):
        kind = wurzel.getChildAtIndex(i)
        if kind is not None:
            yield from alle(kind)


def finde(fenster, rolle, name=None, beschreibung=None):
    for k in alle(fenster):
        if k.getRoleName() == rolle and (name is None or k.name == name) and (
                beschreibung is None or k.description == beschreibung):
            return k
    fehler(f"no {rolle} named {name!r} described {beschreibung!r}")


def text(k):
    return k.queryText().getText(0, -1)


def warte(bedingung, was):
    for _ in range(400):  # 20 s: a busy machine is slow, never wrong
        if bedingung():
            return
        time.sleep(0.05)
    fehler("still not " + was)


def fenster_suchen():
    for _ in range(400):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for i in range(app.childCount):
                f = app.getChildAtIndex(i)
                if f is not None and f.name == TITEL:
                    if app.name != "ORVA":
                        fehler(f"the application is named {app.name!r} on the bus")
                    return f
        time.sleep(0.05)
    fehler("no window named " + TITEL + " on the accessibility bus")


def druecke(k):
    aktionen = k.queryAction()
    if aktionen.nActions == 0:
        fehler(k.name + " offers no action")
    aktionen.doAction(0)


def waehle(liste, schritte, zeuge, erwartet):
    """Picks an entry of a closed list by keyboard, as a screen reader user does."""
    # The list's text field takes the focus (the list itself offers no focus action); arrows there pick entries.
    feld = [k for k in alle(liste) if k.getRoleName() == "text"][0]
    feld.queryComponent().grabFocus()
    warte(lambda: feld.getState().contains(pyatspi.STATE_FOCUSED), "focused: " + liste.name)
    for _ in range(schritte):
        subprocess.run(["xdotool", "key", "Down"], check=True)
    warte(lambda: text(zeuge) == erwartet, f"{erwartet!r} in the symbol, but {text(zeuge)!r}")


fenster = fenster_suchen()
if fenster.getRoleName() != "frame":
    fehler("the window's role is " + fenster.getRoleName())
# Reading order: the categories first, then each caption before its list.
reihe = [fenster.getChildAtIndex(i) for i in range(3)]
if [k.name for k in reihe[:2]] != ["Kategorie", "gegebene Maßeinheit"] or reihe[2].getRoleName() != "combo box":
    fehler("reading order starts " + repr([(k.getRoleName(), k.name) for k in reihe]))
knoepfe = {k.name for k in alle(fenster) if k.getRoleName() == "push button"}
if not {"GO", "Prüfen", "Protokoll drucken", "Beenden"} <= knoepfe:
    fehler("buttons named " + repr(sorted(knoepfe)))

druecke(finde(fenster, "radio button", "Länge [l]"))
gegeben = finde(fenster, "label", beschreibung="= gegebene Maßeinheit")
gesucht = finde(fenster, "label", beschreibung="=gesuchte Maßeinheit")
warte(lambda: text(gegeben) == "km", "the length units")
listen = [k for k in alle(fenster) if k.getRoleName() == "combo box"]
if len(listen) != 3:
    fehler(f"{len(listen)} lists")
waehle(listen[0], 13, gegeben, "AE")
waehle(listen[1], 7, gesucht, "pm")
waehle(listen[2], 6, gesucht, "pm")

ergebnis = finde(fenster, "label", beschreibung="Ergebnis")
wert = finde(fenster, "text", "Ausgangswert")
go = finde(fenster, "push button", "GO")

# A screen reader that keeps what it was told: each object's name from its first reading and from the news of a new
# name only, never read again on its own. An announcement says what this client holds as its name when it shows.
namen = {}
ansagen = []
umbenannt = []


def name(k):
    if k not in namen:
        namen[k] = k.name
    return namen[k]


def hoere(ereignis):
    quelle = ereignis.source
    if ereignis.type == "object:property-change:accessible-name":
        # The news carries the object, not its name (Qt's bridge): read anew, past the library's own store.
        quelle.clearCache()
        namen[quelle] = quelle.name
        if quelle == ergebnis:
            umbenannt.append(namen[quelle])
    elif ereignis.type == "object:state-changed:showing" and ereignis.detail1 == 1 and \
            quelle.getRoleName() == "notification":
        # What the window shows as the result at that moment, beside what the screen reader says.
        ansagen.append((name(quelle), text(ergebnis)))


pyatspi.Registry.registerEventListener(hoere, "object:property-change:accessible-name", "object:state-changed:showing")
for k in alle(fenster):
    name(k)
# The news arrives while the main loop runs; a tick of its own wakes it to look at the clock.
kontext = GLib.MainContext.default()
GLib.timeout_add(50, lambda: True)


def lausche(bedingung, was):
    ende = time.monotonic() + 20  # a busy machine is slow, never wrong
    while not bedingung():
        if time.monotonic() > ende:
            fehler("still not " + was)
        kontext.iteration(True)


def rechne(eingabe, erwartet):
    """Types the value over the old one, presses GO and waits until the result is said."""
    if eingabe is not None:
        wert.queryComponent().grabFocus()
        warte(lambda: wert.getState().contains(pyatspi.STATE_FOCUSED), "focused: the value field")
        subprocess.run(["xdotool", "key", "End", "shift+Home", "type", eingabe], check=True)
        warte(lambda: text(wert) == eingabe, f"{eingabe!r} in the value field, but {text(wert)!r}")
    vorher = len(ansagen)
    druecke(go)
    lausche(lambda: len(ansagen) > vorher, "announced: " + erwartet)


# Results that differ from each other, and back to the first: a name heard from before says the wrong number.
ERWARTET = [ERGEBNIS + " pm", "299.196.000.000.000.000.000.000,00000000 pm", ERGEBNIS + " pm"]
rechne(None, ERWARTET[0])
rechne("2", ERWARTET[1])
rechne("1", ERWARTET[2])
# A second announcement of the last press would come within a moment.
ende = time.monotonic() + 0.5
lausche(lambda: time.monotonic() > ende, "")

if text(ergebnis) != ERGEBNIS or ergebnis.name != ERGEBNIS:
    fehler(f"the result reads {text(ergebnis)!r}, named {ergebnis.name!r}")
gesagt = [a for a, _ in ansagen]
if gesagt != ERWARTET:
    fehler(f"announced {gesagt!r}, not {ERWARTET!r}")
for a, gezeigt in ansagen:
    if not a.startswith(gezeigt + " "):
        fehler(f"announced {a!r} while the window showed {gezeigt!r}")
# One change, one new name, not a burst of renamings.
if umbenannt != [e.rsplit(" ", 1)[0] for e in ERWARTET]:
    fehler(f"the result was renamed {umbenannt!r}")
print(f"read {ERGEBNIS!r} from a frame named {TITEL!r}, heard {gesagt!r}")
