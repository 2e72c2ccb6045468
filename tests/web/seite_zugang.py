# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""What assistive technology is told of the page (Chromium's accessibility tree), and whether every text can be
read against its background, in the light and the dark scheme and with the system's forced colours."""
import re

from cdp import Fehler
from seite_bedienung import bestaetige_meldung, erwarte, leere_feld

# Every visible text on the page: its colour and the colour it stands on (the first ancestor with a background).
TEXTE = '''(() => {
    const grund = (e) => {
        for (; e; e = e.parentElement) {
            const farbe = getComputedStyle(e).backgroundColor;
            if (!/rgba\\(.*, 0\\)$/.test(farbe) && farbe !== 'transparent') return farbe;
        }
        return getComputedStyle(document.documentElement).backgroundColor;
    };
    const aus = [];
    for (const e of document.querySelectorAll('body *')) {
        const r = e.getBoundingClientRect();
        const text = e.matches('input[type=text]') ? e.value
            : [...e.childNodes].filter((k) => k.nodeType === 3).map((k) => k.textContent).join('').trim();
        if (!text || r.width < 2 || r.height < 2 || e.disabled) continue;
        if (getComputedStyle(e).visibility === 'hidden' || !e.checkVisibility()) continue;
        aus.push([e.id || e.parentElement.id || e.tagName, text.slice(0, 30), getComputedStyle(e).color, grund(e)]);
    }
    return aus;
})()'''


def farbe(text):
    werte = re.findall(r'[\d.]+', text)
    if len(werte) < 3:
        raise Fehler(f'a colour that cannot be read: {text}')
    return [float(w) for w in werte[:3]]


