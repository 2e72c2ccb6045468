# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""The page as it shows: the layout's places in CSS pixels, every text whole in its box, at device pixel ratios 1
and 2, dark, with forced colours, and on a phone in one column; each screenshot saved into ORVA_BILDER for a person
to look at."""
import base64
import os

from cdp import Fehler
from seite_bedienung import erwarte, erwarte_zustand, leere_feld

# Each box's left, top, width and height relative to its container, by hand: twips / 15 (1440 an inch, 96 pixels).
ORTE = {
    'Frame1': (0, 0, 161, 417), 'OptDruck': (8, 256, 145, 13), 'OptLaenge': (8, 16, 145, 13),
    'Combo1': (280, 8, 281, 21), 'Text1': (280, 72, 185, 19), 'Command1': (320, 128, 105, 33),
    'Frame3': (176, 160, 377, 49), 'Label7': (8, 16, 217, 25), 'Label8': (8, 24, 361, 145),
    'Command5': (432, 392, 121, 25),
}

# Every box whose text must show whole: what overflows its box, or stands beyond it.
ABGESCHNITTEN = '''(() => {
    const aus = [];
    const ueber = (e) => e.scrollWidth > e.clientWidth + 0.5 || e.scrollHeight > e.clientHeight + 0.5;
    const sichtbar = (e) => e.checkVisibility() && e.getBoundingClientRect().width > 0;
    for (const e of document.querySelectorAll('.beschriftung, .knopf, .textfeld, .liste > input, .rahmen > legend, '
                                              + '.liste li'))
        if (sichtbar(e) && ueber(e)) aus.push(e.id || e.parentElement.id);
    for (const o of document.querySelectorAll('.option'))
        if (sichtbar(o) && o.querySelector('span').getBoundingClientRect().right > o.getBoundingClientRect().right + 0.5)
            aus.push(o.id);
    return aus;
})()'''


def ordner():
    ziel = os.environ.get('ORVA_BILDER') or os.path.join(os.getcwd(), 'bilder')
    os.makedirs(ziel, exist_ok=True)
    return ziel


def bild(seite, name, ganz=False):
    parameter = {'format': 'png', 'captureBeyondViewport': ganz}
    daten = base64.b64decode(seite.befehl('Page.captureScreenshot', parameter)['data'])
    pfad = os.path.join(ordner(), name)
    with open(pfad, 'wb') as datei:
        datei.write(daten)
    print(f'     {pfad}')


def bildschirm(seite, breite, hoehe, verhaeltnis, telefon=False):
    seite.befehl('Emulation.setDeviceMetricsOverride', {'width': breite, 'height': hoehe,
                                                        'deviceScaleFactor': verhaeltnis, 'mobile': telefon})
    if telefon:
        seite.befehl('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})


def mit_ergebnis(seite):
    """12,5 MPa in kPa on display: the comma and the result's large type in the picture."""
    seite.klicke('#Combo2-feld')
    seite.taste('ArrowDown')
    leere_feld(seite)
    seite.tippe('12,5')
    seite.klicke('#Command1')
    erwarte_zustand(seite, {'Label7': '12500', 'Text1': '12,5'}, '12,5 MPa in kPa')
    # The caret out of the picture.
    seite.js('document.activeElement.blur()')


def pruefe_orte(seite):
    for name, soll in ORTE.items():
        ist = seite.js(f'''(() => {{ const e = document.getElementById('{name}');
            const c = e.parentElement.getBoundingClientRect(); const r = e.getBoundingClientRect();
            return [r.left - c.left, r.top - c.top, r.width, r.height].map(Math.round); }})()''')
        erwarte(tuple(ist), soll, f'the place of {name}')
    erwarte(seite.js("[document.getElementById('fenster').offsetWidth, document.getElementById('fenster')"
                     ".offsetHeight]"), [560, 424], 'the window\'s size')


def pruefe_ganz(seite, wann):
    for liste in ('Combo1', 'Combo2', 'Combo3'):
        seite.klicke(f'#{liste} .aufklapper')
        abgeschnitten = seite.js(ABGESCHNITTEN)
        seite.taste('Escape')
        if abgeschnitten:
            raise Fehler(f'{wann}, {liste} open: texts cut off in {abgeschnitten}')


def breit(u, verhaeltnis, name, dunkel=False):
    s = u.seite()
    bildschirm(s, 800, 600, verhaeltnis)
    if dunkel:
        s.befehl('Emulation.setEmulatedMedia', {'features': [{'name': 'prefers-color-scheme', 'value': 'dark'}]})
    pruefe_orte(s)
    mit_ergebnis(s)
    pruefe_ganz(s, name)
    s.js('document.activeElement.blur()')
    bild(s, name)
    u.pruefe_sauber(s)


