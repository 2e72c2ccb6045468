// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "catalogue/Kategorie.h"

namespace orva {

namespace {

// List text given, list text sought, symbol given, symbol sought.
constexpr Einheit einheiten[] = {
    {"Bit [bit]", "Bit [bit]", "bit", "bit"},       {"Byte [byte]", "Byte [byte]", "byte", "byte"},
    {"Kilobyte [kb]", "Kilobyte [kb]", "Kb", "Kb"}, {"Megabyte [Mb]", "Megabyte [Mb]", "Mb", "Mb"},
    {"Gigabyte [Gb]", "Gigabyte [Gb]", "Gb", "Gb"}, {"Terabyte [Tb]", "Terabyte [Tb]", "Tb", "Tb"},
};

// Row: given unit, column: sought unit; the number of sought units in one given unit.
// clang-format off
constexpr double faktoren[6][6] = {
    {1, 0.125, 0.000125, 1.25e-7, 1.25e-10, 1.25e-13},
    {8, 1, 0.001, 1e-6, 1e-9, 1e-12},
    {8000, 1000, 1, 0.001, 1e-6, 1e-9},
    {8000000, 1000000, 1000, 1, 0.001, 1e-6},
    {8000000000, 1000000000, 1000000, 1000, 1, 0.001},
    {8000000000000, 1000000000000, 1000000000, 1000000, 1000, 1},
};
// clang-format on

}  // namespace

extern const Kategorie Datengroessen{einheiten, "", &faktoren[0][0]};

}  // namespace orva
