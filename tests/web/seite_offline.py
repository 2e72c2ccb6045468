# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""The site kept by its service worker: ORVA starts again with the server stopped, and a site built anew with one
file changed replaces the version before."""
import os
import re
import shutil
import subprocess
import tempfile

import cdp
from cdp import Fehler
from seite_bedienung import erwarte, erwarte_zustand

SCHLUESSEL = 'caches.keys().then((k) => k.filter((n) => n.startsWith("orva-")))'


def unter_kontrolle(seite):
    """The page loaded and its service worker in control: every file cached."""
    seite.warte('navigator.serviceWorker.controller !== null', 'the service worker to take control')


def neue_seite(u, server):
    seite = cdp.Seite(u.browser, u.frist)
    u.seiten.append(seite)
    seite.lade(server.adresse)
    seite.bereit()
    unter_kontrolle(seite)
    return seite


def gespeichert(seite):
    namen = seite.js(SCHLUESSEL)
    if len(namen) != 1:
        raise Fehler(f'caches of ORVA: {namen}')
    dateien = seite.js(f'caches.open({namen[0]!r}).then((c) => c.keys()).then((k) => k.map((r) => '
                       'new URL(r.url).pathname).sort())')
    return namen[0], dateien


def ohne_server(u):
    server = cdp.Server(u.site)
    try:
        s = neue_seite(u, server)
        _, dateien = gespeichert(s)
        erwarte(dateien, sorted(['/', '/index.html', '/orva.css', '/orva.js', '/orva.wasm', '/orva.webmanifest',
                                 '/start.js', '/orva-32.png', '/orva-192.png', '/orva-512.png', '/orva-maskable-512.png']),
                'the files cached')
        installierbar = s.befehl('Page.getInstallabilityErrors')['installabilityErrors']
        erwarte(installierbar, [], 'what keeps the site from being installed')
    finally:
        server.halt()
    s.neu_laden()
    s.bereit()
    erwarte(s.js('document.title'), 'ORVA V1.6.7', 'the title without a server')
    erwarte_zustand(s, {'Option': 'OptDruck-feld', 'Combo1': 'MegaPascal [MPa]', 'Text1': '1'},
                    'the window without a server')
    s.klicke('#Command1')
    erwarte_zustand(s, {'Label7': '1'}, 'GO without a server')
    u.pruefe_sauber(s)


def dienstarbeiter_neu(ordner):
    """The site's service worker written again as the build writes it, from the files as they are now."""
    text = open(os.path.join(ordner, 'sw.js'), encoding='utf-8').read()
    dateien = [d for d in re.search(r'const DATEIEN = \[(.*)\];', text).group(1).replace("'", '').split(', ')
               if d != './']
    subprocess.run([os.environ['ORVA_CMAKE'], f'-DORDNER={ordner}', f'-DVORLAGE={os.environ["ORVA_SW_VORLAGE"]}',
                    '-DDATEIEN=' + ';'.join(d.removeprefix('./') for d in dateien), '-P',
                    os.environ['ORVA_DIENSTARBEITER']], check=True, capture_output=True)


def neue_version(u):
    kopie = tempfile.mkdtemp(prefix='orva-site-')
    server = None
    try:
        shutil.copytree(u.site, kopie, dirs_exist_ok=True)
        server = cdp.Server(kopie)
        s = neue_seite(u, server)
        alt, _ = gespeichert(s)
        # One file of the site changed, the service worker written again.
        seite = os.path.join(kopie, 'index.html')
        text = open(seite, encoding='utf-8').read()
        with open(seite, 'w', encoding='utf-8') as datei:
            datei.write(text.replace('<title>', '<meta name="orva-neu" content="ja">\n<title>'))
        dienstarbeiter_neu(kopie)
        s.neu_laden()
        s.warte(f'{SCHLUESSEL}.then((k) => k.length === 1 && k[0] !== {alt!r})',
                'the new version to replace the one before')
        neu, _ = gespeichert(s)
        s.neu_laden()
        s.bereit()
        erwarte(s.js('document.querySelector("meta[name=orva-neu]") !== null'), True, 'the new page shown')
        if neu == alt:
            raise Fehler(f'the version stayed {alt}')
    finally:
        if server:
            server.halt()
        shutil.rmtree(kopie, ignore_errors=True)


SCHRITTE = [
    ('ohne_server', ohne_server),
    ('neue_version', neue_version),
]
