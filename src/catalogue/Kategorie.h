// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <span>

namespace orva {

struct Einheit {
    const char* gegebenText;    // entry of Combo1
    const char* gesuchtText;    // entry of Combo2
    const char* gegebenSymbol;  // shown in Label3
    const char* gesuchtSymbol;  // shown in Label4
};

// A cell the set-up computes from another cell instead of storing a literal.
struct BerechneteZelle {
    int gesucht, gegeben;              // the cell written
    int quelleGesucht, quelleGegeben;  // the cell it is computed from, stored before it
    int divisor;
};

// The constant record of one category.
struct Kategorie {
    std::span<const Einheit> einheiten;
    const char* erlaeuterung;
    const double* faktoren = nullptr;  // n x n, row: given unit, column: sought unit; none: no table
    const BerechneteZelle* berechnet = nullptr;

    int anzahl() const noexcept { return static_cast<int>(einheiten.size()); }
};

extern const Kategorie Laenge, Masse, Zeit, Temperatur, Datengroessen, Roemisch, Flaeche, Volumen, Volumenstrom,
    Massenstrom, Dichte, Druck, Leistung, Arbeit, Kraft;

// The categories in the order of their buttons from top to bottom.
inline const Kategorie* const alleKategorien[] = {&Laenge,   &Masse,   &Zeit,     &Temperatur,   &Datengroessen,
                                                  &Roemisch, &Flaeche, &Volumen,  &Volumenstrom, &Massenstrom,
                                                  &Dichte,   &Druck,   &Leistung, &Arbeit,       &Kraft};

}  // namespace orva