def leuchtdichte(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def kontrast(a, b):
    hell, dunkel = sorted((leuchtdichte(farbe(a)), leuchtdichte(farbe(b))), reverse=True)
    return (hell + 0.05) / (dunkel + 0.05)


def baum(seite):
    knoten = seite.befehl('Accessibility.getFullAXTree')['nodes']
    return {k['nodeId']: k for k in knoten}


def wert(knoten, feld):
    return (knoten.get(feld) or {}).get('value')


def eigenschaft(knoten, name):
    for e in knoten.get('properties', []):
        if e['name'] == name:
            return e['value'].get('value')
    return None


def finde(knoten, rolle, name=None):
    return [k for k in knoten.values() if not k.get('ignored') and wert(k, 'role') == rolle
            and (name is None or wert(k, 'name') == name)]


def eines(knoten, rolle, name):
    gefunden = finde(knoten, rolle, name)
    if len(gefunden) != 1:
        rollen = sorted({wert(k, 'name') for k in finde(knoten, rolle)} - {None})
        raise Fehler(f'{len(gefunden)} nodes of role {rolle} named {name!r}; of that role: {rollen}')
    return gefunden[0]


def text_unter(knoten, k):
    """The text of a node's static texts, as a screen reader reads its content."""
    if wert(k, 'role') == 'StaticText':
        return wert(k, 'name') or ''
    return ''.join(text_unter(knoten, knoten[i]) for i in k.get('childIds', []) if i in knoten)


def namen(u):
    s = u.seite()
    s.befehl('Accessibility.enable')
    k = baum(s)
    for name in ('gegebene Maßeinheit', 'gesuchte Maßeinheit', 'Ausgabeformat'):
        liste = eines(k, 'combobox', name)
        erwarte(eigenschaft(liste, 'expanded'), False, f'the list {name} closed')
    # The value is said with the unit beside it: the pressure's first, then a length's once that is chosen.
    # Then its tool tip, and a list's its own, as the other windows say them.
    tip = 'Bitte Wert (Zahl) eingeben [ab V 1.5 mit Punkt oder Komma]'
    erwarte(wert(eines(k, 'textbox', 'Ausgangswert'), 'description'), 'MPa ' + tip, 'the value described by its unit')
    erwarte(wert(eines(k, 'combobox', 'gegebene Maßeinheit'), 'description'), 'wählen Sie die gegebene Maßeinheit aus',
            "the given unit's list described by its tool tip")
    s.klicke('#OptLaenge')
    erwarte(wert(eines(baum(s), 'textbox', 'Ausgangswert'), 'description'), 'km ' + tip,
            'the unit after a new category')
    s.klicke('#OptDruck')
    k = baum(s)
    optionen = sorted(wert(o, 'name') for o in finde(k, 'radio'))
    erwarte(optionen, sorted(['Länge [l]', 'Masse [m]', 'Zeit [t]', 'Temperatur [T]', 'Binäres Zahlensystem',
                              'Römisches Zahlensystem', 'Fläche [A]', 'Volumen [V]', 'Volumenstrom [V-Punkt]',
                              'Massenstrom [m-Punkt]', 'Dichte [rho]', 'Druck [p]', 'Leistung [P]', 'Arbeit [W]',
                              'Kraft, Gewichtskraft [F]']), 'the category buttons')
    erwarte(eigenschaft(eines(k, 'radio', 'Druck [p]'), 'checked'), 'true', 'pressure checked')
    for name in ('GO', 'Protokoll drucken', 'Beenden'):
        eines(k, 'button', name)
    for name in ('Kategorie', 'Ergebnis', 'Erläuterung zu Kategorie'):
        eines(k, 'group', name)
    u.pruefe_sauber(s)


def ergebnis(u):
    s = u.seite()
    s.befehl('Accessibility.enable')
    s.klicke('#Combo2-feld')
    s.taste('ArrowDown')
    leere_feld(s)
    s.tippe('12,5')
    s.klicke('#Command1')
    k = baum(s)
    status = [n for n in finde(k, 'status') if wert(n, 'description') == 'Ergebnis']
    if len(status) != 1:
        raise Fehler(f'{len(status)} status nodes described as the result: '
                     f'{[(wert(n, "name"), wert(n, "description")) for n in finde(k, "status")]}')
    erwarte(eigenschaft(status[0], 'live'), 'polite', 'the result a polite live region')
    erwarte(text_unter(k, status[0]), '12500 kPa', 'the result as it is said, with its unit')
    # Nothing said before it: the box's tool tip is its tool tip, not the result's name.
    erwarte(wert(status[0], 'name'), '', 'the name said before the result')
    u.pruefe_sauber(s)


def pruefen_benannt(u):
    s = u.seite()
    s.befehl('Accessibility.enable')
    s.klicke('#OptRoem')
    s.klicke('#Combo1-feld')
    s.taste('ArrowDown')
    leere_feld(s)
    s.tippe('XIV')
    s.klicke('#ComRoem')
    bestaetige_meldung(s, 'ORVA', 'P R Ü F E N Sie Ihr Ergebnis!')
    # The button spelt out letter by letter is called by its word.
    eines(baum(s), 'button', 'Prüfen')
    u.pruefe_sauber(s)


def meldung_benannt(u):
    s = u.seite()
    s.befehl('Accessibility.enable')
    leere_feld(s)
    s.klicke('#Command1')
    s.warte("document.getElementById('meldung').open", 'the error box')
    k = baum(s)
    # A message that asks to be acknowledged, said as it comes: an alert dialog.
    dialog = eines(k, 'alertdialog', 'Fehler13 - keine gültige Zahl eingegeben')
    erwarte(wert(dialog, 'description'), 'Bitte eine gültige Zahl eingeben', 'the dialog described by its prompt')
    erwarte(eigenschaft(dialog, 'modal'), True, 'the dialog modal')
    eines(k, 'button', 'OK')
    # The window behind it is out of reach.
    erwarte(finde(k, 'radio'), [], 'category buttons reachable behind the box')
    u.pruefe_sauber(s)


def pruefe_kontrast(seite, schema, umrisse=True):
    texte = seite.js(TEXTE)
    if len(texte) < 20:
        raise Fehler(f'only {len(texte)} texts found to check')
    schwach = [(wo, text, round(kontrast(vorn, hinten), 2)) for wo, text, vorn, hinten in texte
               if kontrast(vorn, hinten) < 4.5]
    if schwach:
        raise Fehler(f'texts below 4.5:1 in the {schema} scheme: {schwach}')
    if not umrisse:
        return
    wurzel = seite.js("(() => { const s = getComputedStyle(document.documentElement); "
                      "return [s.getPropertyValue('--fokus'), s.getPropertyValue('--grund'), "
                      "s.getPropertyValue('--linie')]; })()")
    fokus, grund, linie = (seite.js(f"(() => {{ const e = document.createElement('i'); e.style.color = "
                                    f"'{w.strip()}'; document.body.append(e); const f = getComputedStyle(e).color; "
                                    f"e.remove(); return f; }})()") for w in wurzel)
    for name, umriss in (('focus ring', fokus), ('outline', linie)):
        if kontrast(umriss, grund) < 3:
            raise Fehler(f'the {name} {umriss} on {grund} below 3:1 in the {schema} scheme')


def kontrast_hell(u):
    s = u.seite()
    s.befehl('Emulation.setEmulatedMedia', {'features': [{'name': 'prefers-color-scheme', 'value': 'light'}]})
    s.klicke('#Combo1 .aufklapper')
    pruefe_kontrast(s, 'light')
    u.pruefe_sauber(s)


def kontrast_dunkel(u):
    s = u.seite()
    s.befehl('Emulation.setEmulatedMedia', {'features': [{'name': 'prefers-color-scheme', 'value': 'dark'}]})
    erwarte(s.js("getComputedStyle(document.documentElement).backgroundColor"), 'rgb(32, 33, 36)',
            'the dark scheme\'s background')
    s.klicke('#Combo1 .aufklapper')
    pruefe_kontrast(s, 'dark')
    u.pruefe_sauber(s)


def erzwungene_farben(u):
    s = u.seite()
    s.befehl('Emulation.setEmulatedMedia', {'features': [{'name': 'forced-colors', 'value': 'active'}]})
    s.klicke('#Combo1 .aufklapper')
    system = s.js("(() => { const e = document.createElement('i'); e.style.forcedColorAdjust = 'none'; "
                  "e.style.color = 'Highlight'; "
                  "e.style.backgroundColor = 'Canvas'; document.body.append(e); const s = getComputedStyle(e); "
                  "const f = [s.color, s.backgroundColor]; e.remove(); return f; })()")
    gewaehlt = s.js("getComputedStyle(document.querySelector('#Combo1-eintraege [aria-selected=true]'))"
                    ".backgroundColor")
    erwarte(gewaehlt, system[0], 'the selected entry in the system\'s highlight colour')
    erwarte(s.js("getComputedStyle(document.documentElement).backgroundColor"), system[1],
            'the page on the system\'s canvas colour')
    # The outlines are the system's own colours there.
    pruefe_kontrast(s, 'forced', umrisse=False)
    u.pruefe_sauber(s)


SCHRITTE = [
    ('namen', namen),
    ('ergebnis', ergebnis),
    ('pruefen_benannt', pruefen_benannt),
    ('meldung_benannt', meldung_benannt),
    ('kontrast_hell', kontrast_hell),
    ('kontrast_dunkel', kontrast_dunkel),
    ('erzwungene_farben', erzwungene_farben),
]
