#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/<target>/) from the documented examples.

The binary seeds are laid out the way FuzzedDataProvider reads them: strings from the front, numbers from
the back, the number consumed first standing last. Run it again after changing what a target consumes.
"""
import os
import shutil
import struct

HIER = os.path.dirname(os.path.abspath(__file__))


class Eingabe:
    def __init__(self):
        self.vorn = b""
        self.hinten = []  # in the order the target consumes them

    def text(self, t, abschluss=False):
        b = t.encode("utf-8") if isinstance(t, str) else t
        # ConsumeRandomLengthString ends at a backslash followed by another character.
        self.vorn += b.replace(b"\\", b"\\\\") + (b"\\|" if abschluss else b"")
        return self

    def ganz(self, wert, kleinster, groesster):
        spanne = groesster - kleinster
        n = max(1, (spanne.bit_length() + 7) // 8)
        self.hinten.append((wert - kleinster).to_bytes(n, "little"))
        return self

    def roh(self, b):
        self.hinten.append(b)
        return self

    def bytes(self):
        return self.vorn + b"".join(reversed(self.hinten))


def wert(e, art, x=None):
    """A value as fuzz::zufallsWert draws it: the kind first, then its content."""
    e.ganz(art, 0, 5)
    if art == 1:
        e.text(x)
    elif art == 2:
        e.roh(struct.pack("<h", x))
    elif art == 3:
        e.roh(struct.pack("<i", x))
    elif art == 4:
        e.roh(struct.pack("<f", x))
    elif art == 5:
        e.roh(struct.pack("<d", x))
    return e


def schreibe(ziel, saaten):
    ordner = os.path.join(HIER, "corpus", ziel)
    shutil.rmtree(ordner, ignore_errors=True)
    os.makedirs(ordner)
    for name, daten in saaten.items():
        with open(os.path.join(ordner, name), "wb") as f:
            f.write(daten.encode("utf-8") if isinstance(daten, str) else daten)


def main():
    schreibe("zahl_lesen", {
        "gruppiert": "3.281", "komma-zuerst": ",5", "komma-zuletzt": "5,", "zwei-kommas": "1,2,3",
        "punkt-nach-komma": "1,2.3", "nur-komma": ",", "leer": "", "dezimal": "12,5", "eins-komma-null": "1,000",
        "fuehrende-null": "020", "exponent": "9,4605E+15", "exponent-klein": "1e-05", "zehntausendstel": "0,0001",
        "drittel": "0,333333333333333", "negativ": "-273,15", "plus-blanks": "  +1 ", "zu-gross": "1E309",
        "kleinste": "4,94065645841247E-324", "unter-kleinster": "1e-400", "groesste": "1,79769313486232E+308",
        "single": "1,234568E+07", "format-3": "149.598.000.000,0", "negativ-format-4": "-1.234,50",
        "ohne-exponent-ziffer": "1e", "buchstabe": "1a",
    })

    w = {}
    for name, art, x in [
        ("leer", 0, None), ("text", 1, "MCMXCIX"), ("integer", 2, -32768), ("long", 3, 2147483647),
        ("drittel", 5, 1 / 3), ("achtstellig", 5, 12345678.0), ("e15", 5, 1e15), ("e-5", 5, 1e-5),
        ("e-4", 5, 1e-4), ("lichtjahr", 5, 9.4605e15), ("fuss", 5, 3280.84), ("ae", 5, 149598000000.0),
        ("fahrenheit", 5, 211.99999523162842), ("kelvin", 5, -1.30248070036032e-05), ("null", 5, 0.0),
        ("minus-null", 5, -0.0), ("kleinste", 5, 5e-324), ("groesste", 5, 1.7976931348623157e308),
        ("fuenfzehn-stellen", 5, 123456789012345.0), ("single-acht", 4, 12345678.0),
        ("single-drittel", 4, 1 / 3), ("single-ae", 4, 149598000000.0), ("unendlich", 5, float("inf")),
        # a 16th digit of 5 whose exact binary value lies above the half
        ("halbe-stelle", 5, 1.000240572049275e+146),
    ]:
        w[name] = wert(Eingabe(), art, x).bytes()
    schreibe("wert_als_text", w)

    f = {}
    beispiele = [("drittel", 5, 1 / 3), ("fuss", 5, 3280.84), ("ae", 5, 149598000000.0), ("zweieinhalb", 5, 2.5),
                 ("text-zweieinhalb", 1, "2,5")]
    for name, art, x in beispiele:
        for format in range(7):
            f[f"{name}-{format}"] = wert(Eingabe().ganz(format, -2, 8).ganz(1, 0, 15), art, x).bytes()
    for name, format, art, x in [
        ("negativ-4", 4, 5, -1234.5), ("negativ-2", 2, 5, -1234.5), ("halb-2", 2, 5, 0.5), ("drei-halbe-2", 2, 5, 3.5),
        ("minus-zweieinhalb-2", 2, 5, -2.5), ("viertel-3", 3, 5, 0.25), ("single-1", 1, 5, 12345678.0),
        ("leer-3", 3, 0, None), ("groesste-negativ-6", 6, 5, -1.7976931348623157e308), ("roemisch-2", 2, 1, "XIV"), ("int32-grenze-2", 2, 5, 2147483647.5),
        ("single-grenze-1", 1, 5, 3.4028235677973366e38), ("unbekannt", -1, 5, 1.0), ("integer-6", 6, 2, 14),
    ]:
        f[name] = wert(Eingabe().ganz(format, -2, 8).ganz(1, 0, 15), art, x).bytes()
    schreibe("ausgabeformat", f)

    p = {}
    for name, text in [("dezimal", "12.5"), ("zwei-punkte", "1.2.3"), ("null-punkt", "0.5.1"), ("komma", "12,5"),
                       ("leer", ""), ("tausend", "1.000"), ("umlaute", "ÄÖ.5"), ("nur-punkte", "....")]:
        p[name] = Eingabe().ganz(0, 0, 7).ganz(0, 0, 1 << 16).text(text).bytes()
    # Filled up to just before and just after the largest 16-bit position.
    for name, fuellung, zeichen in [("grenze-drin", 32766, b"1"), ("grenze-drueber", 32767, b"1"),
                                    ("fortsetzungsbytes", 32770, b"\x80")]:
        p[name] = (Eingabe().ganz(7, 0, 7).ganz(3, 0, 1 << 16).ganz(fuellung, 32760, 32775)
                   .roh(zeichen).text(".5").bytes())
    schreibe("ersetze_punkt", p)

    r = {}
    for name, vorher, text in [
        ("nach-xc", "XC", "X"), ("nach-iv", "IV", "I"), ("standard", "", "MCMXCIX"),
        ("laengste", "", "MMMDCCCLXXXVIII"), ("iiii", "", "IIII"), ("iix", "", "IIX"), ("im", "", "IM"),
        ("ic", "", "IC"), ("xm", "", "XM"), ("vx", "", "VX"), ("xcc", "", "XCC"), ("cmc", "", "CMC"),
        ("mmmm", "", "MMMM"), ("abc", "", "ABC"), ("klein", "", "mcm"), ("leerzeichen", "", "  XIV  "),
        ("fuenfzehn-m", "", "M" * 15), ("sechzehn", "", "M" * 16), ("umlaut", "", "MÄX"),
        ("lang-dann-kurz", "M" * 20, "X"),
    ]:
        r[name] = Eingabe().text(vorher, abschluss=True).text(text).bytes()
    schreibe("roemisch_lesen", r)

    s = {}
    for name, zahl in [("eins", 1), ("vier", 4), ("neun", 9), ("vierzehn", 14), ("neunzehn", 19), ("vierzig", 40),
                       ("44", 44), ("49", 49), ("90", 90), ("94", 94), ("400", 400), ("444", 444), ("900", 900),
                       ("1999", 1999), ("3888", 3888), ("3999", 3999), ("null", 0), ("4000", 4000),
                       ("minus-zwoelf", -12)]:
        s[name] = Eingabe().ganz(1, 0, 3).ganz(3888, -4100, 4100).roh(bytes(8)) \
            .ganz(1, 0, 3).ganz(zahl, -4100, 4100).roh(bytes(8)).bytes()
    s["nan"] = Eingabe().ganz(1, 0, 3).ganz(1, -4100, 4100).roh(bytes(8)) \
        .ganz(0, 0, 3).roh(struct.pack("<d", float("nan"))).bytes()
    schreibe("roemisch_schreiben", s)


if __name__ == "__main__":
    main()
