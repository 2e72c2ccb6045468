# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""The window's behaviour on the page, by keys, mouse and touch; the expected values by hand, and one walk compared
with what orva-script prints for the same steps."""
import base64
import json
import os
import re
import subprocess
import tempfile

import cdp
from cdp import Fehler

# What the page shows of the window: each label's picture, the fields' texts, which buttons show, the option chosen.
ZUSTAND = '''(() => {
    const bild = (id) => document.getElementById(id).firstChild.textContent;
    const feld = (id) => document.getElementById(id).value;
    const zeigt = (id) => !document.getElementById(id).hidden;
    const gewaehlt = document.querySelector('input[name=optionen]:checked');
    return {Label3: bild('Label3'), Label4: bild('Label4'), Label7: bild('Label7'), Label8: bild('Label8'),
            Text1: feld('Text1'), Combo1: feld('Combo1-feld'), Combo2: feld('Combo2-feld'),
            Combo3: feld('Combo3-feld'), Command1: zeigt('Command1'), ComRoem: zeigt('ComRoem'),
            Pruefung: zeigt('Pruefung'), Option: gewaehlt ? gewaehlt.id : null,
            Meldung: document.getElementById('meldung').open};
})()'''


def zustand(seite):
    return seite.js(ZUSTAND)


def erwarte(ist, soll, was):
    if ist != soll:
        raise Fehler(f'{was}: {ist!r}, expected {soll!r}')


def erwarte_zustand(seite, soll, wann):
    ist = zustand(seite)
    falsch = {k: (ist.get(k), v) for k, v in soll.items() if ist.get(k) != v}
    if falsch:
        raise Fehler(f'{wann}: ' + ', '.join(f'{k} {i!r} instead of {v!r}' for k, (i, v) in falsch.items()))


def leere_feld(seite):
    """The value field emptied as a user would: the caret to the end, then Backspace until nothing is left."""
    seite.klicke('#Text1')
    seite.taste('End')
    for _ in range(len(seite.js("document.getElementById('Text1').value"))):
        seite.taste('Backspace')
    erwarte(seite.js("document.getElementById('Text1').value"), '', 'the field after Backspace')


def klicke_eintrag(seite, liste, index):
    """A list opened by its button and an entry clicked."""
    seite.klicke(f'#{liste} .aufklapper')
    seite.warte(f"!document.getElementById('{liste}-eintraege').hidden", f'{liste} to open')
    seite.klicke(f'#{liste}-{index}')


def schliesse_meldung(seite):
    """Return on the message box's OK; back once the handler that showed it has gone on (cdp.MELDUNGSZAEHLER)."""
    zu = seite.js('window.orvaMeldungenZu')
    seite.taste('Enter')
    seite.warte(f'window.orvaMeldungenZu > {zu}', 'the message box to close and its handler to go on')


def zeigt_meldung(seite, titel, text):
    """A message box shows with its title and prompt, OK holding the focus."""
    seite.warte("document.getElementById('meldung').open", f'the message "{text}"')
    erwarte(seite.js("document.getElementById('meldung-titel').textContent"), titel, 'the message title')
    erwarte(seite.js("document.getElementById('meldung-text').textContent"), text, 'the message prompt')
    erwarte(seite.fokus(), 'meldung-ok', 'the focus in the message box')


def bestaetige_meldung(seite, titel, text):
    """A message box shows with its title and prompt, OK holding the focus; Return closes it."""
    zeigt_meldung(seite, titel, text)
    schliesse_meldung(seite)


def anfang(u):
    s = u.seite()
    erwarte(s.js('document.title'), 'ORVA V1.6.7', 'the page title')
    erwarte_zustand(s, {'Option': 'OptDruck-feld', 'Combo1': 'MegaPascal [MPa]', 'Combo2': 'MegaPascal [MPa]',
                        'Combo3': 'Extrem (bis 15 Ziffern x 10^3 Stellen)', 'Text1': '1', 'Label3': 'MPa',
                        'Label4': 'MPa', 'Label7': '', 'Command1': True, 'ComRoem': False, 'Pruefung': False,
                        'Meldung': False}, 'at the start')
    erwarte(s.fokus(), 'OptDruck-feld', 'the first focus')
    erwarte(s.js("document.querySelectorAll('#Combo1-eintraege li').length"), 18, 'pressure units in Combo1')
    erwarte(s.js("document.querySelectorAll('#Combo2-eintraege li').length"), 18, 'pressure units in Combo2')
    erwarte(s.js("[...document.querySelectorAll('#Combo3-eintraege li')].map(e => e.textContent)"),
            ['Extrem (bis 15 Ziffern x 10^3 Stellen)', 'Normal (bis 7 Ziffern x 10^2 Stellen)',
             'Runden (ganzzahlig bis 11 Stellen)', '1 Stelle nach dem Komma', '2 Stellen nach dem Komma',
             '4 Stellen nach dem Komma', '8 Stellen nach dem Komma'], 'the output formats')
    erwarte(zustand(s)['Label8'].replace('\n', ' '),
            'Kraft [F] die auf eine Fläche [A] wirkt dividiert durch diese Fläche', 'the explanation')
    u.pruefe_sauber(s)


