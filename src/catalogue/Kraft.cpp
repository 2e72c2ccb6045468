// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "catalogue/Kategorie.h"

namespace orva {

namespace {

// List text given, list text sought, symbol given, symbol sought.
constexpr Einheit einheiten[] = {
    {"KiloNewton [kN]", "KiloNewton [kN]", "kN", "kN"}, {"Newton [N]=[kgm/s²]", "Newton [N]=[kgm/s²]", "N", "N"},
    {"Kilopond [kp]", "Kilopond [kp]", "kp", "kp"},     {"Pond [p]", "Pond [p]", "p", "p"},
    {"dyn [dyn]", "dyn [dynerg]", "dyn", "dyn"},
};

// Row: given unit, column: sought unit; the number of sought units in one given unit.
// clang-format off
constexpr double faktoren[5][5] = {
    {1, 1000, 101.9716, 101971.6, 100000000},
    {0.001, 1, 0.1019716, 101.9716, 100000},
    {0.00980665, 9.80665, 1, 1000, 980665},
    {9.80665e-6, 0.00980665, 0.001, 1, 980.665},
    {1e-8, 1e-5, 1.019716e-6, 0.001019716, 1},
};
// clang-format on

}  // namespace

extern const Kategorie Kraft{einheiten,
                             "Kraft [F] = Masse [m] x Beschleunigng [a] - >Krafteinwirkung ist die Ursache jeder "
                             "Änderung des Bewegungszustandes.",
                             &faktoren[0][0]};

}  // namespace orva
