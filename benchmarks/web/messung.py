# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""Measures ORVA's page in Debian's Chromium headless through its DevTools protocol: what the first visit loads
(gzip -9 of each file), the window painted whole against schlicht.html (the same elements as plain HTML with no
script) in alternating pairs, the first key that reaches the value field, and a GO's result on screen. Every run is
a first visit, in a browser context of its own. Times are from the navigation's start (performance.now()).

    /usr/bin/python3 benchmarks/web/messung.py SITE PAIRS"""
import gzip
import os
import shutil
import statistics
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, '..', '..', 'tests', 'web'))
import cdp  # noqa: E402

FRIST = 30
# Set before the page's own scripts: the moment the window stands whole (the given unit's list holds
# "MegaPascal [MPa]", the last list is filled and the last control is there), the frame drawn after it, the keys that
# came and when the first digit 7 stood in the value field, and a GO's click, its result's text and the frame after.
MESSUNG = r'''(() => {
  const m = window.orvaMessung = {tasten: []};
  const danach = (fertig) => requestAnimationFrame(() => {
    const kanal = new MessageChannel();
    kanal.port1.onmessage = () => fertig(performance.now());
    kanal.port2.postMessage(0);
  });
  const ganz = () => {
    const erste = document.getElementById('Combo1-0');
    const letzte = document.getElementById('Combo3-eintraege');
    return erste && erste.textContent === 'MegaPascal [MPa]' && letzte && letzte.children.length > 0 &&
        document.getElementById('Command5') !== null;
  };
  m.fertig = new Promise((fertig) => {
    const pruefe = () => {
      if (m.gezeigt !== undefined || !ganz()) return;
      m.gezeigt = performance.now();
      m.einheit = document.getElementById('Combo1-feld').value;
      beobachter.disconnect();
      // The focus as the frame shows it: a page's autofocus is set on its way to the first frame.
      danach((t) => {
        m.gemalt = t;
        m.fokus = document.activeElement ? document.activeElement.id : '';
        fertig(true);
      });
    };
    const beobachter = new MutationObserver(pruefe);
    beobachter.observe(document, {childList: true, subtree: true, characterData: true});
    document.addEventListener('DOMContentLoaded', pruefe);
  });
  document.addEventListener('keydown', (e) => {
    m.tasten.push({taste: e.key, t: performance.now(), feld: document.getElementById('Text1') !== null,
                   fokus: document.activeElement ? document.activeElement.id || document.activeElement.tagName : ''});
  }, true);
  // The value field's key filter hears of every character at beforeinput; it has taken the 7 when it stands there.
  document.addEventListener('beforeinput', (e) => {
    const t = performance.now();
    setTimeout(() => {
      const feld = document.getElementById('Text1');
      if (m.angekommen === undefined && feld && feld.value.includes('7')) m.angekommen = t;
    }, 0);
  }, true);
  document.addEventListener('click', (e) => {
    if (!e.target.closest || !e.target.closest('#Command1')) return;
    m.klick = e.timeStamp;
    const ergebnis = document.getElementById('Label7');
    const vorher = ergebnis.textContent;
    m.ergebnis = new Promise((fertig) => {
      const beobachter = new MutationObserver(() => {
        if (ergebnis.textContent.trim() === '' || ergebnis.textContent === vorher) return;
        beobachter.disconnect();
        m.text = performance.now();
        m.ergebnistext = ergebnis.querySelector('span').textContent.trim();
        m.ansage = ergebnis.querySelector('.vorgelesen').textContent.trim();
        danach((t) => { m.gemalt_ergebnis = t; fertig(true); });
      });
      beobachter.observe(ergebnis, {childList: true, subtree: true, characterData: true});
    });
  }, true);
})();'''


class Lauf:
    """One tab in a browser context of its own: nothing cached, no service worker, no stored state."""

    def __init__(self, browser, drossel=1, netz=False):
        self.v = browser.verbindung
        self.kontext = self.v.sende('Target.createBrowserContext', {'disposeOnDetach': True})['browserContextId']
        ziel = self.v.sende('Target.createTarget', {'url': 'about:blank', 'browserContextId': self.kontext})
        self.sitzung = self.v.sende('Target.attachToTarget', {'targetId': ziel['targetId'], 'flatten': True})[
            'sessionId']
        self.befehl('Page.enable')
        if netz:
            self.befehl('Network.enable')
            self.befehl('Network.setCacheDisabled', {'cacheDisabled': True})
        if drossel != 1:
            self.befehl('Emulation.setCPUThrottlingRate', {'rate': drossel})
        self.befehl('Page.addScriptToEvaluateOnNewDocument', {'source': MESSUNG})

    def befehl(self, methode, parameter=None):
        return self.v.sende(methode, parameter, self.sitzung, FRIST)

    def js(self, ausdruck):
        antwort = self.befehl('Runtime.evaluate', {'expression': ausdruck, 'returnByValue': True,
                                                  'awaitPromise': True, 'timeout': FRIST * 1000})
        if 'exceptionDetails' in antwort:
            raise cdp.Fehler(f'{ausdruck}: {antwort["exceptionDetails"]}')
        return antwort['result'].get('value')

    def geh(self, adresse):
        self.befehl('Page.navigate', {'url': adresse})

    def messwerte(self):
        """What the page measured, once the window stands whole and is painted."""
        self.js('window.orvaMessung.fertig')
        return self.js('(() => { const m = window.orvaMessung; return {gezeigt: m.gezeigt, '
                       'gemalt: m.gemalt, '
                       'fokus: m.fokus, einheit: m.einheit, tasten: m.tasten, angekommen: m.angekommen}; })()')

    def klicke(self, x, y):
        self.befehl('Input.dispatchMouseEvent', {'type': 'mouseMoved', 'x': x, 'y': y})
        for art in ('mousePressed', 'mouseReleased'):
            self.befehl('Input.dispatchMouseEvent', {'type': art, 'x': x, 'y': y, 'button': 'left',
                                                     'clickCount': 1})

    def mitte(self, kennung):
        r = self.js(f'(() => {{ const r = document.getElementById("{kennung}").getBoundingClientRect(); '
                    'return [r.left + r.width / 2, r.top + r.height / 2]; })()')
        return r[0], r[1]

    def taste(self, zeichen):
        for art in ('keyDown', 'keyUp'):
            self.befehl('Input.dispatchKeyEvent', {'type': art, 'key': zeichen, 'code': 'Digit' + zeichen,
                                                   'text': zeichen if art == 'keyDown' else '',
                                                   'windowsVirtualKeyCode': ord(zeichen)})

    def ende(self):
        try:
            self.v.sende('Target.disposeBrowserContext', {'browserContextId': self.kontext}, None, FRIST)
        except cdp.Fehler:
            pass


def fenster(browser, adresse):
    """The window painted whole: the page's measures, and for ORVA a GO's result on screen."""
    lauf = Lauf(browser)
    try:
        lauf.geh(adresse)
        werte = lauf.messwerte()
        if 'schlicht' not in adresse:
            # A GO of the program's, not one held for it while it loads.
            lauf.js('(async () => { while (document.getElementById("laden")) '
                    'await new Promise((r) => setTimeout(r, 1)); })()')
            lauf.klicke(*lauf.mitte('Command1'))
            lauf.js('(async () => { while (!window.orvaMessung.ergebnis) '
                    'await new Promise((r) => setTimeout(r, 1)); return window.orvaMessung.ergebnis; })()')
            # The page loads the program after its first frame: when orva.wasm came is known once it runs.
            werte['wasm'] = lauf.js('(performance.getEntriesByType("resource").find((e) => '
                                    'e.name.endsWith("/orva.wasm")) || {}).responseEnd')
            werte.update(lauf.js('(() => { const m = window.orvaMessung; return {klick: m.klick, text: m.text, '
                                 'gemalt_ergebnis: m.gemalt_ergebnis, ergebnistext: m.ergebnistext, '
                                 'ansage: m.ansage}; })()'))
        return werte
    finally:
        lauf.ende()


def tippen(browser, adresse, feld, drossel):
    """The value field clicked and a digit 5 typed as soon as the page shows it, before the program has taken the
    window over (its note that it is loading still there), then a 7 typed until the 7 stands in it: whether the 5
    came through, and when the first key reached the value field's filter."""
    lauf = Lauf(browser, drossel)
    try:
        lauf.geh(adresse)
        # As soon as a user could see the field: the window painted.
        stand = ''
        for _ in range(20000):
            stand = lauf.js('!window.orvaMessung || window.orvaMessung.gemalt === undefined ? "" : '
                            'document.getElementById("laden") !== null ? "seite" : "fenster"')
            if stand:
                break
        frueh = False
        if stand == 'seite':
            lauf.klicke(*feld)
            lauf.taste('5')
            frueh = lauf.js('document.getElementById("laden") !== null')
        for _ in range(20000):
            lauf.klicke(*feld)
            lauf.taste('7')
            if lauf.js('window.orvaMessung.angekommen !== undefined'):
                break
        werte = lauf.messwerte()
        werte['wert'] = lauf.js('document.getElementById("Text1").value')
        werte['frueh'] = frueh
        return werte
    finally:
        lauf.ende()


