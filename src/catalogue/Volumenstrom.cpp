// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "catalogue/Kategorie.h"

namespace orva {

namespace {

// List text given, list text sought, symbol given, symbol sought.
constexpr Einheit einheiten[] = {
    {"Kubikmeter pro Stunde [m³/h]", "Kubikmeter pro Stunde [m³/h]", "m³/h", "m³/h"},
    {"Kubikmeter pro Sekunde [m³/s]", "Kubikmeter pro Sekunde [m³/s]", "m³/s", "m³/s"},
    {"Liter pro Stunde [l/h]", "Liter pro Stunde [l/h]", "l/h", "l/h"},
    {"Liter pro Sekunde [l/s]", "Liter pro Sekunde [l/s]", "l/s", "l/s"},
};

// Row: given unit, column: sought unit; the number of sought units in one given unit.
// clang-format off
constexpr double faktoren[4][4] = {
    {1, 0.0002777778, 1000, 0.2777778},
    {3600, 1, 3600000, 1000},
    {0.001, 2.777778e-7, 1, 0.0002777778},
    {3.6, 0.001, 3600, 1},
};
// clang-format on

}  // namespace

extern const Kategorie Volumenstrom{einheiten, "", &faktoren[0][0]};

}  // namespace orva
