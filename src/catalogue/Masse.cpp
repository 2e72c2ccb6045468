// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "catalogue/Kategorie.h"

namespace orva {

namespace {

// List text given, list text sought, symbol given, symbol sought.
constexpr Einheit einheiten[] = {
    {"Tonnen [t]", "Tonnen [t]", "t", "t"},
    {"Kilogramm [kg]", "Kilogramm [kg]", "kg", "kg"},
    {"Gramm [g]", "Gramm [g]", "g", "g"},
    {"Milligramm [mg]", "Milligramm [mg]", "mg", "mg"},
    {"Pfund (altdt.)", "Pfund (altdt.)", "Pfund", "Pfund"},
    {"Zentner (altdt.)", "Zentner (altdt.)", "Zentner", "Zentner"},
    {"Ounce (oz)", "Ounce (oz)", "oz", "oz"},
    {"Pound [lb]", "Pound [lb]", "lb", "lb"},
    {"Slug [slug]", "Slug [slug]", "slug", "slug"},
    {"Short ton (USA) [sh tn]", "Short ton (USA) [sh tn]", "sh tn", "sh tn"},
    {"Long ton (brit.)[ltn]", "Long ton (brit.)[ltn]", "ltn", "ltn"},
    {"Karat [k]", "Karat [k]", "k", "k"},
};

// Row: given unit, column: sought unit; the number of sought units in one given unit.
// clang-format off
constexpr double faktoren[12][12] = {
    {1, 1000, 1000000, 1000000000, 2000, 20, 35273.37, 2204.586, 68.52072, 1.102293, 0.98419, 4999931},
    {0.001, 1, 1000, 1000000, 2, 0.02, 35.27337, 2.204586, 0.06852072, 0.001102293, 0.00098419, 4999.931},
    {1e-6, 0.001, 1, 1000, 0.002, 2e-5, 0.03527337, 0.002204586, 6.852072e-5, 1.102293e-6, 9.8419e-7, 4.999931},
    {1e-9, 1e-6, 0.001, 1, 2e-6, 2e-8, 3.527337e-5, 2.204586e-6, 6.852072e-8, 1.102293e-9, 9.8419e-10, 0.004999931},
    {0.0005, 0.5, 500, 500000, 1, 0.01, 17.63668, 1.102293, 0.03426036, 0.0005511464, 0.000492095, 2499.966},
    {0.05, 50, 50000, 50000000, 100, 1, 1763.668, 110.2293, 3.426036, 0.05511464, 0.0492095, 249996.6},
    {2.835e-5, 0.02835, 28.35, 28350, 0.0567, 0.000567, 1, 0.0625, 0.001942562, 3.125e-5, 2.790179e-5, 141.748},
    {0.0004536, 0.4536, 453.6, 453600, 0.9072, 0.009072, 16, 1, 0.031081, 0.0005, 0.0004464286, 2267.969},
    {0.014594, 14.594, 14594, 14594000, 29.188, 0.29188, 514.7795, 32.174, 1, 0.016087, 0.01436339, 72969.63},
    {0.9072, 907.2, 907200, 907200000, 1814.4, 18.144, 32000, 2000, 62.16199, 1, 0.8928571, 4535938},
    {1.01605, 1016.05, 1016050, 1016050000, 2032.1, 20.321, 35839.5, 2240, 69.62143, 1.12, 1, 5080250},
    {2e-7, 0.0002, 0.2, 200, 0.0004, 4e-6, 0.007054674, 0.0004409232, 1.370433e-5, 2.204616e-7, 1.968407e-7, 1},
};
// clang-format on

}  // namespace

// A unit is known only by its position, which has to be the same in einheiten, in the rows and in
// the columns. A new unit therefore needs a list entry, a row and a cell in every existing row,
// all at the same place. The compiler does not compare the list length with the table, because
// only a bare double pointer is passed on. For example, Pound is entry 7 and Kilogramm entry 1, so
// row 7, column 1 holds 0.4536 and 10 lb become 4.536 kg. The diagonal is 1, which leaves the
// number as it is for equal units.
extern const Kategorie Masse{einheiten,
                             "Das Kilogramm wird als Masse des internationalen Kilogrammprototyps eines in Paris "
                             "aufbewahrten Zylinders aus Platin-Iridium von 39 mm Höhe und 39 mm Durchmesser definiert",
                             &faktoren[0][0]};

}  // namespace orva