def groessen(browser, site, adresse):
    """Every file of the site with its gzip -9 size, and which of them the page asked for itself."""
    lauf = Lauf(browser, netz=True)
    try:
        lauf.geh(adresse)
        lauf.messwerte()
        geladen = {e['params']['response']['url'].rsplit('/', 1)[-1] or 'index.html'
                   for e in lauf.v.ereignisse if e.get('method') == 'Network.responseReceived'
                   and e.get('sessionId') == lauf.sitzung}
    finally:
        lauf.ende()
    zeilen = []
    for name in sorted(os.listdir(site)):
        inhalt = open(os.path.join(site, name), 'rb').read()
        zeilen.append((name, len(inhalt), len(gzip.compress(inhalt, 9)), name in geladen))
    return zeilen


def median(werte):
    return statistics.median(werte) if werte else float('nan')


def paare(browser, adressen, zahl):
    """Alternating pairs: ORVA first in odd pairs, the plain page first in even ones."""
    orva, schlicht = [], []
    for i in range(zahl):
        reihe = ('orva', 'schlicht') if i % 2 == 0 else ('schlicht', 'orva')
        for art in reihe:
            (orva if art == 'orva' else schlicht).append(fenster(browser, adressen[art]))
        print(f'pair {i + 1}: orva {orva[-1]["gemalt"]:.1f} ms, plain {schlicht[-1]["gemalt"]:.1f} ms, '
              f'GO {orva[-1]["gemalt_ergebnis"] - orva[-1]["klick"]:.1f} ms', file=sys.stderr, flush=True)
    return orva, schlicht


