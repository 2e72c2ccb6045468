# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""What the browser tests share: the site served on 127.0.0.1, Debian's Chromium headless with a fresh profile, and
its DevTools protocol over one WebSocket (python3-websocket), with real key, mouse and touch input."""
import functools
import http.server
import json
import os
import shutil
import socketserver
import subprocess
import tempfile
import threading
import time

import websocket

CHROMIUM = '/usr/bin/chromium'


class Fehler(Exception):
    """A step that failed, with what it saw."""


# The page shows its window from the start; the program has taken it over when the note that it is loading is gone.
FENSTER_BEREIT = ("document.activeElement && document.activeElement.name === 'optionen' && "
                  "document.querySelectorAll('#Combo1-eintraege li').length > 0 && "
                  "document.getElementById('laden') === null")


class Server:
    """The site's folder over HTTP on 127.0.0.1, a free port; remembers every path asked for."""

    def __init__(self, ordner, port=0):
        self.pfade = []
        pfade = self.pfade

        class Bediener(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pfade.append(self.path)

        class Dienst(socketserver.ThreadingMixIn, http.server.HTTPServer):
            daemon_threads = True
            allow_reuse_address = True

        self.dienst = Dienst(('127.0.0.1', port), functools.partial(Bediener, directory=ordner))
        self.port = self.dienst.server_address[1]
        self.faden = threading.Thread(target=self.dienst.serve_forever, daemon=True)
        self.faden.start()

    @property
    def adresse(self):
        return f'http://127.0.0.1:{self.port}/'

    def halt(self):
        if self.dienst:
            self.dienst.shutdown()
            self.dienst.server_close()
            self.dienst = None


class Browser:
    """Chromium headless with a profile of its own, ended with its profile when the test is done."""

    def __init__(self, frist, sprache='de-DE'):
        self.profil = tempfile.mkdtemp(prefix='orva-chromium-')
        argumente = [CHROMIUM, '--headless=new', '--disable-gpu', '--no-first-run', '--no-default-browser-check',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--disable-features=Translate,MediaRouter,OptimizationHints', '--mute-audio',
                     f'--lang={sprache}', f'--accept-lang={sprache}', f'--user-data-dir={self.profil}',
                     '--remote-debugging-address=127.0.0.1', '--remote-debugging-port=0', 'about:blank']
        # The sandbox needs user namespaces, which root is not given them for.
        if os.geteuid() == 0:
            argumente.insert(1, '--no-sandbox')
        self.prozess = subprocess.Popen(argumente, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        env=dict(os.environ, LANGUAGE=sprache.split('-')[0], LANG='de_DE.UTF-8'))
        portdatei = os.path.join(self.profil, 'DevToolsActivePort')
        ende = time.monotonic() + frist
        # Chromium writes the port it took when it listens; nothing else tells.
        while not (os.path.exists(portdatei) and len(open(portdatei).read().split('\n')) >= 2):
            if self.prozess.poll() is not None:
                raise Fehler(f'chromium ended at start with status {self.prozess.returncode}')
            if time.monotonic() > ende:
                raise Fehler('chromium did not start listening in time')
            time.sleep(0.02)
        port, pfad = open(portdatei).read().split('\n')[:2]
        self.verbindung = Verbindung(f'ws://127.0.0.1:{port}{pfad}', frist)
        # Tells of tabs that open and close.
        self.verbindung.sende('Target.setDiscoverTargets', {'discover': True})

    def ende(self):
        try:
            self.verbindung.sende('Browser.close')
        except Exception:
            pass
        try:
            self.prozess.wait(10)
        except subprocess.TimeoutExpired:
            self.prozess.kill()
            self.prozess.wait()
        shutil.rmtree(self.profil, ignore_errors=True)


class Verbindung:
    """The browser's DevTools endpoint: commands answered in order, events kept until asked for."""

    def __init__(self, url, frist):
        self.ws = websocket.create_connection(url, suppress_origin=True, timeout=frist)
        self.naechste = 0
        self.ereignisse = []

    def sende(self, methode, parameter=None, sitzung=None, frist=None):
        self.naechste += 1
        nachricht = {'id': self.naechste, 'method': methode, 'params': parameter or {}}
        if sitzung:
            nachricht['sessionId'] = sitzung
        self.ws.send(json.dumps(nachricht))
        ende = None if frist is None else time.monotonic() + frist
        while True:
            antwort = self._lies(ende)
            if antwort.get('id') == self.naechste:
                if 'error' in antwort:
                    raise Fehler(f'{methode}: {antwort["error"]}')
                return antwort.get('result', {})
            self.ereignisse.append(antwort)

    def _lies(self, ende):
        if ende is not None:
            self.ws.settimeout(max(0.01, ende - time.monotonic()))
        return json.loads(self.ws.recv())

    def ereignis(self, methode, frist, sitzung=None, bedingung=lambda p: True):
        """The first event of this kind (and session) that meets the condition, kept or still to come."""
        ende = time.monotonic() + frist
        while True:
            for e in self.ereignisse:
                if e.get('method') == methode and (sitzung is None or e.get('sessionId') == sitzung) \
                        and bedingung(e.get('params', {})):
                    self.ereignisse.remove(e)
                    return e.get('params', {})
            if time.monotonic() > ende:
                raise Fehler(f'no event {methode} in {frist} s')
            try:
                self.ereignisse.append(self._lies(ende))
            except websocket.WebSocketTimeoutException:
                pass

    def vergiss(self, methode):
        self.ereignisse = [e for e in self.ereignisse if e.get('method') != methode]


# Keys as Chromium's input takes them: key, code and the Windows key code.
TASTEN = {
    'Tab': ('Tab', 'Tab', 9), 'Enter': ('Enter', 'Enter', 13), 'Escape': ('Escape', 'Escape', 27),
    'Backspace': ('Backspace', 'Backspace', 8), 'Space': (' ', 'Space', 32),
    'ArrowDown': ('ArrowDown', 'ArrowDown', 40), 'ArrowUp': ('ArrowUp', 'ArrowUp', 38),
    'ArrowLeft': ('ArrowLeft', 'ArrowLeft', 37), 'ArrowRight': ('ArrowRight', 'ArrowRight', 39),
    'End': ('End', 'End', 35), 'Home': ('Home', 'Home', 36), 'Insert': ('Insert', 'Insert', 45),
}
UMSCHALTER = {'Alt': 1, 'Strg': 2, 'Meta': 4, 'Umschalt': 8}


class Seite:
    """One tab: the page at an address, read through JavaScript, driven with real input."""

    def __init__(self, browser, frist, adresse='about:blank'):
        self.v = browser.verbindung
        self.frist = frist
        # A tab opened at the address has it as its history's only entry, as a user's new tab has.
        self.ziel = self.v.sende('Target.createTarget', {'url': adresse})['targetId']
        self.sitzung = self.v.sende('Target.attachToTarget', {'targetId': self.ziel, 'flatten': True})['sessionId']
        for bereich in ('Page', 'Runtime', 'Network', 'Log'):
            self.befehl(f'{bereich}.enable')

    def befehl(self, methode, parameter=None):
        return self.v.sende(methode, parameter, self.sitzung, self.frist)

    def ereignis(self, methode, bedingung=lambda p: True, frist=None):
        return self.v.ereignis(methode, frist or self.frist, self.sitzung, bedingung)

    def js(self, ausdruck):
        """The value of a JavaScript expression (a promise's once it settles)."""
        antwort = self.befehl('Runtime.evaluate', {'expression': ausdruck, 'returnByValue': True,
                                                  'awaitPromise': True})
        if 'exceptionDetails' in antwort:
            raise Fehler(f'{ausdruck}: {antwort["exceptionDetails"]}')
        return antwort['result'].get('value')

    def warte(self, bedingung, was, frist=None):
        """Until the JavaScript condition holds, checked at each frame the page draws; the deadline says what was
        awaited."""
        frist = frist or self.frist
        ms = int(frist * 1000)
        ergebnis = self.js(f'''new Promise((fertig) => {{
            const ende = performance.now() + {ms};
            const pruefe = async () => {{
                let ja = false;
                try {{ ja = !!(await ({bedingung})); }} catch (e) {{}}
                if (ja || performance.now() > ende) fertig(ja); else setTimeout(pruefe, 5);
            }};
            pruefe();
        }})''')
        if not ergebnis:
            raise Fehler(f'waited {frist} s in vain for {was}')

    def lade(self, adresse):
        self.v.vergiss('Page.loadEventFired')
        self.befehl('Page.navigate', {'url': adresse})
        self.ereignis('Page.loadEventFired')

    def neu_laden(self):
        self.v.vergiss('Page.loadEventFired')
        self.befehl('Page.reload', {'ignoreCache': False})
        self.ereignis('Page.loadEventFired')

    def bereit(self):
        """ORVA has taken over its window: the first focus is set, the lists are filled, the loading note gone."""
        self.warte(FENSTER_BEREIT, 'the window to show')

    def taste(self, name, umschalter=()):
        key, code, vk = TASTEN[name]
        bits = sum(UMSCHALTER[u] for u in umschalter)
        text = '\r' if name == 'Enter' else (' ' if name == 'Space' else '')
        unten = {'type': 'keyDown' if text and not bits else 'rawKeyDown', 'key': key, 'code': code,
                 'windowsVirtualKeyCode': vk, 'nativeVirtualKeyCode': vk, 'modifiers': bits}
        if text and not bits:
            unten['text'] = text
        self.befehl('Input.dispatchKeyEvent', unten)
        self.befehl('Input.dispatchKeyEvent', {'type': 'keyUp', 'key': key, 'code': code,
                                               'windowsVirtualKeyCode': vk, 'nativeVirtualKeyCode': vk,
                                               'modifiers': bits})

    def tippe(self, text):
        """Characters typed one key at a time, as a keyboard gives them."""
        for zeichen in text:
            grossbuchstabe = zeichen.isalpha() and zeichen.upper() == zeichen
            if zeichen.isalpha():
                code = 'Key' + zeichen.upper()
                vk = ord(zeichen.upper())
            elif zeichen.isdigit():
                code, vk = 'Digit' + zeichen, ord(zeichen)
            else:
                code, vk = {',': ('Comma', 188), '.': ('Period', 190)}.get(zeichen, ('', 0))
            bits = UMSCHALTER['Umschalt'] if grossbuchstabe else 0
            self.befehl('Input.dispatchKeyEvent', {'type': 'keyDown', 'key': zeichen, 'code': code, 'text': zeichen,
                                                   'windowsVirtualKeyCode': vk, 'modifiers': bits})
            self.befehl('Input.dispatchKeyEvent', {'type': 'keyUp', 'key': zeichen, 'code': code,
                                                   'windowsVirtualKeyCode': vk, 'modifiers': bits})

    def mitte(self, selektor):
        box = self.js(f'''(() => {{ const e = document.querySelector({json.dumps(selektor)});
            if (!e) return null; e.scrollIntoView({{block: 'nearest'}}); const r = e.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2, r.width, r.height]; }})()''')
        if not box or box[2] == 0:
            raise Fehler(f'{selektor} is not on the page')
        return box[0], box[1]

    def klicke(self, selektor):
        x, y = self.mitte(selektor)
        self.klicke_bei(x, y)

    def klicke_bei(self, x, y):
        self.befehl('Input.dispatchMouseEvent', {'type': 'mouseMoved', 'x': x, 'y': y})
        for art in ('mousePressed', 'mouseReleased'):
            self.befehl('Input.dispatchMouseEvent', {'type': art, 'x': x, 'y': y, 'button': 'left',
                                                     'clickCount': 1})

    def beruehre(self, selektor):
        x, y = self.mitte(selektor)
        for art, punkte in (('touchStart', [{'x': x, 'y': y}]), ('touchEnd', [])):
            self.befehl('Input.dispatchTouchEvent', {'type': art, 'touchPoints': punkte})

    def fokus(self):
        """The id of the element holding the focus."""
        return self.js('document.activeElement ? document.activeElement.id : ""')

    def schliesse(self):
        try:
            self.v.sende('Target.closeTarget', {'targetId': self.ziel}, None, self.frist)
        except Fehler:
            pass


def schritte(liste, auswahl):
    """Runs the named steps, each on its own; every failure says its step. True if all passed."""
    ok = True
    for name, schritt in liste:
        if auswahl and name not in auswahl:
            continue
        beginn = time.monotonic()
        try:
            schritt()
            print(f'ok   {name} ({time.monotonic() - beginn:.1f} s)', flush=True)
        except Exception as fehler:  # noqa: BLE001 - every failure is reported as its step's
            ok = False
            print(f'FAIL {name}: {type(fehler).__name__}: {fehler}', flush=True)
    return ok


# The page's own print dialog cannot open headless (a print started there never ends, and the page cannot be printed
# to PDF after it): the call is counted instead, and the test prints the page to PDF itself.
DRUCKZAEHLER = ('window.orvaDrucke = 0; window.print = () => { window.orvaDrucke += 1; '
                'window.orvaZeigerBeimDruck = getComputedStyle(document.body).cursor; };')
# A message box's close is told to the page as a task of its own, in which the handler it held goes on to its end (or
# to the next box): a task queued in it counts the boxes whose handlers have gone on.
MELDUNGSZAEHLER = ('window.orvaMeldungenZu = 0; document.addEventListener("close", () => '
                   'setTimeout(() => { window.orvaMeldungenZu += 1; }, 0), true);')


class Umgebung:
    """The served site and one browser for a group of steps; each step's tab is fresh, in German."""

    def __init__(self, site, frist):
        self.site = site
        self.frist = frist
        self.server = Server(site)
        self.browser = Browser(frist)
        self.seiten = []

    def seite(self, adresse=None):
        """A new tab with ORVA shown, its only history entry."""
        seite = Seite(self.browser, self.frist, adresse or self.server.adresse)
        self.seiten.append(seite)
        seite.befehl('Emulation.setLocaleOverride', {'locale': 'de-DE'})
        seite.befehl('Page.addScriptToEvaluateOnNewDocument', {'source': DRUCKZAEHLER + MELDUNGSZAEHLER})
        # Loaded again with the counter in place.
        seite.neu_laden()
        seite.bereit()
        return seite

    def pruefe_sauber(self, seite):
        """No error on the console, no exception, no request to another origin than the site's."""
        fremd = [e['params']['request']['url'] for e in seite.v.ereignisse
                 if e.get('method') == 'Network.requestWillBeSent' and e.get('sessionId') == seite.sitzung
                 and not e['params']['request']['url'].startswith(('http://127.0.0.1:', 'data:', 'blob:'))]
        fehler = []
        for e in seite.v.ereignisse:
            if e.get('sessionId') != seite.sitzung:
                continue
            p = e.get('params', {})
            if e.get('method') == 'Runtime.exceptionThrown':
                fehler.append(str(p.get('exceptionDetails', {}).get('exception', {}).get('description')))
            elif e.get('method') == 'Log.entryAdded' and p['entry']['level'] in ('error', 'warning'):
                fehler.append(p['entry']['text'])
            elif e.get('method') == 'Runtime.consoleAPICalled' and p['type'] in ('error', 'warning', 'assert'):
                fehler.append(' '.join(str(a.get('value')) for a in p.get('args', [])))
        if fremd:
            raise Fehler(f'requests to other origins: {fremd}')
        if fehler:
            raise Fehler(f'errors on the console: {fehler}')

    def ende(self):
        for seite in self.seiten:
            seite.schliesse()
        self.browser.ende()
        self.server.halt()
