#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""Writes ORVA's icon as a Windows .ico at 16, 24, 32, 48, 64, 128 and 256 pixels, from the same drawing and the
same scaling as the desktop's icons (symbol.py): 32-bit images with their transparency mask, the 256 pixel one as
PNG, as Windows keeps them. Usage: symbol_ico.py SYMBOL_PY ZIEL_ICO"""
import importlib.util
import os
import struct
import sys
import tempfile

GROESSEN = (16, 24, 32, 48, 64, 128, 256)


def lade_symbol(pfad):
    fundort = importlib.util.spec_from_file_location('symbol', pfad)
    modul = importlib.util.module_from_spec(fundort)
    fundort.loader.exec_module(modul)
    return modul


def als_dib(symbol, bild):
    """The image as a device-independent bitmap: the header with twice the height (colour and mask), the colour rows
    bottom up in BGRA, then the mask rows, one bit a pixel, each row padded to 32 bits."""
    groesse = len(bild)
    farben = b''
    maske = b''
    zeilenbytes = ((groesse + 31) // 32) * 4
    for zeile in reversed(bild):
        maskenzeile = bytearray(zeilenbytes)
        for x, p in enumerate(zeile):
            farbe = symbol.FARBEN[p]
            if farbe is None:
                farben += b'\0\0\0\0'
                maskenzeile[x // 8] |= 0x80 >> (x % 8)
            else:
                farben += bytes((farbe[2], farbe[1], farbe[0], 255))
        maske += bytes(maskenzeile)
    kopf = struct.pack('<IiiHHIIiiII', 40, groesse, 2 * groesse, 1, 32, 0, len(farben) + len(maske), 0, 0, 0, 0)
    return kopf + farben + maske


def als_png(symbol, bild):
    with tempfile.TemporaryDirectory() as ordner:
        pfad = os.path.join(ordner, 'symbol.png')
        symbol.schreibe_png(bild, pfad)
        with open(pfad, 'rb') as datei:
            return datei.read()


def main():
    symbol = lade_symbol(sys.argv[1])
    zeichnung = symbol.zeichne()
    bilder = []
    for groesse in GROESSEN:
        bild = symbol.skaliert(zeichnung, groesse)
        bilder.append((groesse, als_png(symbol, bild) if groesse >= 256 else als_dib(symbol, bild)))
    kopf = struct.pack('<HHH', 0, 1, len(bilder))
    stelle = len(kopf) + 16 * len(bilder)
    verzeichnis = b''
    daten = b''
    for groesse, inhalt in bilder:
        seite = 0 if groesse >= 256 else groesse
        verzeichnis += struct.pack('<BBBBHHII', seite, seite, 0, 0, 1, 32, len(inhalt), stelle + len(daten))
        daten += inhalt
    with open(sys.argv[2], 'wb') as datei:
        datei.write(kopf + verzeichnis + daten)


if __name__ == '__main__':
    main()