def breit_1x(u):
    breit(u, 1, 'fenster-1x.png')


def breit_2x(u):
    breit(u, 2, 'fenster-2x.png')


def dunkel(u):
    breit(u, 1, 'fenster-dunkel.png', dunkel=True)


def erzwungen(u):
    s = u.seite()
    bildschirm(s, 800, 600, 1)
    s.befehl('Emulation.setEmulatedMedia', {'features': [{'name': 'forced-colors', 'value': 'active'}]})
    mit_ergebnis(s)
    bild(s, 'fenster-erzwungen.png')
    u.pruefe_sauber(s)


# The boxes of the one column from top to bottom, by hand: the model's reading order, each caption above its field.
SPALTE = ['Frame1', 'Label1', 'Combo1', 'Label2', 'Combo2', 'Label5', 'Text1', 'Label3', 'Label6', 'Combo3',
          'Command1', 'Frame3', 'Frame2', 'CommandProtdruck', 'Command5']

TELEFON = '''(() => {
    const sichtbar = (e) => e.checkVisibility() && e.getBoundingClientRect().width > 0;
    const klein = [], eng = [];
    for (const e of document.querySelectorAll('.steuer span, .steuer legend, .knopf, .textfeld, .liste input, '
                                              + '.liste li, .option span, .beschriftung span'))
        if (sichtbar(e) && parseFloat(getComputedStyle(e).fontSize) < 16) klein.push(e.id || e.parentElement.id);
    for (const e of document.querySelectorAll('.knopf, .textfeld, .liste input, .aufklapper, .option'))
        if (sichtbar(e) && (e.getBoundingClientRect().height < 24 || e.getBoundingClientRect().width < 24))
            eng.push(e.id || e.parentElement.id);
    const oben = (id) => document.getElementById(id).getBoundingClientRect().top;
    const fenster = document.getElementById('fenster');
    const folge = [...fenster.children].filter(sichtbar).sort((a, b) => oben(a.id) - oben(b.id)).map((e) => e.id);
    const ueber = [...document.querySelectorAll('label.beschriftung[for]')].filter((l) =>
        l.getBoundingClientRect().bottom > document.getElementById(l.htmlFor).getBoundingClientRect().top + 0.5)
        .map((l) => l.id);
    return {breite: document.documentElement.scrollWidth, fenster: innerWidth, klein, eng, folge, ueber};
})()'''


def telefon(u):
    s = u.seite()
    bildschirm(s, 390, 844, 3, telefon=True)
    befund = s.js(TELEFON)
    if befund['breite'] > befund['fenster']:
        raise Fehler(f'the page {befund["breite"]} pixels wide on a screen of {befund["fenster"]}')
    erwarte(befund['klein'], [], 'texts below 16 pixels')
    erwarte(befund['eng'], [], 'targets below 24 pixels')
    erwarte(befund['folge'], SPALTE, 'the column from top to bottom')
    erwarte(befund['ueber'], [], 'captions not above their fields')
    # A finger picks a category and an entry.
    s.beruehre('#OptLaenge')
    erwarte_zustand(s, {'Option': 'OptLaenge-feld', 'Label3': 'km'}, 'after touching length')
    s.beruehre('#Combo1 .aufklapper')
    s.warte("!document.getElementById('Combo1-eintraege').hidden", 'Combo1 to open by touch')
    s.beruehre('#Combo1-1')
    erwarte_zustand(s, {'Combo1': 'Meter [m]', 'Label3': 'm'}, 'after touching the metre')
    s.beruehre('#Text1')
    s.taste('End')
    s.taste('Backspace')
    s.tippe('12,5')
    s.beruehre('#Command1')
    erwarte_zustand(s, {'Label7': '0,0125', 'Label4': 'km', 'Text1': '12,5'}, '12,5 m in km by touch')
    s.js('document.activeElement.blur(); scrollTo(0, 0)')
    bild(s, 'telefon.png', ganz=True)
    befund = s.js(TELEFON)
    if befund['breite'] > befund['fenster']:
        raise Fehler(f'with length chosen, the page {befund["breite"]} pixels wide on a screen of {befund["fenster"]}')
    u.pruefe_sauber(s)


SCHRITTE = [
    ('breit_1x', breit_1x),
    ('breit_2x', breit_2x),
    ('dunkel', dunkel),
    ('erzwungen', erzwungen),
    ('telefon', telefon),
]