def tastenreihe(browser, adresse, feld, zahl):
    ergebnisse = {1: [], 4: []}
    for _ in range(zahl):
        for drossel in (1, 4):
            ergebnisse[drossel].append(tippen(browser, adresse, feld, drossel))
    return ergebnisse


def drucke_groessen(zeilen):
    print('first visit, every file of the site (* = asked for by the page, the rest by its service worker):')
    for name, roh, gz, geladen in zeilen:
        print(f'  {"*" if geladen else " "} {name:<24} {roh:>8} bytes {gz / 1000:>8.1f} kB gzip -9')
    summe = sum(z[2] for z in zeilen)
    print(f'    {"all":<24} {sum(z[1] for z in zeilen):>8} bytes {summe / 1000:>8.1f} kB gzip -9')
    return summe


def drucke_tasten(ergebnisse):
    zeilen = []
    for drossel, laeufe in ergebnisse.items():
        ankunft = median([w['angekommen'] for w in laeufe])
        nach_bild = median([w['angekommen'] - w['gemalt'] for w in laeufe])
        frueh = [w for w in laeufe if w['frueh']]
        verloren = sum('5' not in w['wert'] for w in frueh)
        print(f'CPU x{drossel}: the first key in the value field reached its filter at median {ankunft:.1f} ms from '
              f'navigation ({nach_bild:+.1f} ms from the window painted whole); a 5 typed into the field before the '
              f'program had taken the window over ({len(frueh)} of {len(laeufe)} runs could) was lost in {verloren}')
        zeilen.append((drossel, ankunft, verloren, len(frueh)))
    return zeilen


