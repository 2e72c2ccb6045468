# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""Two more browser engines for the page tests, each behind the same small WebDriver interface: Gecko (firefox-esr,
headless, through Marionette over TCP) and WebKit (MiniBrowser under a private Xvfb, through WebKitWebDriver over
HTTP). Both take W3C WebDriver commands by name; `Treiber.befehl(NAME, PARAMETER)` is the one call they differ in."""
import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

from cdp import Fehler

FIREFOX = '/usr/bin/firefox-esr'
WEBKITDRIVER = '/usr/bin/WebKitWebDriver'
MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
XVFB = '/usr/bin/Xvfb'
ELEMENT = 'element-6066-11e4-a52e-4f735466cecf'

# Gecko kept on this machine: no first-run or start pages, no telemetry, updates, studies, captive-portal or
# connectivity checks, safe browsing or push; every host name resolves to 127.0.0.1 (it still asks for its settings
# server otherwise). The page in German; port 0: Marionette picks a free one and writes it into the profile.
GECKO_PREFS = {
    'marionette.port': 0,
    'browser.shell.checkDefaultBrowser': False,
    'browser.startup.homepage_override.mstone': 'ignore',
    'browser.startup.page': 0,
    'browser.startup.homepage': 'about:blank',
    'startup.homepage_welcome_url': 'about:blank',
    'startup.homepage_welcome_url.additional': '',
    'browser.aboutwelcome.enabled': False,
    'trailhead.firstrun.didSeeAboutWelcome': True,
    'datareporting.policy.dataSubmissionEnabled': False,
    'datareporting.healthreport.uploadEnabled': False,
    'toolkit.telemetry.enabled': False,
    'toolkit.telemetry.unified': False,
    'toolkit.telemetry.server': '',
    'toolkit.telemetry.archive.enabled': False,
    'app.update.disabledForTesting': True,
    'app.update.auto': False,
    'extensions.update.enabled': False,
    'extensions.getAddons.cache.enabled': False,
    'extensions.blocklist.enabled': False,
    'app.normandy.enabled': False,
    'app.normandy.api_url': '',
    'app.shield.optoutstudies.enabled': False,
    'messaging-system.rsexperimentloader.enabled': False,
    'network.captive-portal-service.enabled': False,
    'network.connectivity-service.enabled': False,
    'captivedetect.canonicalURL': '',
    'browser.safebrowsing.malware.enabled': False,
    'browser.safebrowsing.phishing.enabled': False,
    'browser.safebrowsing.downloads.enabled': False,
    'browser.safebrowsing.blockedURIs.enabled': False,
    'browser.safebrowsing.provider.mozilla.updateURL': '',
    'browser.safebrowsing.provider.google4.updateURL': '',
    'dom.push.enabled': False,
    'dom.push.connection.enabled': False,
    'services.settings.server': 'http://127.0.0.1:1/',
    'browser.newtabpage.enabled': False,
    'browser.newtabpage.activity-stream.feeds.system.topsites': False,
    'browser.newtabpage.activity-stream.feeds.section.topstories': False,
    'browser.ping-centre.telemetry': False,
    'browser.region.network.url': '',
    'browser.region.update.enabled': False,
    'geo.provider.network.url': '',
    'network.dns.disablePrefetch': True,
    'network.prefetch-next': False,
    'network.http.speculative-parallel-limit': 0,
    'network.dns.forceResolve': '127.0.0.1',
    'intl.accept_languages': 'de-DE, de',
    'intl.locale.requested': 'de-DE',
    # A paste from the page's own clipboard needs no prompt.
    'dom.events.testing.asyncClipboard': True,
}


def warte_bis(bedingung, frist, was, prozess=None):
    """Until bedingung() gives something true, checked every 50 ms; fails after frist seconds or once the process
    has ended."""
    ende = time.monotonic() + frist
    while time.monotonic() < ende:
        wert = bedingung()
        if wert:
            return wert
        if prozess is not None and prozess.poll() is not None:
            raise Fehler(f'{was}: the process ended with status {prozess.returncode}')
        time.sleep(0.05)
    raise Fehler(f'waited {frist} s in vain for {was}')


def freier_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class Treiber:
    """A browser taking W3C WebDriver commands by name (Marionette's names without their prefix)."""

    def befehl(self, name, parameter=None):
        raise NotImplementedError

    def ende(self):
        raise NotImplementedError


class Gecko(Treiber):
    """firefox-esr headless with a fresh profile, driven through Marionette: frames `LENGTH:JSON` over TCP, a command
    `[0, id, name, parameters]`, its answer `[1, id, error, result]`."""

    def __init__(self, frist):
        self.frist = frist
        self.profil = tempfile.mkdtemp(prefix='orva-gecko-')
        with open(os.path.join(self.profil, 'user.js'), 'w', encoding='utf-8') as datei:
            for name, wert in GECKO_PREFS.items():
                datei.write(f'user_pref({json.dumps(name)}, {json.dumps(wert)});\n')
        umgebung = dict(os.environ, MOZ_HEADLESS='1', LANG='de_DE.UTF-8', MOZ_CRASHREPORTER_DISABLE='1')
        self.log = open(os.path.join(self.profil, 'firefox.log'), 'wb')  # noqa: SIM115 - open while it runs
        self.prozess = subprocess.Popen([FIREFOX, '--marionette', '--headless', '--profile', self.profil,
                                         '--no-remote', 'about:blank'], stdout=self.log, stderr=subprocess.STDOUT,
                                        env=umgebung)
        datei = os.path.join(self.profil, 'MarionetteActivePort')
        port = warte_bis(lambda: os.path.exists(datei) and open(datei, encoding='ascii').read().strip(), frist,
                         'Marionette to listen', self.prozess)
        self.verbindung = socket.create_connection(('127.0.0.1', int(port)), timeout=frist)
        self.puffer = b''
        self.nummer = 0
        self._lies()  # the greeting
        self.befehl('NewSession', {'capabilities': {'alwaysMatch': {'acceptInsecureCerts': False}}})

    def _lies(self):
        while b':' not in self.puffer:
            self._hole()
        laenge, rest = self.puffer.split(b':', 1)
        while len(rest) < int(laenge):
            self.puffer = laenge + b':' + rest
            self._hole()
            laenge, rest = self.puffer.split(b':', 1)
        self.puffer = rest[int(laenge):]
        return json.loads(rest[:int(laenge)])

    def _hole(self):
        stueck = self.verbindung.recv(65536)
        if not stueck:
            raise Fehler('Marionette closed the connection')
        self.puffer += stueck

    def befehl(self, name, parameter=None):
        self.nummer += 1
        nachricht = json.dumps([0, self.nummer, f'WebDriver:{name}', parameter or {}]).encode()
        self.verbindung.sendall(str(len(nachricht)).encode() + b':' + nachricht)
        while True:
            antwort = self._lies()
            if antwort[0] == 1 and antwort[1] == self.nummer:
                break
        if antwort[2]:
            raise Fehler(f'{name}: {antwort[2].get("error")}: {antwort[2].get("message")}')
        ergebnis = antwort[3]
        return ergebnis.get('value') if isinstance(ergebnis, dict) and set(ergebnis) <= {'value'} else ergebnis

    def ende(self):
        try:
            self.befehl('DeleteSession')
        except (Fehler, OSError):
            pass
        self.prozess.terminate()
        try:
            self.prozess.wait(10)
        except subprocess.TimeoutExpired:
            self.prozess.kill()
            self.prozess.wait()
        self.log.close()
        shutil.rmtree(self.profil, ignore_errors=True)


# Each command's method and path in W3C WebDriver over HTTP; {id} is the element's.
WEG = {
    'Navigate': ('POST', 'url'), 'ExecuteScript': ('POST', 'execute/sync'),
    'FindElement': ('POST', 'element'), 'GetElementProperty': ('GET', 'element/{id}/property/{name}'),
    'GetComputedLabel': ('GET', 'element/{id}/computedlabel'), 'GetComputedRole': ('GET', 'element/{id}/computedrole'),
    'ElementClick': ('POST', 'element/{id}/click'), 'PerformActions': ('POST', 'actions'),
    'ReleaseActions': ('DELETE', 'actions'), 'TakeScreenshot': ('GET', 'screenshot'),
}


class WebKit(Treiber):
    """MiniBrowser under an X server of its own (Xvfb picks the display), started by WebKitWebDriver on a free port,
    driven over HTTP."""

    def __init__(self, frist):
        self.frist = frist
        self.ordner = tempfile.mkdtemp(prefix='orva-webkit-')
        self.prozesse = []
        lesen, schreiben = os.pipe()
        self.xvfb = self._starte([XVFB, '-displayfd', str(schreiben), '-screen', '0', '1280x1024x24', '-nolisten',
                                  'tcp', '-noreset'], 'xvfb.log', pass_fds=(schreiben,))
        os.close(schreiben)
        with os.fdopen(lesen) as anzeige:
            nummer = anzeige.readline().strip()
        if not nummer:
            raise Fehler('Xvfb gave no display')
        self.port = freier_port()
        umgebung = dict(os.environ, DISPLAY=f':{nummer}', LANG='de_DE.UTF-8', LANGUAGE='de')
        umgebung.pop('WAYLAND_DISPLAY', None)
        self.dienst = self._starte([WEBKITDRIVER, f'--port={self.port}', '--host=127.0.0.1'], 'driver.log',
                                   env=umgebung)
        warte_bis(self._hoert, frist, 'WebKitWebDriver to listen', self.dienst)
        faehig = {'browserName': 'MiniBrowser', 'webkitgtk:browserOptions': {
            'binary': MINIBROWSER, 'args': ['--automation']}}
        antwort = self._anfrage('POST', '/session', {'capabilities': {'alwaysMatch': faehig}})
        self.sitzung = antwort['sessionId']

    def _starte(self, befehl, log, **weiter):
        with open(os.path.join(self.ordner, log), 'wb') as datei:
            prozess = subprocess.Popen(befehl, stdout=datei, stderr=subprocess.STDOUT, **weiter)
        self.prozesse.append(prozess)
        return prozess

    def _hoert(self):
        try:
            with socket.create_connection(('127.0.0.1', self.port), timeout=1):
                return True
        except OSError:
            return False

    def _anfrage(self, methode, weg, inhalt=None):
        daten = json.dumps(inhalt).encode() if inhalt is not None else None
        anfrage = urllib.request.Request(f'http://127.0.0.1:{self.port}{weg}', data=daten, method=methode,
                                         headers={'Content-Type': 'application/json'})
        try:
            with urllib.request.urlopen(anfrage, timeout=self.frist) as antwort:
                return json.loads(antwort.read())['value']
        except urllib.error.HTTPError as fehler:
            wert = json.loads(fehler.read() or b'{}').get('value', {})
            raise Fehler(f'{methode} {weg}: {wert.get("error")}: {wert.get("message")}') from None

    def befehl(self, name, parameter=None):
        parameter = dict(parameter or {})
        methode, weg = WEG[name]
        weg = weg.format(id=parameter.pop('id', ''), name=parameter.pop('name', ''))
        return self._anfrage(methode, f'/session/{self.sitzung}/{weg}', parameter if methode == 'POST' else None)

    def ende(self):
        try:
            self._anfrage('DELETE', f'/session/{self.sitzung}')
        except (Fehler, OSError):
            pass
        for prozess in reversed(self.prozesse):
            prozess.terminate()
            try:
                prozess.wait(10)
            except subprocess.TimeoutExpired:
                prozess.kill()
                prozess.wait()
        shutil.rmtree(self.ordner, ignore_errors=True)


# Each engine's driver and the programs it needs.
ENGINES = {'gecko': (Gecko, [FIREFOX]), 'webkit': (WebKit, [WEBKITDRIVER, MINIBROWSER, XVFB])}


# The keys as WebDriver names them (its code points for the keys that type nothing).
TASTEN = {'Tab': '\ue004', 'Enter': '\ue007', 'Backspace': '\ue003', 'End': '\ue010', 'ArrowUp': '\ue013',
          'ArrowDown': '\ue015', 'ArrowLeft': '\ue012', 'ArrowRight': '\ue014', 'Insert': '\ue016',
          'Umschalt': '\ue008', 'Strg': '\ue009', 'Space': ' ', 'C': 'c', 'V': 'v'}


class Seite:
    """The page in one engine, read through JavaScript and WebDriver, driven with real key and pointer actions."""

    def __init__(self, treiber, frist):
        self.t = treiber
        self.frist = frist

    def lade(self, adresse):
        self.t.befehl('Navigate', {'url': adresse})

    def js(self, ausdruck):
        return self.t.befehl('ExecuteScript', {'script': f'return ({ausdruck});', 'args': []})

    def warte(self, bedingung, was):
        ms = int(self.frist * 1000)
        ja = self.js(f'''new Promise((fertig) => {{
            const ende = performance.now() + {ms};
            const pruefe = () => {{
                let ja = false;
                try {{ ja = !!({bedingung}); }} catch (e) {{}}
                if (ja || performance.now() > ende) fertig(ja); else setTimeout(pruefe, 5);
            }};
            pruefe();
        }})''')
        if not ja:
            raise Fehler(f'waited {self.frist} s in vain for {was}')

    def element(self, selektor):
        return self.t.befehl('FindElement', {'using': 'css selector', 'value': selektor})[ELEMENT]

    def eigenschaft(self, selektor, name):
        return self.t.befehl('GetElementProperty', {'id': self.element(selektor), 'name': name})

    def label(self, selektor):
        return self.t.befehl('GetComputedLabel', {'id': self.element(selektor)})

    def rolle(self, selektor):
        return self.t.befehl('GetComputedRole', {'id': self.element(selektor)})

    def _tasten(self, folge):
        self.t.befehl('PerformActions', {'actions': [{'type': 'key', 'id': 'tastatur', 'actions': folge}]})
        self.t.befehl('ReleaseActions')

    def taste(self, name, umschalter=()):
        folge = [{'type': 'keyDown', 'value': TASTEN[u]} for u in umschalter]
        folge += [{'type': 'keyDown', 'value': TASTEN[name]}, {'type': 'keyUp', 'value': TASTEN[name]}]
        folge += [{'type': 'keyUp', 'value': TASTEN[u]} for u in reversed(umschalter)]
        self._tasten(folge)

    def tippe(self, text):
        """Characters typed one key at a time."""
        self._tasten([{'type': art, 'value': z} for z in text for art in ('keyDown', 'keyUp')])

    def klicke(self, selektor):
        """The pointer moved onto the element's middle, the left button pressed and released there."""
        ziel = {ELEMENT: self.element(selektor)}
        self.t.befehl('PerformActions', {'actions': [{
            'type': 'pointer', 'id': 'maus', 'parameters': {'pointerType': 'mouse'}, 'actions': [
                {'type': 'pointerMove', 'duration': 0, 'origin': ziel, 'x': 0, 'y': 0},
                {'type': 'pointerDown', 'button': 0}, {'type': 'pointerUp', 'button': 0}]}]})
        self.t.befehl('ReleaseActions')

    def element_klick(self, selektor):
        """WebDriver's Element Click: scrolled into view, checked to be the one hit, clicked."""
        self.t.befehl('ElementClick', {'id': self.element(selektor)})

    def fokus(self):
        return self.js('document.activeElement ? document.activeElement.id : ""')

    def bild(self, pfad):
        """A screenshot of the viewport once two frames have been drawn since the last change."""
        self.js('new Promise((f) => requestAnimationFrame(() => requestAnimationFrame(() => f(true))))')
        png = base64.b64decode(self.t.befehl('TakeScreenshot', {'full': False}))
        if not png.startswith(b'\x89PNG'):
            raise Fehler('the screenshot is no PNG')
        with open(pfad, 'wb') as datei:
            datei.write(png)
        return png