def tippen_und_go(u):
    s = u.seite()
    leere_feld(s)
    # A letter is refused by the key filter; digits and the comma pass.
    s.tippe('12a,5')
    erwarte_zustand(s, {'Text1': '12,5'}, 'after typing 12a,5')
    # A closed list: the arrow picks the next entry.
    s.klicke('#Combo2-feld')
    s.taste('ArrowDown')
    erwarte_zustand(s, {'Combo2': 'KiloPascal [kPa]', 'Label4': 'kPa'}, 'after Down in the closed Combo2')
    s.klicke('#Command1')
    erwarte_zustand(s, {'Label7': '12500', 'Label4': 'kPa', 'Text1': '12,5'}, 'after GO')
    # A click into the field empties the result.
    s.klicke('#Text1')
    erwarte_zustand(s, {'Label7': ''}, 'after a click into the field')
    u.pruefe_sauber(s)


def eingabemethode(u):
    s = u.seite()
    leere_feld(s)
    # An on-screen keyboard's text and an input method's composition pass the same filter.
    s.befehl('Input.insertText', {'text': '4x'})
    erwarte_zustand(s, {'Text1': '4'}, 'after an on-screen keyboard gave 4x')
    s.befehl('Input.imeSetComposition', {'text': '2y', 'selectionStart': 2, 'selectionEnd': 2})
    s.befehl('Input.insertText', {'text': '2y'})
    erwarte_zustand(s, {'Text1': '42'}, 'after an input method composed 2y')
    u.pruefe_sauber(s)


def temperatur(u):
    s = u.seite()
    s.klicke('#OptTemp')
    erwarte_zustand(s, {'Option': 'OptTemp-feld', 'Combo1': 'Grad Celsius [°C]', 'Label3': '°C'}, 'temperature')
    klicke_eintrag(s, 'Combo2', 1)
    erwarte_zustand(s, {'Combo2': 'Kelvin [K]', 'Label4': 'K'}, 'after picking Kelvin with the mouse')
    erwarte(s.js("document.getElementById('Combo2-eintraege').hidden"), True, 'the list closed after the pick')
    leere_feld(s)
    s.tippe('100')
    s.klicke('#Command1')
    erwarte_zustand(s, {'Label7': '373,15', 'Label4': 'K'}, '100 °C in K')
    u.pruefe_sauber(s)


def roemisch_mit_pruefung(u):
    s = u.seite()
    s.klicke('#OptRoem')
    erwarte_zustand(s, {'Command1': False, 'ComRoem': True, 'Label3': 'Dezimalzahl'}, 'Roman numerals set up')
    s.klicke('#Combo1-feld')
    s.taste('ArrowDown')
    erwarte_zustand(s, {'Label3': 'römische Zahl'}, 'Roman given')
    leere_feld(s)
    # Roman letters pass now, a digit does not.
    s.tippe('X1IV')
    erwarte_zustand(s, {'Text1': 'XIV'}, 'after typing X1IV')
    s.klicke('#ComRoem')
    bestaetige_meldung(s, 'ORVA', 'P R Ü F E N Sie Ihr Ergebnis!')
    erwarte_zustand(s, {'Label7': '14', 'Pruefung': True}, 'after the Roman GO')
    s.klicke('#Pruefung')
    bestaetige_meldung(s, 'ORVA', 'Prima, Ergebnis ist o.k.')
    erwarte_zustand(s, {'Label7': 'XIV', 'Text1': '14', 'Pruefung': False, 'Label3': 'Dezimalzahl',
                        'Label4': 'römische Zahl'}, 'after the check')
    # The check hid its own button: the keyboard goes on at the GO there is.
    erwarte(s.fokus(), 'ComRoem', 'the focus after the check')
    u.pruefe_sauber(s)


