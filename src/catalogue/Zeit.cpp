// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "catalogue/Kategorie.h"

namespace orva {

namespace {

// List text given, list text sought, symbol given, symbol sought.
constexpr Einheit einheiten[] = {
    {"tropisches Jahr [a]", "tropisches Jahr [a]", "a", "a"},
    {"Tag [d]", "Tag [d]", "d", "d"},
    {"Stunde [h]", "Stunde [h]", "h", "h"},
    {"Minute [min]", "Minute [min]", "min", "min"},
    {"Sekunde [s]", "Sekunde [s]", "s", "s"},
    {"Millisekunde [ms]", "Millisekunde [ms]", "ms", "ms"},
    {"Nanosekunde [ns]", "Nanosekunde [ns]", "ns", "ns"},
};

// Row: given unit, column: sought unit; the number of sought units in one given unit.
// clang-format off
constexpr double faktoren[7][7] = {
    {1, 365.2422, 8765.813, 525948.8, 31556930, 31556930000, 3.155693e+16},
    {0.002737909, 1, 24, 1440, 86400, 86400000, 86400000000000},
    {0.0001140796, 0.04166667, 1, 60, 3600, 3600000, 3600000000000},
    {1.901326e-6, 0.0006944444, 0.01666667, 1, 60, 60000, 60000000000},
    {3.168876e-8, 1.157407e-5, 0.0002777778, 0.01666667, 1, 1000, 1000000000},
    {3.168876e-11, 1.157407e-8, 2.777778e-7, 1.666667e-5, 0.001, 1, 1000000},
    {3.168876e-17, 1.157407e-14, 2.777778e-13, 1.666667e-11, 1e-9, 1e-6, 1},
};
// clang-format on

}  // namespace

extern const Kategorie Zeit{
    einheiten,
    "Die Sekunde wird definiert als die Dauer von 9.192.631.770 Perioden der Strahlung des Atoms Cäsium 133, die dem "
    "Übergang zwischen den beiden Hyperfeinstrukturniveaus im Grundzustand entspricht. Das tropische Jahr definiert "
    "die Zeit zwischen zwei Duchgängen durch den Frühlingspunkt. Das Jahr hat lt. Brockhaus (19.Auflage) 365.2422 "
    "Tage, was nicht genau genug ist. Eine Darstellung von Monate und Woche ist  aus diesem Grund hier nicht "
    "vorgesehen. Unterschiedliche Quellen benennen den genauen Wert zwischen 365.2421954 und 365.24219878 Tagen, wobei "
    "der Brockhaus (17.Auflage) noch von 365.2421957 ausgeht.",
    &faktoren[0][0]};

}  // namespace orva
