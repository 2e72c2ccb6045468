# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""Bad input and faults on the page: a seeded random walk of real input events with the window's rules checked after
every one, long input compared with orva-script, and a site whose program cannot be loaded.

Longer or other walks: ORVA_ZUFALL_SCHRITTE=<events> ORVA_ZUFALL_SAAT=<seed> seite_test.py zufall SITE zufallsweg;
a failure names its seed and step and lists the events that led there."""
import json
import os
import random
import shutil
import subprocess
import tempfile

import websocket

import cdp
import seite_offline
from cdp import Fehler
from seite_bedienung import FREMD, erwarte, leere_feld, schliesse_meldung, zustand

# How long the page may take to answer a trivial evaluation after an event: a bound on a hung page, not a measure.
ANTWORTFRIST = 10.0

# Keys of any kind beside the printable ones: key, code, Windows key code.
STEUERTASTEN = [
    ('Tab', 'Tab', 9), ('Enter', 'Enter', 13), ('Escape', 'Escape', 27), ('Backspace', 'Backspace', 8),
    ('Delete', 'Delete', 46), ('ArrowDown', 'ArrowDown', 40), ('ArrowUp', 'ArrowUp', 38),
    ('ArrowLeft', 'ArrowLeft', 37), ('ArrowRight', 'ArrowRight', 39), ('Home', 'Home', 36), ('End', 'End', 35),
    ('PageUp', 'PageUp', 33), ('PageDown', 'PageDown', 34), ('F4', 'F4', 115), ('Insert', 'Insert', 45),
    (' ', 'Space', 32),
]
# Printable characters the filter has rules for, and others.
ZEICHEN = '0123456789,.,-+eE IVXLCDMivxa€äß<>&"\''

# The rules of the window seen on the page: one category, neither none nor two, no element the page does not build itself (a text
# shown as markup), no pasted handler run, the message box modal.
REGELN = '''(() => {
    const fehler = [];
    if (window.orvaTags === undefined) return ['the page was loaded again'];
    const an = document.querySelectorAll('input[type=radio]:checked').length;
    if (an !== 1) fehler.push(an + ' category buttons checked');
    const fremd = [...document.querySelectorAll('*')].map((e) => e.tagName.toLowerCase())
        .filter((t) => !window.orvaTags.includes(t));
    if (fremd.length) fehler.push('elements made from a text: ' + fremd.join(' '));
    if (window.orvaAngriff !== undefined) fehler.push('a pasted handler ran');
    const dialog = document.getElementById('meldung');
    if (dialog.open && document.getElementById('fenster').contains(document.activeElement))
        fehler.push('the focus in the window while the message box is open');
    return fehler;
})()'''
TAGS = 'window.orvaTags = [...new Set([...document.querySelectorAll("*")].map((e) => e.tagName.toLowerCase()))]'


def antwortet(s, wann):
    """The page answers an evaluation within the bound."""
    try:
        antwort = s.v.sende('Runtime.evaluate', {'expression': '1', 'returnByValue': True}, s.sitzung,
                            ANTWORTFRIST)
    except websocket.WebSocketTimeoutException:
        raise Fehler(f'{wann}: the page did not answer within {ANTWORTFRIST} s') from None
    if antwort.get('result', {}).get('value') != 1:
        raise Fehler(f'{wann}: the page answered {antwort}')


def zufallstext(zufall, laenge):
    """Text of any kind: digits and commas, markup, control characters, code points of every plane, lone halves of
    surrogate pairs (no valid text), direction marks."""
    teile = []
    while sum(len(t) for t in teile) < laenge:
        art = zufall.randrange(6)
        if art == 0:
            teile.append(''.join(zufall.choice('0123456789,.') for _ in range(zufall.randint(1, 30))))
        elif art == 1:
            teile.append(FREMD)
        elif art == 2:
            teile.append(''.join(chr(zufall.randrange(0, 32)) for _ in range(zufall.randint(1, 5))))
        elif art == 3:
            teile.append(chr(zufall.choice([0xD800, 0xDBFF, 0xDC00, 0xDFFF])))
        elif art == 4:
            teile.append('\u202e\u200b\ufeff\uffff')
        else:
            teile.append(''.join(chr(zufall.randrange(0x20, 0x10FFFF)) for _ in range(zufall.randint(1, 8)))
                         .encode('utf-16', 'surrogatepass').decode('utf-16', 'replace'))
    return ''.join(teile)[:laenge]


class Weg:
    """One walk on one tab: each event drawn, dispatched as real input, then the rules checked."""

    def __init__(self, u, saat, schritte):
        self.u = u
        self.zufall = random.Random(saat)
        self.saat = saat
        self.schritte = schritte
        self.zuletzt = []
        self.boxen = 0
        self.neustarts = 0
        self.s = u.seite()
        u.browser.verbindung.sende('Browser.grantPermissions', {
            'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite'],
            'origin': u.server.adresse.rstrip('/')})
        # A second history entry: "Beenden" leaves the note to start again rather than closing the tab.
        self.s.js("location.hash = 'weg'")
        self.s.warte('history.length === 2', 'a second history entry')
        self.s.js(TAGS)

    def notiere(self, was):
        self.zuletzt = (self.zuletzt + [was])[-12:]

    def taste(self, key, code, vk, bits=0, text=''):
        unten = {'type': 'keyDown' if text else 'rawKeyDown', 'key': key, 'code': code, 'windowsVirtualKeyCode': vk,
                 'nativeVirtualKeyCode': vk, 'modifiers': bits}
        if text:
            unten['text'] = text
        self.s.befehl('Input.dispatchKeyEvent', unten)
        self.s.befehl('Input.dispatchKeyEvent', {'type': 'keyUp', 'key': key, 'code': code,
                                                 'windowsVirtualKeyCode': vk, 'nativeVirtualKeyCode': vk,
                                                 'modifiers': bits})

    def klick(self):
        x0, y0, breite, hoehe = self.s.js('(() => { const r = document.getElementById("orva")'
                                          '.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()')
        x = x0 + self.zufall.uniform(-4, breite + 4)
        y = y0 + self.zufall.uniform(-4, hoehe + 4)
        zahl = self.zufall.choice([1, 1, 1, 2])
        self.notiere(f'click at {x:.0f},{y:.0f} x{zahl}')
        self.s.befehl('Input.dispatchMouseEvent', {'type': 'mouseMoved', 'x': x, 'y': y})
        for n in range(1, zahl + 1):
            for art in ('mousePressed', 'mouseReleased'):
                self.s.befehl('Input.dispatchMouseEvent', {'type': art, 'x': x, 'y': y, 'button': 'left',
                                                           'clickCount': n})

    def klick_neben_meldung(self):
        """A click on the window's area where the message box does not lie."""
        for _ in range(20):
            x, y = self.zufall.uniform(0, 760), self.zufall.uniform(0, 560)
            if self.s.js(f'''(() => {{ const r = document.getElementById('meldung').getBoundingClientRect();
                    return {x} < r.left || {x} > r.right || {y} < r.top || {y} > r.bottom; }})()'''):
                self.notiere(f'click beside the message box at {x:.0f},{y:.0f}')
                self.s.klicke_bei(x, y)
                return
        raise Fehler('no place beside the message box')

    def knopf(self):
        """A click on a control's middle where it shows: GO most, so that the values typed and pasted are converted
        and their message boxes come."""
        ziel = self.zufall.choice(['Command1', 'Command1', 'ComRoem', 'ComRoem', 'Pruefung', 'OptRoem', 'OptTemp',
                                   'OptBin', 'Text1', 'Combo1-feld', 'Combo3-feld', 'Combo1 .aufklapper',
                                   'Combo2 .aufklapper', 'CommandProtdruck', 'Command5'])
        if self.zufall.random() < 0.1 or ziel != 'Command5':
            punkt = self.s.js(f'''(() => {{ const e = document.querySelector('#{ziel}');
                if (!e || !e.getClientRects().length) return null; const r = e.getBoundingClientRect();
                return [r.left + r.width / 2, r.top + r.height / 2]; }})()''')
            if punkt:
                self.notiere(f'click on {ziel}')
                self.s.klicke_bei(*punkt)

    def zeichen(self):
        z = self.zufall.choice(ZEICHEN) if self.zufall.random() < 0.8 else chr(self.zufall.randrange(1, 0x3000))
        self.notiere(f'key {z!r}')
        code = 'Key' + z.upper() if z.isascii() and z.isalpha() else ('Digit' + z if z.isdigit() else '')
        vk = ord(z.upper()) if z.isascii() and z.isalnum() else 0
        self.taste(z, code, vk, 8 if z.isupper() else 0, z)

    def steuertaste(self):
        key, code, vk = self.zufall.choice(STEUERTASTEN)
        bits = self.zufall.choice([0, 0, 0, 8])  # Shift now and then
        if key in ('ArrowDown', 'ArrowUp') and self.zufall.random() < 0.3:
            # Alt with Down or Up opens or closes a list; with the other keys the browser's own shortcuts take it
            # (Alt+Home its home page, Alt+Left back), which no page sees.
            bits = 1
        if self.zufall.random() < 0.08:
            # Ctrl with a letter: the filter's control characters (none the browser itself acts on headless).
            buchstabe = self.zufall.choice('ACVXZY')
            key, code, vk, bits = buchstabe.lower(), 'Key' + buchstabe, ord(buchstabe), 2
        self.notiere(f'key {key} modifiers {bits}')
        text = '\r' if key == 'Enter' and not bits else (' ' if key == ' ' and not bits else '')
        self.taste(key, code, vk, bits, text)

    def einfuegen(self):
        laenge = self.zufall.choice([1, 5, 40, 300, 4096])
        text = zufallstext(self.zufall, laenge)
        if self.zufall.random() < 0.5:
            # Mostly into the value field, whose text GO converts or refuses.
            self.notiere('focus Text1')
            self.s.js("document.getElementById('Text1').focus()")
        if self.zufall.random() < 0.5:
            self.notiere(f'insertText of {laenge} characters')
            self.s.befehl('Input.insertText', {'text': text})
        else:
            self.notiere(f'paste by Shift+Insert of {laenge} characters')
            self.s.js(f'navigator.clipboard.writeText({json.dumps(text)})')
            self.taste('Insert', 'Insert', 45, 8)

    def fokus(self):
        ziel = self.zufall.choice(['Text1', 'Combo1-feld', 'Combo2-feld', 'Combo3-feld', 'Command1', 'ComRoem',
                                   'OptTemp-feld', 'OptRoem-feld', 'Command5', 'CommandProtdruck'])
        self.notiere(f'focus {ziel}')
        self.s.js(f'(() => {{ const e = document.getElementById({ziel!r}); if (e) e.focus(); }})()')

    def schritt(self):
        art = self.zufall.choices([self.klick, self.knopf, self.zeichen, self.steuertaste, self.einfuegen,
                                   self.fokus], [15, 15, 30, 25, 8, 7])[0]
        art()

    def pruefe(self, wann):
        antwortet(self.s, wann)
        fehler = self.s.js(REGELN)
        if fehler:
            raise Fehler(f'{wann}: ' + '; '.join(fehler))
        self.u.pruefe_sauber(self.s)

    def meldungen(self, wann):
        """Each message box shown answered; before, a click and keys behind it change nothing."""
        for _ in range(5):
            if not self.s.js("document.getElementById('meldung').open"):
                return
            self.boxen += 1
            vorher = zustand(self.s)
            self.klick_neben_meldung()
            self.taste('Tab', 'Tab', 9)
            self.taste('7', 'Digit7', 55, 0, '7')
            self.pruefe(f'{wann}, behind the message box')
            nachher = zustand(self.s)
            anders = {k: (v, nachher.get(k)) for k, v in vorher.items() if nachher.get(k) != v}
            if anders:
                raise Fehler(f'{wann}: the window changed behind its message box: ' +
                             ', '.join(f'{k} {v!r} became {n!r}' for k, (v, n) in anders.items()))
            zu = self.s.js('window.orvaMeldungenZu')
            self.s.js("document.getElementById('meldung-ok').focus()")
            self.notiere('Return on OK')
            self.taste('Enter', 'Enter', 13, 0, '\r')
            self.s.warte(f'window.orvaMeldungenZu > {zu}', f'{wann}: the message box to close')
        raise Fehler(f'{wann}: five message boxes one after the other')

    def ende(self, wann):
        """After "Beenden" the note; its button starts ORVA again."""
        if self.s.js("document.getElementById('ende').hidden"):
            return
        self.neustarts += 1
        self.notiere('ORVA started again')
        self.s.v.vergiss('Page.loadEventFired')
        self.s.js("document.getElementById('neustart').click()")
        self.s.ereignis('Page.loadEventFired')
        self.s.bereit()
        self.s.js(TAGS)

    def gehe(self):
        for n in range(1, self.schritte + 1):
            wann = f'seed {self.saat}, step {n}'
            try:
                self.schritt()
                self.pruefe(wann)
                self.meldungen(wann)
                self.ende(wann)
            except Exception as fehler:
                geladen = [e['params']['frame']['url'] for e in self.s.v.ereignisse
                           if e.get('method') == 'Page.frameNavigated' and e.get('sessionId') == self.s.sitzung]
                was = str(fehler) if str(fehler).startswith(wann) else f'{wann}: {fehler}'
                raise Fehler(f'{was}\n  pages loaded: {geladen}\n  last events: ' +
                             ' | '.join(self.zuletzt)) from None


