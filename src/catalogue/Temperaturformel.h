// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

namespace orva {

// The temperature scales in the order of the lists.
enum Skala { Celsius, Kelvin, Fahrenheit, Rankine, Reaumur };

bool IstSkala(int index);

// Whether a temperature on a scale lies below absolute zero (0 R counts as below).
bool UnterNullpunkt(int skala, double t);

// A temperature converted from one scale to another; a scale converted to itself gives t.
double Temperaturformel(int gegebeneSkala, int gesuchteSkala, double t);

}  // namespace orva
