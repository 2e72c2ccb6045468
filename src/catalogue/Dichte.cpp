// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "catalogue/Kategorie.h"

namespace orva {

namespace {

// List text given, list text sought, symbol given, symbol sought.
constexpr Einheit einheiten[] = {
    {"Kilogramm pro Kubikmeter [kg/m³]", "Kilogramm pro Kubikmeter [kg/m³]", "kg/m³", "kg/m³"},
    {"Kilogramm pro Kubikdezimeter [kg/dm³]=[t/m³]=[g/cm³]", "Kilogramm pro Kubikdezimeter [kg/dm³]=[t/m³]=[g/cm³]",
     "kg/dm³", "kg/dm³"},
};

// Row: given unit, column: sought unit; the number of sought units in one given unit.
// clang-format off
constexpr double faktoren[2][2] = {
    {1, 0.001},
    {1000, 1},
};
// clang-format on

}  // namespace

extern const Kategorie Dichte{einheiten, "Beachte: [kg/dm³]=[t/m³]=[g/cm³]", &faktoren[0][0]};

}  // namespace orva
