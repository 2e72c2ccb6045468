#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""Writes ORVA's icons for the web site from the same drawing and the same scaling as the desktop's icons
(symbol.py): the page's icon at 32 pixels, the web manifest's at 192 and 512, and a maskable one at 512 whose
drawing stays inside the middle circle that any mask leaves whole, on the tile's own blue to the edges.
Usage: symbol_web.py SYMBOL_PY ZIELORDNER"""
import importlib.util
import os
import sys

GROESSEN = (32, 192, 512)
MASKIERBAR = 512
# The drawing's share of the maskable icon: its corners within the circle of 80 % that a mask keeps.
MASKENANTEIL = 10 / 16


def lade_symbol(pfad):
    fundort = importlib.util.spec_from_file_location('symbol', pfad)
    modul = importlib.util.module_from_spec(fundort)
    fundort.loader.exec_module(modul)
    return modul


def maskierbar(symbol, bild):
    innen = round(MASKIERBAR * MASKENANTEIL)
    rand = (MASKIERBAR - innen) // 2
    gross = symbol.skaliert(bild, innen)
    flaeche = [['b'] * MASKIERBAR for _ in range(MASKIERBAR)]
    for y, zeile in enumerate(gross):
        for x, farbe in enumerate(zeile):
            if farbe != '.':
                flaeche[rand + y][rand + x] = farbe
    return flaeche


def main():
    symbol = lade_symbol(sys.argv[1])
    ziel = sys.argv[2]
    os.makedirs(ziel, exist_ok=True)
    bild = symbol.zeichne()
    for groesse in GROESSEN:
        symbol.schreibe_png(symbol.skaliert(bild, groesse), os.path.join(ziel, f'orva-{groesse}.png'))
    symbol.schreibe_png(maskierbar(symbol, bild), os.path.join(ziel, f'orva-maskable-{MASKIERBAR}.png'))


if __name__ == '__main__':
    main()
