#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""ORVA's page in Chromium headless, driven from outside with real key, mouse and touch input through the DevTools
protocol, every step in a fresh tab on the served site. The expected values are written here by hand.

  seite_test.py GRUPPE SITE [SCHRITT...]

GRUPPE bedienung: the window's behaviour; its steps compared with orva-script (ORVA_NODE, ORVA_SKRIPT).
GRUPPE zugang: the accessibility tree and the colours' contrast.
GRUPPE offline: the service worker: the site without a server, and a new version replacing the old.
GRUPPE bilder: screenshots at 1x and 2x, dark, and on a phone (into ORVA_BILDER), with what they must show.
GRUPPE zufall: a seeded random walk of input with the rules checked, long input, a site whose program cannot load.
Exit status 77 where Chromium or python3-websocket is missing."""
import os
import sys

try:
    import cdp
except ImportError:  # no python3-websocket
    print('python3-websocket is missing (deps.sh web installs it)')
    sys.exit(77)

import seite_bedienung
import seite_bilder
import seite_offline
import seite_zufall
import seite_zugang

GRUPPEN = {
    'bedienung': seite_bedienung.SCHRITTE,
    'zugang': seite_zugang.SCHRITTE,
    'offline': seite_offline.SCHRITTE,
    'bilder': seite_bilder.SCHRITTE,
    'zufall': seite_zufall.SCHRITTE,
}


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in GRUPPEN:
        print(__doc__)
        return 2
    if not os.path.exists(cdp.CHROMIUM):
        print(f'{cdp.CHROMIUM} is missing (deps.sh web installs it)')
        return 77
    gruppe, site, auswahl = sys.argv[1], sys.argv[2], sys.argv[3:]
    # Shortly before the runner's own deadline, to say what was seen.
    frist = float(os.environ.get('ORVA_FRIST', '120'))
    umgebung = cdp.Umgebung(site, min(30.0, frist / 4))
    try:
        schritte = [(name, (lambda s=schritt: s(umgebung))) for name, schritt in GRUPPEN[gruppe]]
        ok = cdp.schritte(schritte, auswahl)
    finally:
        umgebung.ende()
    gelaufen = [name for name, _ in GRUPPEN[gruppe] if not auswahl or name in auswahl]
    if not gelaufen:
        print('no step of that name')
        return 1
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