def fehlermeldung(u):
    s = u.seite()
    u.browser.verbindung.sende('Browser.grantPermissions', {
        'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite'], 'origin': u.server.adresse.rstrip('/')})
    s.klicke('#Text1')
    s.js("navigator.clipboard.writeText('abc')")
    # A paste passes no key filter.
    s.taste('Insert', ['Umschalt'])
    erwarte_zustand(s, {'Text1': 'abc'}, 'after pasting abc')
    s.klicke('#Command1')
    zeigt_meldung(s, 'Fehler13 - keine gültige Zahl eingegeben', 'Bitte eine gültige Zahl eingeben')
    # Modal: a click on a category and Tab reach nothing of the window meanwhile.
    s.klicke_bei(*s.mitte('#OptLaenge'))
    s.taste('Tab')
    erwarte_zustand(s, {'Option': 'OptDruck-feld', 'Label3': 'MPa', 'Meldung': True}, 'while the box is open')
    erwarte(s.js("document.getElementById('fenster').contains(document.activeElement)"), False,
            'the focus kept out of the window while the box is open')
    s.js("document.getElementById('meldung-ok').focus()")
    schliesse_meldung(s)
    erwarte_zustand(s, {'Text1': '1', 'Meldung': False}, 'after the error box')
    u.pruefe_sauber(s)


def tastatur(u):
    s = u.seite()
    # Tab by the model's tab index, the category group one stop; Shift+Tab back.
    reihe = ['OptDruck-feld', 'Combo1-feld', 'Combo2-feld', 'Text1', 'Combo3-feld', 'Command1', 'CommandProtdruck',
             'Command5']
    for vorher, nachher in zip(reihe, reihe[1:]):
        erwarte(s.fokus(), vorher, 'the focus before Tab')
        s.taste('Tab')
        erwarte(s.fokus(), nachher, f'Tab from {vorher}')
    for vorher, nachher in zip(reversed(reihe), list(reversed(reihe))[1:]):
        s.taste('Tab', ['Umschalt'])
        erwarte(s.fokus(), nachher, f'Shift+Tab from {vorher}')
    # The arrows go by the buttons' places from top to bottom, select each button reached, and wrap.
    s.taste('ArrowDown')
    erwarte_zustand(s, {'Option': 'OptLeistung-feld', 'Label3': 'MW'}, 'Down from pressure')
    erwarte(s.fokus(), 'OptLeistung-feld', 'the focus after Down')
    s.taste('ArrowUp')
    s.taste('ArrowUp')
    erwarte_zustand(s, {'Option': 'OptDichte-feld', 'Label3': 'kg/m³'}, 'Up twice from power')
    for _ in range(10):
        s.taste('ArrowLeft')
    erwarte_zustand(s, {'Option': 'OptLaenge-feld', 'Label3': 'km'}, 'Left ten times from density')
    s.taste('ArrowUp')
    erwarte_zustand(s, {'Option': 'OptKraft-feld', 'Label3': 'kN'}, 'Up from length, round to the last')
    s.taste('ArrowRight')
    erwarte_zustand(s, {'Option': 'OptLaenge-feld'}, 'Right from force, round to the first')
    # The group's one stop is the button selected now.
    s.taste('Tab')
    s.taste('Tab', ['Umschalt'])
    erwarte(s.fokus(), 'OptLaenge-feld', 'Tab back into the group')
    # GO by Return, and an empty value's error box closed by Return too, not by the key that pressed GO.
    for _ in range(3):
        s.taste('Tab')
    erwarte(s.fokus(), 'Text1', 'three Tabs from the group')
    s.taste('End')
    s.taste('Backspace')
    s.tippe('3')
    s.taste('Tab')
    s.taste('Tab')
    erwarte(s.fokus(), 'Command1', 'two Tabs from the field')
    s.taste('Enter')
    erwarte_zustand(s, {'Label7': '3', 'Label3': 'km', 'Label4': 'km', 'Meldung': False}, 'Return on GO')
    s.taste('Tab', ['Umschalt'])
    s.taste('Tab', ['Umschalt'])
    erwarte(s.fokus(), 'Text1', 'back to the field')
    s.taste('End')
    s.taste('Backspace')
    s.taste('Tab')
    s.taste('Tab')
    s.taste('Space')
    bestaetige_meldung(s, 'Fehler13 - keine gültige Zahl eingegeben', 'Bitte eine gültige Zahl eingeben')
    erwarte_zustand(s, {'Text1': '1', 'Meldung': False}, 'after the error box by keys')
    erwarte(s.fokus(), 'Command1', 'the focus back on GO after the box')
    u.pruefe_sauber(s)


