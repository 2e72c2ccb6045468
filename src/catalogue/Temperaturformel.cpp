// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Temperatures convert by formula, not by a factor, and nothing may go below absolute zero.
#include "catalogue/Temperaturformel.h"

namespace orva {

namespace {

// The scale factors are single-precision quotients; the results carry their rounding.
const double f95 = static_cast<double>(9.0f / 5.0f);
const double f59 = static_cast<double>(5.0f / 9.0f);
const double f45 = static_cast<double>(4.0f / 5.0f);
const double f54 = static_cast<double>(5.0f / 4.0f);
const double f94 = static_cast<double>(9.0f / 4.0f);
const double f49 = static_cast<double>(4.0f / 9.0f);
constexpr double nullpunktKelvin = 273.15;
constexpr double nullpunktRankine = 459.67;
constexpr int gefrierpunktFahrenheit = 32;

}  // namespace

bool UnterNullpunkt(int skala, double t) {
    switch (skala) {
        case Celsius: return t < -nullpunktKelvin;
        case Kelvin: return t < 0;
        case Fahrenheit: return t < -nullpunktRankine;
        case Rankine: return t <= 0;                        // 0 R itself is refused
        case Reaumur: return t < -(0.8 * nullpunktKelvin);  // double quotient, one step above -218.52
    }
    return false;
}

// The cell of a row and column that computes; the diagonal is copied by the caller.
double Temperaturformel(int gegebeneSkala, int gesuchteSkala, double t) {
    switch (gegebeneSkala) {
        case Celsius:
            switch (gesuchteSkala) {
                case Kelvin: return t + nullpunktKelvin;
                case Fahrenheit: return f95 * t + gefrierpunktFahrenheit;
                case Rankine: return f95 * (t + nullpunktKelvin);
                case Reaumur: return f45 * t;
            }
            break;
        case Kelvin:
            switch (gesuchteSkala) {
                case Celsius: return t - nullpunktKelvin;
                case Fahrenheit: return f95 * (t - nullpunktKelvin) + gefrierpunktFahrenheit;
                case Rankine: return f95 * t;
                case Reaumur: return f45 * (t - nullpunktKelvin);
            }
            break;
        case Fahrenheit:
            switch (gesuchteSkala) {
                case Celsius: return f59 * (t - gefrierpunktFahrenheit);
                case Kelvin: return f59 * (t - gefrierpunktFahrenheit) + nullpunktKelvin;
                case Rankine: return t + nullpunktRankine;
                case Reaumur: return f49 * (t - gefrierpunktFahrenheit);
            }
            break;
        case Rankine:
            switch (gesuchteSkala) {
                case Celsius: return f59 * t - nullpunktKelvin;
                case Kelvin: return f59 * t;
                case Fahrenheit: return t - nullpunktRankine;
                case Reaumur: return f45 * (f59 * t - nullpunktKelvin);
            }
            break;
        case Reaumur:
            switch (gesuchteSkala) {
                case Celsius: return f54 * t;
                case Kelvin: return f54 * t + nullpunktKelvin;
                case Fahrenheit: return f94 * t + gefrierpunktFahrenheit;
                case Rankine: return f95 * (f54 * t + nullpunktKelvin);
            }
            break;
    }
    return t;
}

bool IstSkala(int index) { return index >= Celsius && index <= Reaumur; }

}  // namespace orva