def zufallsweg(u):
    saat = int(os.environ.get('ORVA_ZUFALL_SAAT', '1'))
    schritte = int(os.environ.get('ORVA_ZUFALL_SCHRITTE', '300'))
    weg = Weg(u, saat, schritte)
    weg.gehe()
    print(f'     seed {saat}: {schritte} events, {weg.boxen} message boxes, {weg.neustarts} restarts', flush=True)
    if weg.boxen == 0:
        raise Fehler(f'seed {saat}: the walk met no message box')


def orva_script(zeilen):
    """The lines orva-script prints for the steps: the controls shown and the message boxes."""
    return subprocess.run([os.environ['ORVA_NODE'], os.environ['ORVA_SKRIPT']], input='\n'.join(zeilen) + '\n',
                          text=True, capture_output=True, check=True).stdout.splitlines()


def zwanzig_go(s, zeilen, feld, wann):
    """GO twenty times, each answer (a message box answered where one shows) what orva-script's model gives after
    the same steps."""
    gesehen = []
    for n in range(20):
        s.klicke('#Command1')
        antwortet(s, f'{wann}: after GO {n + 1}')
        if s.js("document.getElementById('meldung').open"):
            gesehen.append('msgbox ' + json.dumps(s.js("document.getElementById('meldung-titel').textContent"),
                                                  ensure_ascii=False) + ' ' +
                           json.dumps(s.js("document.getElementById('meldung-text').textContent"),
                                      ensure_ascii=False))
            schliesse_meldung(s)
            antwortet(s, f'{wann}: after the message box of GO {n + 1}')
        gesehen.append('Label7.Caption = ' + json.dumps(zustand(s)['Label7'].replace('\n', ''), ensure_ascii=False))
    ausgabe = orva_script(zeilen + ['click Command1', 'show Label7'] * 20 + ['show Text1'])
    erwarte(feld, json.loads(ausgabe[-1].split(' = ', 1)[1]), f'{wann}: the field against orva-script')
    erwarte(gesehen, ausgabe[:-1], f'{wann}: the answers to GO against orva-script')


