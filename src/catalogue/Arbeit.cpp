// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "catalogue/Kategorie.h"

namespace orva {

namespace {

// List text given, list text sought, symbol given, symbol sought.
constexpr Einheit einheiten[] = {
    {"MegaJoule [MJ]", "MegaJoule [MJ]", "MJ", "MJ"},
    {"KiloJoule [kJ]", "KiloJoule [kJ]", "kJ", "kJ"},
    {"Joule [J]=[Ws]=[Nm]=[kgm/s²]=[VAs]", "Joule [J]=[Ws]=[Nm]=[kgm/s²]=[VAs]", "J", "J"},
    {"Kilowattstunde [kWh]", "Kilowattstunde [kWh]", "kWh", "kWh"},
    {"Kilopondmeter [kpm]", "Kilopondmeter [kpm]", "kpm", "kpm"},
    {"KiloKalorien [kcal]", "KiloKalorien [kcal]", "kcal", "kcal"},
    {"Kalorien [cal]", "Kalorien [cal]", "cal", "cal"},
    {"Pferdestärkenstunde [PSh]", "Pferdestärkenstunde [PSh]", "PSh", "PSh"},
    {"erg [erg]", "erg [erg]", "erg", "erg"},
    {"ElektronenVolt [eV]", "ElektronenVolt [eV]", "eV", "eV"},
    {"B.T.U [BTU]", "B.T.U [BTU]", "BTU", "BTU"},
};

// Row: given unit, column: sought unit; the number of sought units in one given unit.
// clang-format off
constexpr double faktoren[11][11] = {
    {1, 1000, 1000000, 0.278, 102000, 239, 239000, 0.3776727, 10000000000000, 6.24e+24, 947.7255},
    {0.001, 1, 1000, 0.000278, 102, 0.239, 239, 0.0003776727, 10000000000, 6.24e+21, 0.9477255},
    {1e-6, 0.001, 1, 2.78e-7, 0.102, 0.000239, 0.239, 3.776727e-7, 10000000, 6.24e+18, 0.0009477255},
    {3.6, 3600, 3600000, 1, 367000, 860, 860000, 1.358989, 36000000000000, 2.25e+25, 3417.279},
    {9.80665e-6, 0.00980665, 9.80665, 2.72e-6, 1, 0.00234, 2.34, 3.697716e-6, 98100000, 6.12e+19, 0.009295},
    {0.0041868, 4.1868, 4186.8, 0.00116, 427, 1, 1000, 0.00158022, 41900000000, 2.61e+22, 3.944645},
    {4.1868e-6, 0.0041868, 4.1868, 1.16e-6, 0.427, 0.001, 1, 1.58022e-6, 41900000, 2.61e+19, 0.003944645},
    {2.647796, 2647.796, 2647796, 0.7354988, 270075.1, 632.8231, 632823.1, 1, 26477960000000, 1.652224e+25, 2497.103},
    {1e-13, 1e-10, 1e-7, 2.78e-14, 1.02e-8, 2.39e-11, 2.39e-8, 3.776727e-14, 1, 624000000000, 9.430876e-11},
    {1.60219e-25, 1.60219e-22, 1.60219e-19, 4.45e-26, 1.63e-20, 3.83e-23, 3.83e-20, 6.052244e-26, 1.6e-12, 1, 1.511358e-22},
    {0.001060099, 1.060099, 1060.099, 0.0002944371, 107.85, 0.2534144, 253.4144, 0.0004004506, 10586500000, 6.616564e+21, 1},
};
// clang-format on

}  // namespace

// Ties the eleven energy units to their explanatory text and a square factor table, which
// Form1::Einrichten copies into the form when the category is chosen. Only a pointer to the first
// factor is passed, so the table's width is lost and a cell is found as given index * number of
// units + sought index. For kilowatt hours to kilojoules that is 3 * 11 + 1 = 34, which holds
// 3600. A new or moved unit therefore needs its row and its column at the same position as its
// list entry, or later cells shift. The opposite direction is a separate rounded entry, here
// 0.000278, so change both together.
extern const Kategorie Arbeit{einheiten,
                              "Auch Wärmemenge / Wärmeenergie [Q], Innere Energie [U] und elektrische Arbeit [W]. Seit "
                              "1979 ist die Kalorie nicht mehr zulässig",
                              &faktoren[0][0]};

}  // namespace orva
