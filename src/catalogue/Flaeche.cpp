// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "catalogue/Kategorie.h"

namespace orva {

namespace {

// List text given, list text sought, symbol given, symbol sought.
constexpr Einheit einheiten[] = {
    {"Quadratkilometer [km²]", "Quadratkilometer [km²]", "km²", "km²"},
    {"Quadratmeter [m²]", "Quadratmeter [m²]", "m²", "m²"},
    {"Quadratdezimeter [dm²]", "Quadratdezimeter [dm²]", "dm²", "dm²"},
    {"Quadratzentimeter [cm²]", "Quadratzentimeter [cm²]", "cm²", "cm²"},
    {"Quadratmillimeter [mm²]", "Quadratmillimeter [mm²]", "mm²", "mm²"},
    {"Hektar [ha]", "Hektar [ha]", "ha", "ha"},
    {"Ar [a]", "Ar [a]", "Ar", "Ar"},
    {"Barn [barn]", "Barn [barn]", "barn", "barn"},
    {"square mile [mi²]", "square mile [mi²]", "mi²", "mi²"},
    {"square yard [yd²]", "square yard [yd²]", "yd²", "yd²"},
    {"square foot [ft²]", "square foot [ft²]", "ft²", "ft²"},
    {"square inche [in²]", "square inche [in²]", "in²", "in²"},
};

// Row: given unit, column: sought unit; the number of sought units in one given unit.
// clang-format off
constexpr double faktoren[12][12] = {
    {1, 1000000, 100000000, 10000000000, 1000000000000, 100, 10000, 1e+34, 0.3861022, 1195990, 10763910, 1550003000},
    {1e-6, 1, 100, 10000, 1000000, 0.0001, 0.01, 1e+28, 3.861022e-7, 1.19599, 10.76391, 1550.003},
    {1e-8, 0.01, 1, 100, 10000, 1e-6, 0.0001, 1e+26, 3.861022e-9, 0.0119599, 0.1076391, 15.50003},
    {1e-10, 0.0001, 0.01, 1, 100, 1e-8, 1e-6, 1e+24, 3.861022e-11, 0.000119599, 0.001076391, 0.1550003},
    {1e-12, 1e-6, 0.0001, 0.01, 1, 1e-10, 1e-8, 1e+22, 3.861022e-13, 1.19599e-6, 1.076391e-5, 0.001550003},
    {0.01, 10000, 1000000, 100000000, 10000000000, 1, 100, 1e+32, 0.003861022, 11959.9, 107639.1, 15500030},
    {0.0001, 100, 10000, 1000000, 100000000, 0.01, 1, 1e+30, 3.861022e-5, 119.599, 1076.391, 155000.3},
    {1e-34, 1e-28, 1e-26, 1e-24, 1e-22, 1e-32, 1e-30, 1, 3.861022e-35, 1.19599e-28, 1.076391e-27, 1.550003e-25},
    {2.589988, 2589988, 258998800, 25899880000, 2589988000000, 258.9988, 25899.88, 2.589988e+34, 1, 3097600, 27878400, 4014490000},
    {8.361e-7, 0.8361, 83.61, 8361, 836100, 8.361e-5, 0.008361, 8.361e+27, 3.2282e-7, 1, 9, 1296},
    {9.29e-8, 0.0929, 9.29, 929, 92900, 9.29e-6, 0.000929, 9.29e+26, 3.586889e-8, 0.1111111, 1, 144},
    {6.452e-10, 0.0006452, 0.06452, 6.452, 645.2, 6.452e-8, 6.452e-6, 6.452e+24, 2.491131e-10, 0.000771678, 0.006945102, 1},
};
// clang-format on

}  // namespace

// Joins the twelve area units, their note and the factor table; the position of a unit in the list
// is the only link between them. Hectare is entry 5 and square metre entry 1, so the factor from
// one to the other is cell 5 * 12 + 1 = 61, which is 10000, and the way back is cell 1 * 12 + 5 =
// 17, which is 0.0001. Reordering the units means reordering rows and columns alike, and the first
// unit is the one preselected in both lists. Symbols are fields of their own, not cut from the
// list text: "Ar [a]" shows "Ar" beside the number.
extern const Kategorie Flaeche{einheiten,
                               " Ar ist nur bis 1979 zulässig gewesen. Ar und ha für die Fläche von Flur- und "
                               "Grundstücken. Die Abkürzung qm für m² ist nicht mehr zulässig!",
                               &faktoren[0][0]};

}  // namespace orva