def grosse_einfuegung(u):
    s = u.seite()
    u.browser.verbindung.sende('Browser.grantPermissions', {
        'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite'], 'origin': u.server.adresse.rstrip('/')})
    # A megabyte pasted into the value field replaces its text, unfiltered; keys typed after it still pass the
    # filter.
    gross = ('1234567890' * 104858)[:1 << 20]
    s.klicke('#Text1')
    s.js(f'navigator.clipboard.writeText({json.dumps(gross)})')
    s.taste('Insert', ['Umschalt'])
    antwortet(s, 'after pasting a megabyte')
    erwarte(s.js("document.getElementById('Text1').value === '1234567890'.repeat(104858).slice(0, 1048576)"), True,
            'the pasted megabyte in the field')
    s.klicke('#Text1')
    s.taste('End')
    for zeichen in '5a,':
        s.tippe(zeichen)
        antwortet(s, f'after typing {zeichen!r} behind the megabyte')
    feld = s.js("document.getElementById('Text1').value")
    erwarte(feld.startswith(gross), True, 'the pasted megabyte kept at the field\'s start')
    zwanzig_go(s, ['click Text1', f'paste "{gross}"', 'click Text1', f'caret {len(gross)}', 'type "5a,"'], feld,
               'a megabyte pasted')
    u.pruefe_sauber(s)