def offene_liste(u):
    s = u.seite()
    s.klicke('#Combo1-feld')
    # Open, the arrows only point; Escape picks none; Return picks the entry pointed to.
    s.taste('ArrowDown', ['Alt'])
    s.warte("!document.getElementById('Combo1-eintraege').hidden", 'Combo1 to open by Alt+Down')
    erwarte(s.js("document.getElementById('Combo1-feld').getAttribute('aria-expanded')"), 'true', 'aria-expanded')
    s.taste('ArrowDown')
    s.taste('ArrowDown')
    erwarte(s.js("document.getElementById('Combo1-feld').getAttribute('aria-activedescendant')"), 'Combo1-2',
            'the entry pointed to')
    erwarte_zustand(s, {'Combo1': 'MegaPascal [MPa]', 'Label3': 'MPa'}, 'while the arrows go through the list')
    s.taste('Escape')
    erwarte_zustand(s, {'Combo1': 'MegaPascal [MPa]', 'Label3': 'MPa'}, 'after Escape')
    erwarte(s.js("document.getElementById('Combo1-eintraege').hidden"), True, 'the list closed by Escape')
    s.taste('ArrowDown', ['Alt'])
    s.taste('ArrowDown')
    s.taste('ArrowDown')
    s.taste('ArrowDown')
    s.taste('Enter')
    erwarte_zustand(s, {'Combo1': 'Pascal [Pa]=[N/m²]=[kg/ms²]', 'Label3': 'Pa'}, 'after Return on the fourth entry')
    erwarte(s.js("document.getElementById('Combo1-3').getAttribute('aria-selected')"), 'true', 'the entry selected')
    # Typing into the field leaves the symbol as it was and selects no entry.
    s.tippe('x')
    erwarte_zustand(s, {'Combo1': 'Pascal [Pa]=[N/m²]=[kg/ms²]x', 'Label3': 'Pa'}, 'after typing into Combo1')
    erwarte(s.js("document.querySelectorAll('#Combo1-eintraege [aria-selected=true]').length"), 0,
            'no entry selected after typing')
    u.pruefe_sauber(s)


def wie_orva_script(u):
    """The same steps by hand on the page and as a script for orva-script: the same texts."""
    s = u.seite()
    s.klicke('#OptLaenge')
    klicke_eintrag(s, 'Combo1', 11)
    klicke_eintrag(s, 'Combo2', 10)
    klicke_eintrag(s, 'Combo3', 4)
    leere_feld(s)
    s.tippe('12.5')
    s.klicke('#Command1')
    seite = zustand(s)
    erwarte(seite['Label7'], '4,17', '12.5 ft in yd to two places')
    erwarte(seite['Text1'], '12,5', 'the point become a comma')
    skript = '\n'.join(['click OptLaenge', 'pick Combo1 11', 'pick Combo2 10', 'pick Combo3 4', 'click Text1',
                        'caret 1', 'key 8', 'type "12.5"', 'click Command1'] +
                       [f'show {n}' for n in ('Label7', 'Label3', 'Label4', 'Text1', 'Combo1.Text', 'Combo2.Text',
                                              'Combo3.Text', 'Label8')]) + '\n'
    ausgabe = subprocess.run([os.environ['ORVA_NODE'], os.environ['ORVA_SKRIPT']], input=skript, text=True,
                             capture_output=True, check=True).stdout
    gesehen = '\n'.join([
        f'Label7.Caption = {json.dumps(seite["Label7"].replace(chr(10), ""), ensure_ascii=False)}',
        f'Label3.Caption = {json.dumps(seite["Label3"], ensure_ascii=False)}',
        f'Label4.Caption = {json.dumps(seite["Label4"], ensure_ascii=False)}',
        f'Text1.Text = {json.dumps(seite["Text1"], ensure_ascii=False)}',
        f'Combo1.Text = {json.dumps(seite["Combo1"], ensure_ascii=False)}',
        f'Combo2.Text = {json.dumps(seite["Combo2"], ensure_ascii=False)}',
        f'Combo3.Text = {json.dumps(seite["Combo3"], ensure_ascii=False)}',
        f'Label8.Caption = {json.dumps(seite["Label8"], ensure_ascii=False)}']) + '\n'
    if gesehen != ausgabe:
        raise Fehler(f'the page showed\n{gesehen}orva-script printed\n{ausgabe}')
    u.pruefe_sauber(s)


