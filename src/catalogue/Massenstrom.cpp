// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "catalogue/Kategorie.h"

namespace orva {

namespace {

// List text given, list text sought, symbol given, symbol sought.
constexpr Einheit einheiten[] = {
    {"Tonnen pro Stunde [t/h]", "Tonnen pro Stunde [t/h]", "t/h", "t/h"},
    {"Tonnen pro Sekunde [t/s]", "Tonnen pro Sekunde [t/s]", "t/s", "t/s"},
    {"Kilogramm pro Stunde [kg/h]", "Kilogramm pro Stunde [kg/h]", "kg/h", "kg/h"},
    {"Kilogramm pro Sekunde [kg/s]", "Kilogramm pro Sekunde [kg/s]", "kg/s", "kg/s"},
    {"Gramm pro Stunde [g/h]", "Gramm pro Stunde [g/h]", "g/h", "g/h"},
    {"Gramm pro Sekunde [g/s]", "Gramm pro Sekunde [g/s]", "g/s", "g/s"},
};

// Row: given unit, column: sought unit; the number of sought units in one given unit.
// clang-format off
constexpr double faktoren[6][6] = {
    {1, 0.0002777778, 1000, 0.2777778, 1000000, 277.7778},
    {3600, 1, 3600000, 1000, 3600000000, 1000000},
    {0.001, 2.777778e-7, 1, 0.0002777778, 1000, 0.2777778},
    {3.6, 0.001, 3600, 1, 3600000, 1000},
    {1e-6, 2.777778e-10, 0.001, 2.777778e-7, 1, 0.0002777778},
    {0.0036, 1e-6, 3.6, 0.001, 3600, 1},
};
// clang-format on

}  // namespace

extern const Kategorie Massenstrom{einheiten, "", &faktoren[0][0]};

}  // namespace orva