def viel_getippt(u):
    s = u.seite()
    leere_feld(s)
    # 400 keys typed: what the filter lets through.
    getippt = ''.join(random.Random(400).choice('0123456789,,.a-') for _ in range(400))
    for n in range(0, 400, 50):
        s.tippe(getippt[n:n + 50])
        antwortet(s, f'after {n + 50} typed characters')
    feld = s.js("document.getElementById('Text1').value")
    zwanzig_go(s, ['click Text1', 'caret 1', 'key 8', f'type "{getippt}"'], feld, '400 keys typed')
    u.pruefe_sauber(s)


def site_ohne(u, datei, ersatz=None):
    """A copy of the site with one file missing (or replaced), served on a server of its own."""
    kopie = tempfile.mkdtemp(prefix='orva-site-')
    shutil.copytree(u.site, kopie, dirs_exist_ok=True)
    os.remove(os.path.join(kopie, datei))
    if ersatz is not None:
        with open(os.path.join(kopie, datei), 'wb') as d:
            d.write(ersatz)
    return kopie, cdp.Server(kopie)


def nicht_geladen(u, datei, ersatz, was):
    kopie, server = site_ohne(u, datei, ersatz)
    try:
        s = cdp.Seite(u.browser, u.frist)
        u.seiten.append(s)
        s.lade(server.adresse)
        s.warte("document.getElementById('laden') && document.getElementById('laden').getAttribute('role') === "
                "'alert'", f'the page to say that ORVA could not be loaded ({was})')
        erwarte(s.js("document.getElementById('laden').textContent"),
                'ORVA konnte nicht geladen werden. Bitte die Seite neu laden.', f'the note with {was}')
        erwarte(s.js("document.getElementById('fenster').hidden && "
                     "document.getElementById('fenster').children.length === 0"), True, f'no window with {was}')
        erwarte(s.js("document.getElementById('meldung').open"), False, f'a message box with {was}')
        antwortet(s, f'with {was}')
    finally:
        server.halt()
        shutil.rmtree(kopie, ignore_errors=True)