FREMD = '<img src=x onerror="window.orvaAngriff=1">'


def fremder_text(u):
    s = u.seite()
    u.browser.verbindung.sende('Browser.grantPermissions', {
        'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite'], 'origin': u.server.adresse.rstrip('/')})
    s.klicke('#Text1')
    s.js(f'navigator.clipboard.writeText({json.dumps(FREMD)})')
    s.taste('Insert', ['Umschalt'])
    erwarte_zustand(s, {'Text1': FREMD}, 'the pasted text')
    # The protocol writes the field's text into the page.
    s.klicke('#CommandProtdruck')
    zeilen = s.js("[...document.querySelectorAll('#protokoll p')].map(p => p.textContent)")
    erwarte(zeilen[6], f'     {FREMD}  MPa sind:    MPa', 'the protocol line with the pasted text')
    s.klicke('#Combo1-feld')
    s.befehl('Input.insertText', {'text': '<b>fett</b>'})
    erwarte_zustand(s, {'Combo1': 'MegaPascal [MPa]<b>fett</b>'}, 'text typed into a list')
    erwarte(s.js('document.querySelectorAll("img, b").length'), 0, 'elements made from the texts')
    erwarte(s.js('window.orvaAngriff === undefined'), True, 'the pasted handler ran')
    u.pruefe_sauber(s)


def drucken(u):
    s = u.seite()
    s.klicke('#CommandProtdruck')
    erwarte(s.js('window.orvaDrucke'), 1, 'print dialogs opened')
    erwarte(s.js('window.orvaZeigerBeimDruck'), 'wait', 'the mouse pointer while printing')
    erwarte(s.js("[...document.querySelectorAll('#protokoll p')].map(p => p.style.fontSize)"), ['12pt'] * 7,
            'the protocol\'s font size')
    zeilen = s.js("[...document.querySelectorAll('#protokoll p')].map(p => p.textContent)")
    erwarte(len(zeilen), 7, 'protocol lines')
    erwarte(zeilen[:4] + [zeilen[5]], [''] * 5, 'the empty lines of the protocol')
    if not re.fullmatch(r' {5}ORVA V1\.6\.7Ausdruckdatum \d\d\.\d\d\.\d\d  um \d\d:\d\d:\d\d', zeilen[4]):
        raise Fehler(f'the header line reads {zeilen[4]!r}')
    erwarte(zeilen[6], '     1  MPa sind:    MPa', 'the result line')
    erwarte(s.js('getComputedStyle(document.body).cursor'), 'auto', 'the mouse pointer after printing')
    # What the printer gets: the protocol alone.
    pdf = base64.b64decode(s.befehl('Page.printToPDF', {})['data'])
    with tempfile.NamedTemporaryFile(suffix='.pdf') as datei:
        datei.write(pdf)
        datei.flush()
        text = subprocess.run(['pdftotext', '-layout', datei.name, '-'], capture_output=True, text=True,
                              check=True).stdout
    if 'ORVA V1.6.7Ausdruckdatum' not in text or not re.search(r'1 +MPa sind: +MPa', text):
        raise Fehler(f'the printed page reads {text!r}')
    if 'Kategorie' in text or 'Beenden' in text:
        raise Fehler(f'the printed page shows the window: {text!r}')
    u.pruefe_sauber(s)


def beenden_schliesst(u):
    s = u.seite()
    s.klicke('#Command5')
    zeigt_meldung(s, 'Update unter https://orva.invalid/', 'feedback an orva@users.invalid')
    u.browser.verbindung.vergiss('Target.targetDestroyed')
    # A page alone in its history may close itself. Return pressed only: the tab may be gone before a release could
    # reach it, and the protocol would wait for its answer in vain.
    key, code, vk = cdp.TASTEN['Enter']
    s.befehl('Input.dispatchKeyEvent', {'type': 'keyDown', 'key': key, 'code': code, 'text': '\r',
                                        'windowsVirtualKeyCode': vk, 'nativeVirtualKeyCode': vk})
    u.browser.verbindung.ereignis('Target.targetDestroyed', u.frist,
                                  bedingung=lambda p: p.get('targetId') == s.ziel)