def main():
    site, zahl = sys.argv[1], int(sys.argv[2])
    ordner = tempfile.mkdtemp(prefix='orva-web-messung-')
    try:
        for name in os.listdir(site):
            shutil.copy(os.path.join(site, name), ordner)
        shutil.copy(os.path.join(HIER, 'schlicht.html'), ordner)
        server = cdp.Server(ordner)
        browser = cdp.Browser(FRIST)
        try:
            messe(browser, site, server.adresse, zahl)
        finally:
            browser.ende()
            server.halt()
    finally:
        shutil.rmtree(ordner, ignore_errors=True)


def messe(browser, site, adresse, zahl):
    adressen = {'orva': adresse, 'schlicht': adresse + 'schlicht.html'}
    # One of each first: the file cache and the browser's own start are warm for every measured run.
    fenster(browser, adressen['schlicht'])
    probe = Lauf(browser)
    try:
        probe.geh(adresse)
        probe.messwerte()
        feld = probe.mitte('Text1')
    finally:
        probe.ende()
    summe = drucke_groessen(groessen(browser, site, adresse))
    orva, schlicht = paare(browser, adressen, zahl)
    tasten = drucke_tasten(tastenreihe(browser, adresse, feld, zahl))
    drucke_tabelle(summe, orva, schlicht, tasten, zahl)


def drucke_tabelle(summe, orva, schlicht, tasten, zahl):
    zo, zs = median([w['gemalt'] for w in orva]), median([w['gemalt'] for w in schlicht])
    je_paar = median([o['gemalt'] / s['gemalt'] for o, s in zip(orva, schlicht)])
    go_text = median([w['text'] - w['klick'] for w in orva])
    go = median([w['gemalt_ergebnis'] - w['klick'] for w in orva])
    falsch = [w for w in orva if w['fokus'] != 'OptDruck-feld' or w['einheit'] != 'MegaPascal [MPa]']
    print(f'ORVA: the window stood whole with the focus on "Druck" and MegaPascal given in {len(orva) - len(falsch)} '
          f'of {len(orva)} runs; the result read "{orva[0]["ergebnistext"]}" '
          f'(said "{orva[0]["ansage"]}")')
    geladen = median([w['wasm'] for w in orva if w.get('wasm')])
    print(f'ORVA: orva.wasm was loaded at median {geladen:.1f} ms, '
          f'{median([w["wasm"] - w["gemalt"] for w in orva if w.get("wasm")]):.1f} ms after the window was painted whole')
    print()
    print(f'{"measure (medians of " + str(zahl) + " runs)":<58} {"measured":>12} {"goal":>10}  met')
    reihen = [('first visit, all files, gzip -9', f'{summe / 1000:.1f} kB', '<= 150 kB', summe <= 150000),
              ('window painted whole: ORVA', f'{zo:.1f} ms', '', None),
              ('window painted whole: plain HTML page', f'{zs:.1f} ms', '', None),
              ('  ratio of the medians', f'{zo / zs:.3f}', '<= 1.10', zo / zs <= 1.10),
              ('  median of the ratios in each pair', f'{je_paar:.3f}', '<= 1.10', je_paar <= 1.10)]
    for drossel, zeit, verloren, laeufe in tasten:
        reihen.append((f'first key in the value field, CPU x{drossel}', f'{zeit:.1f} ms', '<= 50 ms', zeit <= 50))
        reihen.append((f'  key typed before the program ran, lost (CPU x{drossel})', f'{verloren} of {laeufe}',
                       'none', verloren == 0))
    reihen += [('GO: click to result text in the DOM', f'{go_text:.2f} ms', '', None),
               ('GO: click to the next frame after it', f'{go:.2f} ms', '<= 16 ms', go <= 16)]
    for name, wert, ziel, ja in reihen:
        print(f'{name:<58} {wert:>12} {ziel:>10}  {"" if ja is None else ("yes" if ja else "NO")}')


if __name__ == '__main__':
    main()
