// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "catalogue/Kategorie.h"

namespace orva {

namespace {

// List text given, list text sought, symbol given, symbol sought.
constexpr Einheit einheiten[] = {
    {"Kubikmeter [m³]", "Kubikmeter [m³]", "m³", "m³"},
    {"Kubikdezimeter [dm³]", "Kubikdezimeter [dm³]", "dm³", "dm³"},
    {"Kubikzentimeter [cm³]", "Kubikzentimeter [cm³]", "cm³", "cm³"},
    {"Kubikmillimeter [mm³]", "Kubikmillimeter [mm³]", "mm³", "mm³"},
    {"Hektoliter [hl]", "Hektoliter [hl]", "hl", "hl"},
    {"Liter [l]", "Liter [l]", "l", "l"},
    {"Deziliter [dl]", "Deziliter [dl]", "dl", "dl"},
    {"Zentiliter [cl]", "Zentiliter [cl]", "cl", "cl"},
    {"Milliliter [mi]", "Milliliter [mi]", "ml", "ml"},
};

// Row: given unit, column: sought unit; the number of sought units in one given unit.
// clang-format off
constexpr double faktoren[9][9] = {
    {1, 1000, 1000000, 1000000000, 10, 1000, 10000, 100000, 1000000},
    {0.001, 1, 1000, 1000000, 0.01, 1, 10, 100, 1000},
    {1e-6, 0.001, 1, 1000, 1e-5, 0.001, 0.01, 0.1, 1},
    {1e-9, 1e-6, 0.001, 1, 1e-8, 1e-6, 1e-5, 0.0001, 0.001},
    {0.1, 100, 100000, 100000000, 1, 100, 1000, 10000, 100000},
    {0.001, 1, 1000, 1000000, 0.01, 1, 10, 100, 1000},
    {0.0001, 0.1, 100, 100000, 0.001, 0.1, 1, 10, 100},
    {1e-5, 0.01, 10, 10000, 0.0001, 0.01, 0.1, 1, 10},
    {1e-6, 0.001, 1, 1000, 1e-5, 0.001, 0.01, 0.1, 1},
};
// clang-format on

}  // namespace

extern const Kategorie Volumen{einheiten, "", &faktoren[0][0]};

}  // namespace orva
