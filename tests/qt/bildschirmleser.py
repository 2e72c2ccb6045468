#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""A screen reader's client on the accessibility bus: finds the window of the running program, checks what a screen
reader is told of it, does a conversion whose result is wider than its field and hears the whole result."""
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
gehoert = []


def hoere(ereignis):
    if ereignis.source == ergebnis:
        gehoert.append(ereignis.type)
        if ERGEBNIS in text(ergebnis):
            pyatspi.Registry.stop()


pyatspi.Registry.registerEventListener(hoere, "object:property-change:accessible-name", "object:text-changed")
GLib.idle_add(lambda: druecke(finde(fenster, "push button", "GO")) and False)
GLib.timeout_add(20000, lambda: pyatspi.Registry.stop() and False)
pyatspi.Registry.start()

if text(ergebnis) != ERGEBNIS or ergebnis.name != ERGEBNIS:
    fehler(f"the result reads {text(ergebnis)!r}, named {ergebnis.name!r}")
if not gehoert:
    fehler("the new result was not announced")
# One change, one new name, not a burst of renamings.
if [str(t) for t in gehoert].count("object:property-change:accessible-name") != 1:
    fehler(f"the result sent {sorted(str(t) for t in gehoert)}")
print(f"read {ERGEBNIS!r} from a frame named {TITEL!r} after {sorted(set(str(t) for t in gehoert))}")