def beenden_mit_hinweis(u):
    s = u.seite()
    # A second entry in the page's history: the browser keeps the page open.
    s.js("location.hash = 'zwei'")
    s.warte('history.length === 2', 'a second history entry')
    s.klicke('#Command5')
    s.warte("document.getElementById('meldung').open", 'the exit message')
    schliesse_meldung(s)
    erwarte(s.js("document.getElementById('ende').hidden"), False, 'the note that ORVA has ended')
    erwarte(s.js("document.getElementById('orva').hidden"), True, 'the window hidden after the end')
    erwarte(s.js("document.getElementById('ende').innerText.includes('ORVA ist beendet.')"), True, 'the note')
    erwarte(s.fokus(), 'neustart', 'the focus on the button that starts ORVA again')
    s.v.vergiss('Page.loadEventFired')
    s.taste('Enter')
    s.ereignis('Page.loadEventFired')
    s.bereit()
    erwarte_zustand(s, {'Option': 'OptDruck-feld', 'Text1': '1', 'Label3': 'MPa'}, 'after starting again')
    u.pruefe_sauber(s)


# Every element of the window: its tag, attributes, text of its own, value and state, in the page's order; but the
# inline style the program sets once it has measured the texts, the number by which it takes an element of the page
# over, and the page's autofocus, which has done its work once the program has set the first focus.
BILD_DES_FENSTERS = r'''[...document.querySelectorAll('#fenster, #fenster *')].map((e) => [
  e.localName,
  [...e.attributes].filter((a) => !['style', 'data-k', 'autofocus'].includes(a.name)).map((a) => a.name + '=' + a.value).sort().join(' '),
  [...e.childNodes].filter((k) => k.nodeType === 3).map((k) => k.data).join(''),
  e.value === undefined ? null : e.value, e.checked === undefined ? null : e.checked].join(' | '))'''


def wie_vorgebaut(u):
    """The window the page comes with, shown before any script runs, is the one the program builds and loads."""
    s = cdp.Seite(u.browser, u.frist)
    u.seiten.append(s)
    s.befehl('Emulation.setScriptExecutionDisabled', {'value': True})
    s.lade(u.server.adresse)
    vorher = s.js(BILD_DES_FENSTERS)
    erwarte(s.js('document.title'), 'ORVA V1.6.7', 'the page title before the program runs')
    erwarte(zustand(s)['Text1'], '1', 'the value field before the program runs')
    # Where scripts are off, as here, nothing of it shows: it would answer nothing.
    erwarte(s.js("getComputedStyle(document.getElementById('fenster')).display"), 'none',
            'the window where scripts are off')
    erwarte(s.js("document.querySelectorAll('#fenster *').length > 100 && "
                 "document.querySelectorAll('#fenster *:not([data-k])').length === 0"), True,
            'every element of the window numbered for the program to take over')
    s.befehl('Emulation.setScriptExecutionDisabled', {'value': False})
    s.neu_laden()
    s.bereit()
    nachher = s.js(BILD_DES_FENSTERS)
    unterschiede = [f'  page:    {a}\n  program: {b}' for a, b in zip(vorher, nachher) if a != b]
    if len(vorher) != len(nachher) or unterschiede:
        raise Fehler(f'{len(vorher)} elements in the page, {len(nachher)} after the program took over:\n' +
                     '\n'.join(unterschiede[:8]))
    erwarte(s.js("document.activeElement.id"), 'OptDruck-feld', 'the first focus')
    u.pruefe_sauber(s)


def ohne_programm(u, vorher=''):
    """A fresh tab showing the page's window while its module is held back on the way (with a script of the test's
    own run before the page's, if given): the tab, and the held request."""
    s = cdp.Seite(u.browser, u.frist)
    u.seiten.append(s)
    if vorher:
        s.befehl('Page.addScriptToEvaluateOnNewDocument', {'source': vorher})
    # The module from the network, where it can be held, not from the service worker's cache of an earlier step.
    s.befehl('Network.setBypassServiceWorker', {'bypass': True})
    s.befehl('Fetch.enable', {'patterns': [{'urlPattern': '*orva.wasm', 'requestStage': 'Request'}]})
    s.befehl('Page.navigate', {'url': u.server.adresse})
    angehalten = s.ereignis('Fetch.requestPaused')
    s.warte("document.getElementById('Text1') !== null && document.readyState !== 'loading'", 'the page\'s window')
    return s, angehalten


