// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "catalogue/Kategorie.h"

namespace orva {

namespace {

// List text given, list text sought, symbol given, symbol sought.
constexpr Einheit einheiten[] = {
    {"Grad Celsius [°C]", "Grad Celsius [°C]", "°C", "°C"},       {"Kelvin [K]", "Kelvin [K]", "K", "K"},
    {"Grad Fahrenheit [°F]", "Grad Fahrenheit [°F]", "°F", "°F"}, {"Rankine [R]", "Rankine [R]", "R", "R"},
    {"Grad Reaumur [°R]", "Grad Reaumur [°R]", "°R", "°R"},
};

}  // namespace

// No factor table, because the scales differ in their zero points too: 0 °C is 32 °F, which no
// factor can give. Command1_Click hands the list indices straight to WandleTemperatur, which reads
// them as Skala values, so einheiten must keep the order of that enum. Swapping two entries would
// silently pick another formula, and an entry past Reaumur would fail IstSkala and leave gesucht
// unconverted.
extern const Kategorie Temperatur{
    einheiten,
    "Die Kelvinscala ist vom Abstand her gleich der Celsiusskala. Die Kelvinscala hat nur einen Fixpunkt, den "
    "absoluten Nullpunkt.(-273,15°C) Man geht davon aus, dass darunter keine Temperatur erreichbar ist, da die "
    "Bewegung der Moluküle bei dieser Temp. gestoppt ist. Es handelt sich um einen theoretischen Wert, der noch nicht "
    "in der Praxis erreicht wurde. Celsius definiert seine Scala zwischen dem Gefrierpunkt und dem Siedepunkt des "
    "Wassers bei athmosphärischem Druck in 100 Teilen. Reaumur macht dasselbe, nur in 80 Teilen. Fahrenheit hat "
    "ebenfalls 2 Fixpunkte, den des gefrierenden Wassers gemischt mit Salmiak und die Körpertemp. des Menschen (37°C) "
    "in 180 Teilen.",
    nullptr};

}  // namespace orva
