// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "catalogue/Kategorie.h"

namespace orva {

namespace {

// List text given, list text sought, symbol given, symbol sought.
constexpr Einheit einheiten[] = {
    {"MegaWatt [MW]=[J/s]=[kgm²/s²]=[VA]=[var]", "MegaWatt [MW]=[J/s]=[kgm²/s²]=[VA]=[var]", "MW", "MW"},
    {"KiloWatt [kW]", "KiloWatt [kW]", "kW", "kW"},
    {"Watt [W]", "Watt [W]", "W", "W"},
    {"MegaJoule pro Stunde [MJ/h]", "MegaJoule pro Stunde [MJ/h]", "MJ/h", "MJ/h"},
    {"KiloJoule pro Stunde [kJ/h]", "KiloJoule pro Stunde [kJ/h]", "kJ/h", "kJ/h"},
    {"Joule pro Stunde [J/h]", "Joule pro Stunde [J/h]", "J/h", "J/h"},
    {"Pferdestärken [PS]", "Pferdestärken [PS]", "PS", "PS"},
    {"Kalorien pro Sekunde [cal/s]", "Kalorien pro Sekunde [cal/s]", "cal/s", "cal/s"},
    {"KiloKalorien pro Stunde [kcal/h]", "KiloKalorien pro Stunde [kcal/h]", "kcal/h", "kcal/h"},
    {"KilopondMeter pro Sekunde [kpm/s]", "KilopondMeter pro Sekunde [kpm/s]", "kpm/s", "kpm/s"},
    {"B.T.U. pro Stunde [BTU/h]", "B.T.U. pro Stunde [BTU/h]", "BTU/h", "BTU/h"},
    {"Horse Power [HP]", "Horse Power [HP]", "HP", "HP"},
};

// Row: given unit, column: sought unit; the number of sought units in one given unit.
// clang-format off
constexpr double faktoren[12][12] = {
    {1, 1000, 1000000, 3600, 3600000, 3600000000, 1360, 239000, 860000, 102000, 3401143, 1341.368},
    {0.001, 1, 1000, 3.6, 3600, 3600000, 1.36, 239, 860, 102, 3401.143, 1.341368},
    {1e-6, 0.001, 1, 0.0036, 3.6, 3600, 0.00136, 0.239, 0.86, 0.102, 3.401143, 0.001341368},
    {0.0002777778, 0.2777778, 277.7778, 1, 1000, 1000000, 0.3783525, 66.57088, 239.4636, 28.3356, 950.1916, 0.3747436},
    {2.777778e-7, 0.0002777778, 0.2777778, 0.001, 1, 1000, 0.0003783525, 0.06657088, 0.2394636, 0.02849617, 0.9501916, 0.0003747436},
    {2.777778e-10, 2.777778e-7, 0.0002777778, 1e-6, 0.001, 1, 3.783525e-7, 6.657088e-5, 0.0002394636, 2.849617e-5, 0.0009501916, 3.747436e-7},
    {0.000736, 0.736, 736, 2.639232, 2639.232, 2639232, 1, 176, 632, 75, 2500.84, 0.9863},
    {4.19e-6, 0.00419, 4.19, 0.01499564, 14.99564, 14995.64, 0.00569, 1, 3.590909, 0.427, 14.23812, 0.005579204},
    {1.16e-6, 0.00116, 1.16, 0.004176, 4.176, 4176, 0.00158, 0.278, 1, 0.119, 3.968, 0.00155486},
    {9.81e-6, 0.00981, 9.81, 0.0353, 35.3, 35300, 0.0133619, 2.351017, 8.456897, 1, 33.55911, 0.01315013},
    {2.9232e-7, 0.00029232, 0.29232, 0.001051994, 1.052352, 1052.352, 0.00039816, 0.070056, 0.252, 0.02979817, 1, 0.0003918499},
    {0.000746, 0.746, 746, 2.684687, 2684.687, 2684687, 1.016103, 178.7828, 643.1034, 76.04485, 2551.998, 1},
};
// clang-format on

}  // namespace

// The span and the pointer refer to the arrays above and copy nothing, so the record relies on
// their static storage. Taking the address of the first cell drops the 12 x 12 shape: a cell is
// found at row * anzahl() + column. PS (6) to W (2) is cell 6 * 12 + 2 = 74, which holds 736, so 2
// PS give 1472 W. The row is the given unit here, whereas Command1_Click indexes Faktor with the
// sought unit first; mixing up the two orders yields the inverse factor. berechnet is left out and
// stays null, so every cell is a stored literal.
extern const Kategorie Leistung{einheiten,
                                "Leistung [P] = Arbeit [W] pro Zeiteinheit[t], auch elektrischer Scheinleistung [VA] "
                                "oder bei elektrischer Blindleistung [var]",
                                &faktoren[0][0]};

}  // namespace orva