def lass_programm_kommen(s, angehalten):
    """The held module let through, and the program's taking over the window awaited; the first focus is wherever
    the held input has put it."""
    s.befehl('Fetch.continueRequest', {'requestId': angehalten['requestId']})
    s.warte("document.getElementById('laden') === null", 'the program to take the window over')


def vor_dem_programm(u):
    """What a user does in the window before the program has come (its module held back on the way) reaches it
    once it runs, in order, through the same rules: a refused letter stays out, GO converts."""
    s, angehalten = ohne_programm(u)
    s.klicke('#Text1')
    s.taste('End')
    s.taste('Backspace')
    s.tippe('2a,5')
    s.klicke('#Command1')
    erwarte_zustand(s, {'Text1': '1', 'Label7': ''}, 'the window before the program has come')
    erwarte(s.js("document.getElementById('laden') !== null"), True, 'the note that ORVA is loading')
    lass_programm_kommen(s, angehalten)
    s.warte("document.getElementById('Label7').textContent !== ''", 'the result of the GO clicked before')
    seite = zustand(s)
    skript = 'click Text1\ncaret 1\nkey 8\ntype "2a,5"\nclick Command1\nshow Text1\nshow Label7\n'
    ausgabe = subprocess.run([os.environ['ORVA_NODE'], os.environ['ORVA_SKRIPT']], input=skript, text=True,
                             capture_output=True, check=True).stdout
    gesehen = (f'Text1.Text = {json.dumps(seite["Text1"], ensure_ascii=False)}\n'
               f'Label7.Caption = {json.dumps(seite["Label7"].replace(chr(10), ""), ensure_ascii=False)}\n')
    if gesehen != ausgabe:
        raise Fehler(f'the page showed\n{gesehen}orva-script printed\n{ausgabe}')
    erwarte(seite['Text1'], '2,5', 'the value typed before the program came')
    u.pruefe_sauber(s)


def meldung_vor_dem_programm(u):
    """A message box that input done before the program came opens takes the keys that followed, once it shows:
    the field emptied and GO clicked, then Return and a 7 typed, all before the program is there; the box says that
    no valid number was given, the Return closes it, and the 7 goes to GO, which takes no character."""
    s, angehalten = ohne_programm(u, cdp.MELDUNGSZAEHLER)
    s.klicke('#Text1')
    s.taste('End')
    s.taste('Backspace')
    s.klicke('#Command1')
    s.taste('Enter')
    s.tippe('7')
    lass_programm_kommen(s, angehalten)
    s.warte('window.orvaMeldungenZu === 1', 'the message box opened by GO and closed by the Return held after it')
    erwarte(s.js("document.getElementById('meldung').open"), False, 'a message box still open')
    erwarte(s.js("document.getElementById('meldung-titel').textContent"), 'Fehler13 - keine gültige Zahl eingegeben',
            'the title of the box that was shown')
    # The field as the error leaves it, the result empty.
    erwarte_zustand(s, {'Text1': '1', 'Label7': ''}, 'after the input held for the program')
    erwarte(s.fokus(), 'Command1', 'the focus back on GO')
    u.pruefe_sauber(s)


SCHRITTE = [
    ('anfang', anfang),
    ('wie_vorgebaut', wie_vorgebaut),
    ('vor_dem_programm', vor_dem_programm),
    ('meldung_vor_dem_programm', meldung_vor_dem_programm),
    ('tippen_und_go', tippen_und_go),
    ('eingabemethode', eingabemethode),
    ('temperatur', temperatur),
    ('roemisch_mit_pruefung', roemisch_mit_pruefung),
    ('fehlermeldung', fehlermeldung),
    ('tastatur', tastatur),
    ('offene_liste', offene_liste),
    ('wie_orva_script', wie_orva_script),
    ('fremder_text', fremder_text),
    ('drucken', drucken),
    ('beenden_schliesst', beenden_schliesst),
    ('beenden_mit_hinweis', beenden_mit_hinweis),
]