def ohne_modul(u):
    nicht_geladen(u, 'orva.wasm', None, 'orva.wasm answered by 404')


def ohne_programm(u):
    nicht_geladen(u, 'orva.js', None, 'orva.js answered by 404')


def kaputtes_modul(u):
    nicht_geladen(u, 'orva.wasm', b'<!DOCTYPE html><title>Not Found</title>', 'an HTML page in place of orva.wasm')


def server_weg(u):
    """The server gone while the first visit loads: the page and orva.js came, orva.wasm does not."""
    server = cdp.Server(u.site)
    try:
        s = cdp.Seite(u.browser, u.frist)
        u.seiten.append(s)
        # Every request for the module fails as one to a server no longer there does: no answer at all.
        s.befehl('Network.setBlockedURLs', {'urls': ['*/orva.wasm']})
        s.lade(server.adresse)
        s.warte("document.getElementById('laden') && document.getElementById('laden').getAttribute('role') === "
                "'alert'", 'the page to say that ORVA could not be loaded (the server gone)')
        erwarte(s.js("document.getElementById('laden').textContent"),
                'ORVA konnte nicht geladen werden. Bitte die Seite neu laden.', 'the note with the server gone')
        erwarte(s.js("document.getElementById('fenster').hidden && "
                     "document.getElementById('fenster').children.length === 0"), True,
                'no window with the server gone')
        antwortet(s, 'with the server gone')
    finally:
        server.halt()


def update_scheitert(u):
    """A new version whose service worker cannot cache its files (orva.wasm gone from the server meanwhile): the
    version before stays in control and ORVA starts from it as it did."""
    kopie = tempfile.mkdtemp(prefix='orva-site-')
    server = None
    try:
        shutil.copytree(u.site, kopie, dirs_exist_ok=True)
        server = cdp.Server(kopie)
        s = seite_offline.neue_seite(u, server)
        alt, dateien = seite_offline.gespeichert(s)
        seite = os.path.join(kopie, 'index.html')
        text = open(seite, encoding='utf-8').read()
        with open(seite, 'w', encoding='utf-8') as datei:
            datei.write(text.replace('<title>', '<meta name="orva-neu" content="ja">\n<title>'))
        seite_offline.dienstarbeiter_neu(kopie)
        os.remove(os.path.join(kopie, 'orva.wasm'))
        zustand_neu = s.js('''navigator.serviceWorker.getRegistration().then((r) => r.update().then(() => {
            const w = r.installing;
            if (!w) return 'no new worker installing';
            return new Promise((fertig) => w.addEventListener('statechange', () => {
                if (w.state !== 'installing') fertig(w.state); }));
        }))''')
        erwarte(zustand_neu, 'redundant', 'the new worker that could not cache its files')
        erwarte(seite_offline.gespeichert(s), (alt, dateien), 'the cache after the failed update')
        s.neu_laden()
        s.bereit()
        erwarte(s.js('document.querySelector("meta[name=orva-neu]") === null'), True, 'the version before shown')
        s.klicke('#Command1')
        erwarte(zustand(s)['Label7'], '1', 'GO in the version before')
    finally:
        if server:
            server.halt()
        shutil.rmtree(kopie, ignore_errors=True)


SCHRITTE = [
    ('zufallsweg', zufallsweg),
    ('grosse_einfuegung', grosse_einfuegung),
    ('viel_getippt', viel_getippt),
    ('ohne_modul', ohne_modul),
    ('ohne_programm', ohne_programm),
    ('kaputtes_modul', kaputtes_modul),
    ('server_weg', server_weg),
    ('update_scheitert', update_scheitert),
]
