#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""Draws ORVA's 32 x 32 icon in a fixed palette of 16 colours and writes it as orva_symbol.h, pixels the window uses
without decoding (compiled into the program), and as packaging/hicolor/<size>.png at each size of the hicolor theme,
scaled by nearest neighbour so that every pixel stays one of the 16 colours. Run it again after changing the
drawing."""
import os
import struct
import zlib

GROESSE = 32
THEMENGROESSEN = (16, 24, 32, 48, 64, 128, 256)
# The icon uses a fixed palette of 16 colours; '.' is transparent.
FARBEN = {
    '.': None,
    'k': (0, 0, 0), 'r': (128, 0, 0), 'g': (0, 128, 0), 'o': (128, 128, 0),
    'b': (0, 0, 128), 'm': (128, 0, 128), 'c': (0, 128, 128), 's': (192, 192, 192),
    'd': (128, 128, 128), 'R': (255, 0, 0), 'G': (0, 255, 0), 'Y': (255, 255, 0),
    'B': (0, 0, 255), 'M': (255, 0, 255), 'C': (0, 255, 255), 'W': (255, 255, 255),
}


def zeichne():
    bild = [['.'] * GROESSE for _ in range(GROESSE)]

    def rechteck(x0, y0, x1, y1, farbe):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                bild[y][x] = farbe

    # A dark blue tile with rounded corners and a black edge.
    rechteck(1, 1, 30, 30, 'k')
    rechteck(2, 2, 29, 29, 'b')
    for x, y in ((1, 1), (30, 1), (1, 30), (30, 30)):
        bild[y][x] = '.'
    for x, y in ((2, 2), (29, 2), (2, 29), (29, 29)):
        bild[y][x] = 'k'
    # A yellow ruler with ticks of three lengths.
    rechteck(4, 4, 27, 11, 'k')
    rechteck(5, 5, 26, 10, 'Y')
    for x in range(6, 26, 2):
        laenge = 4 if (x - 6) % 8 == 0 else 3 if (x - 6) % 4 == 0 else 2
        rechteck(x, 5, x, 4 + laenge, 'k')
    # Two arrows: one unit becomes the other and back.
    rechteck(6, 17, 20, 18, 'W')
    for i in range(4):
        rechteck(21 + i, 14 + i, 21 + i, 21 - i, 'W')
    rechteck(10, 24, 25, 25, 'C')
    for i in range(4):
        rechteck(9 - i, 21 + i, 9 - i, 28 - i, 'C')
    return bild


def schreibe_header(bild, pfad):
    """The pixels as 32-bit 0xAARRGGBB values, row by row: each is opaque or fully transparent, so the values serve
    as premultiplied alpha as they stand."""
    zeilen = ['// ORVA\'s 32 x 32 icon, written by symbol.py from its drawing: one 0xAARRGGBB value per pixel, row by row.',
              '#pragma once', '', '#include <cstdint>', '', 'namespace orva {', '',
              f'inline constexpr int SymbolGroesse = {GROESSE};', '',
              '// clang-format off',
              'alignas(4) inline constexpr std::uint32_t Symbol[SymbolGroesse * SymbolGroesse] = {']
    for zeile in bild:
        werte = ['0x00000000' if FARBEN[p] is None else '0xFF%02X%02X%02X' % FARBEN[p] for p in zeile]
        for anfang in range(0, GROESSE, 8):
            zeilen.append('    ' + ', '.join(werte[anfang:anfang + 8]) + ',')
    zeilen += ['};', '// clang-format on', '', '}  // namespace orva']
    with open(pfad, 'w') as datei:
        datei.write('\n'.join(zeilen) + '\n')


def skaliert(bild, groesse):
    """The drawing at another size; each pixel takes the colour under its centre."""
    return [[bild[(2 * y + 1) * GROESSE // (2 * groesse)][(2 * x + 1) * GROESSE // (2 * groesse)]
             for x in range(groesse)] for y in range(groesse)]


def schreibe_png(bild, pfad):
    groesse = len(bild)
    roh = b''
    for zeile in bild:
        roh += b'\0' + b''.join(bytes(FARBEN[p] + (255,)) if FARBEN[p] else b'\0\0\0\0' for p in zeile)

    def block(art, daten):
        return struct.pack('>I', len(daten)) + art + daten + struct.pack('>I', zlib.crc32(art + daten))

    kopf = struct.pack('>IIBBBBB', groesse, groesse, 8, 6, 0, 0, 0)
    with open(pfad, 'wb') as datei:
        datei.write(b'\x89PNG\r\n\x1a\n' + block(b'IHDR', kopf) + block(b'IDAT', zlib.compress(roh, 9)) +
                    block(b'IEND', b''))


if __name__ == '__main__':
    ordner = os.path.dirname(os.path.abspath(__file__))
    bild = zeichne()
    schreibe_header(bild, os.path.join(ordner, 'orva_symbol.h'))
    themen = os.path.join(ordner, '..', '..', '..', '..', 'packaging', 'hicolor')
    os.makedirs(themen, exist_ok=True)
    for groesse in THEMENGROESSEN:
        schreibe_png(skaliert(bild, groesse), os.path.join(themen, f'{groesse}.png'))
