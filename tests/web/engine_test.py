#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""ORVA's page in Gecko (firefox-esr headless, Marionette) or WebKit (MiniBrowser under Xvfb, WebKitWebDriver), the
core steps of the Chromium tests with real key and pointer actions, every step on the page loaded afresh. The expected
values are written here by hand; the screenshot goes into ORVA_BILDER.

  engine_test.py gecko|webkit SITE [SCHRITT...]

Exit status 77 where the engine is missing."""
import os
import sys

import cdp
import treiber
from cdp import Fehler
from seite_bedienung import bestaetige_meldung, erwarte, erwarte_zustand, klicke_eintrag, leere_feld


class Umgebung:
    """The served site and one browser of the engine for all steps."""

    def __init__(self, engine, site, frist):
        self.engine = engine
        self.server = cdp.Server(site)
        self.browser = treiber.ENGINES[engine][0](frist)
        self.frist = frist

    def seite(self):
        s = treiber.Seite(self.browser, self.frist)
        s.lade(self.server.adresse)
        s.warte(cdp.FENSTER_BEREIT, 'the window to show')
        # No box can show before the first action: the counter of closed boxes can come after the load.
        self.browser.befehl('ExecuteScript', {'script': cdp.MELDUNGSZAEHLER, 'args': []})
        return s

    def ende(self):
        self.browser.ende()
        self.server.halt()


def anfang(u):
    s = u.seite()
    erwarte(s.js('document.title'), 'ORVA V1.6.7', 'the page title')
    erwarte_zustand(s, {'Option': 'OptDruck-feld', 'Combo1': 'MegaPascal [MPa]', 'Combo2': 'MegaPascal [MPa]',
                        'Text1': '1', 'Label3': 'MPa', 'Label7': '', 'Meldung': False}, 'at the start')
    # What WebDriver reads of the elements themselves.
    erwarte(s.eigenschaft('#Text1', 'value'), '1', 'the value field by WebDriver')
    erwarte(s.eigenschaft('#Combo1-feld', 'value'), 'MegaPascal [MPa]', 'the given unit by WebDriver')
    erwarte(s.fokus(), 'OptDruck-feld', 'the first focus')


def tippen_und_go(u):
    s = u.seite()
    leere_feld(s)
    # A letter is refused by the key filter; digits and the comma pass.
    s.tippe('12a,5')
    erwarte(s.eigenschaft('#Text1', 'value'), '12,5', 'the field after typing 12a,5')
    # The sought unit's list opened by its button, its second entry clicked.
    klicke_eintrag(s, 'Combo2', 1)
    erwarte_zustand(s, {'Combo2': 'KiloPascal [kPa]', 'Label4': 'kPa'}, 'after picking kPa with the pointer')
    s.element_klick('#Command1')
    erwarte_zustand(s, {'Label7': '12500', 'Label4': 'kPa', 'Text1': '12,5'}, 'after GO')
    bild = os.path.join(os.environ.get('ORVA_BILDER', '.'), f'{u.engine}-12,5.png')
    os.makedirs(os.path.dirname(os.path.abspath(bild)), exist_ok=True)
    s.bild(bild)
    print(f'     screenshot {bild}')


def fuege_abc_ein(s):
    """"abc" typed into a field of the test's own, copied by keys, pasted by Shift+Insert into the value field past its
    key filter."""
    s.js("(() => { const f = document.createElement('textarea'); f.id = 'ablage'; document.body.append(f); "
         "return true; })()")
    s.klicke('#ablage')
    s.tippe('abc')
    s.js("(() => { document.getElementById('ablage').select(); return true; })()")
    s.taste('Insert', ['Strg'])
    s.js("(() => { document.getElementById('ablage').remove(); return true; })()")
    s.klicke('#Text1')
    s.taste('Insert', ['Umschalt'])
    erwarte_zustand(s, {'Text1': 'abc'}, 'after pasting abc')


def fehlermeldung(u):
    s = u.seite()
    if u.engine == 'webkit':
        # WebKitGTK binds no paste to Shift+Insert, and Ctrl+V in the value field is the window's own key: the
        # field emptied by Backspace is the value that is no number here.
        leere_feld(s)
    else:
        fuege_abc_ein(s)
    s.element_klick('#Command1')
    s.warte("document.getElementById('meldung').open", 'the error message')
    erwarte(s.js("document.getElementById('meldung').matches(':modal')"), True, 'the error box modal')
    bestaetige_meldung(s, 'Fehler13 - keine gültige Zahl eingegeben', 'Bitte eine gültige Zahl eingeben')
    erwarte_zustand(s, {'Text1': '1', 'Meldung': False}, 'after the error box')


def tastatur(u):
    s = u.seite()
    erwarte(s.fokus(), 'OptDruck-feld', 'the first focus')
    s.taste('Tab')
    erwarte(s.fokus(), 'Combo1-feld', 'Tab from the category group')
    s.taste('Tab', ['Umschalt'])
    erwarte(s.fokus(), 'OptDruck-feld', 'Shift+Tab back')
    s.taste('ArrowDown')
    erwarte_zustand(s, {'Option': 'OptLeistung-feld', 'Label3': 'MW'}, 'Down from pressure')
    erwarte(s.fokus(), 'OptLeistung-feld', 'the focus after Down')


def zugang(u):
    s = u.seite()
    erwarte(s.label('#Text1'), 'Ausgangswert', 'the computed label of the value field')
    erwarte(s.rolle('#Label7 output'), 'status', 'the computed role of the result')


SCHRITTE = [('anfang', anfang), ('tippen_und_go', tippen_und_go), ('fehlermeldung', fehlermeldung),
            ('tastatur', tastatur), ('zugang', zugang)]


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in treiber.ENGINES:
        print(__doc__)
        return 2
    engine, site, auswahl = sys.argv[1], sys.argv[2], sys.argv[3:]
    fehlt = [programm for programm in treiber.ENGINES[engine][1] if not os.path.exists(programm)]
    if fehlt:
        print(f'{", ".join(fehlt)} missing (deps.sh web installs it)')
        return 77
    frist = float(os.environ.get('ORVA_FRIST', '120'))
    try:
        umgebung = Umgebung(engine, site, min(30.0, frist / 4))
    except Fehler as fehler:
        print(f'FAIL starting {engine}: {fehler}')
        return 1
    try:
        ok = cdp.schritte([(name, (lambda s=schritt: s(umgebung))) for name, schritt in SCHRITTE], auswahl)
    finally:
        umgebung.ende()
    if not [name for name, _ in SCHRITTE if not auswahl or name in auswahl]:
        print('no step of that name')
        return 1
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
