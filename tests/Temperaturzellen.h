// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once
// The temperature rule cell by cell. Expected numbers are worked out from the single-precision
// factors (9/5 is 1.7999999523162842, 5/9 is 0.5555555820465088, 4/5 is 0.800000011920929,
// 4/9 is 0.4444444477558136) and the offsets 273.15 and 459.67 in double precision.
#include <ostream>
#include <string>

namespace orva {

// Supplies the conversion table of the temperature tests together with the text forms of its rows.
// The enumerators number the five scales from 0 to 4, and this number serves both as the scale
// index passed to the form and as the index into the names in Skalenname. A Zelle joins two such
// indices with the typed text and the expected double; Beschreibung turns a row into the raw
// material of its test name, while the stream operator prints it in failure messages.
enum { C, K, F, R, Re };

struct Zelle {
    // Indices of the scale typed on and the scale wanted. They differ in each row, since a scale
    // converted to itself keeps the typed text and yields no double.
    int gegeben, gesucht;
    // Kept as text, with a decimal comma, so that reading the number is part of what a row tests.
    const char* text;
    // Compared exactly, so the order of the operations counts. 100 °C in Fahrenheit is 100 *
    // 1.7999999523162842 + 32 = 211.99999523162842, not 212. Kelvin to Fahrenheit goes through
    // Celsius: (0 - 273.15) * 1.7999999523162842 + 32 = -459.66998697519296, where a direct offset
    // would give -459.67. For the same reason -459,67 °F gives about -0.000013 K instead of 0.
    double erwartet;
};

// The array must keep the order of the enumerators. An index outside it, such as -1 or 5, gives
// "keine" instead of reading past the array. The returned pointer stays valid after the call
// because it points to a string literal, not into the local array.
inline const char* Skalenname(int skala) {
    constexpr const char* namen[] = {"Celsius", "Kelvin", "Fahrenheit", "Rankine", "Reaumur"};
    return skala >= C && skala <= Re ? namen[skala] : "keine";
}

// NachBeschreibung finds this overload through the namespace of Zelle. The row from C to K with
// "-273,15" gives "Celsius Kelvin -273,15", which Testname turns into
// "Celsius_Kelvin_minus273Komma15". Two rows with the same scales and text would therefore get the
// same test name.
inline std::string Beschreibung(const Zelle& z) {
    return std::string(Skalenname(z.gegeben)) + " " + Skalenname(z.gesucht) + " " + z.text;
}

// GoogleTest uses this operator to print the parameter; without it a failure would show the raw
// bytes of the struct.
inline std::ostream& operator<<(std::ostream& os, const Zelle& z) {
    return os << Skalenname(z.gegeben) << " -> " << Skalenname(z.gesucht) << " \"" << z.text << '"';
}

// Every off-diagonal cell at 0, at 100 and at the lowest value its given scale accepts.
inline const Zelle AlleTemperaturzellen[] = {Zelle{C, K, "0", 273.15},
                                             Zelle{C, F, "0", 32.0},
                                             Zelle{C, R, "0", 491.66998697519296},
                                             Zelle{C, Re, "0", 0.0},
                                             Zelle{C, K, "100", 373.15},
                                             Zelle{C, F, "100", 211.99999523162842},
                                             Zelle{C, R, "100", 671.6699822068214},
                                             Zelle{C, Re, "100", 80.0000011920929},
                                             Zelle{C, K, "-273,15", 0.0},
                                             Zelle{C, F, "-273,15", -459.66998697519296},
                                             Zelle{C, R, "-273,15", 0.0},
                                             Zelle{C, Re, "-273,15", -218.52000325620173},

                                             Zelle{K, C, "0", -273.15},
                                             Zelle{K, F, "0", -459.66998697519296},
                                             Zelle{K, R, "0", 0.0},
                                             Zelle{K, Re, "0", -218.52000325620173},
                                             Zelle{K, C, "100", -173.14999999999998},
                                             Zelle{K, F, "100", -279.66999174356454},
                                             Zelle{K, R, "100", 179.99999523162842},
                                             Zelle{K, Re, "100", -138.52000206410884},

                                             Zelle{F, C, "0", -17.77777862548828},
                                             Zelle{F, K, "0", 255.3722213745117},
                                             Zelle{F, R, "0", 459.67},
                                             Zelle{F, Re, "0", -14.222222328186035},
                                             Zelle{F, C, "100", 37.7777795791626},
                                             Zelle{F, K, "100", 310.9277795791626},
                                             Zelle{F, R, "100", 559.6700000000001},
                                             Zelle{F, Re, "100", 30.222222447395325},
                                             Zelle{F, C, "212", 100.00000476837158},
                                             Zelle{F, C, "-459,67", -273.150013024807},
                                             Zelle{F, K, "-459,67", -1.30248070036032e-05},
                                             Zelle{F, R, "-459,67", 0.0},
                                             Zelle{F, Re, "-459,67", -218.52000162810089},

                                             Zelle{R, C, "100", -217.5944417953491},
                                             Zelle{R, K, "100", 55.55555820465088},
                                             Zelle{R, F, "100", -359.67},
                                             Zelle{R, Re, "100", -174.07555603020717},
                                             Zelle{R, C, "491,67", 1.30248070036032e-05},
                                             Zelle{R, K, "491,67", 273.150013024807},
                                             Zelle{R, F, "491,67", 32.0},
                                             Zelle{R, Re, "491,67", 1.041984575815036e-05},
                                             Zelle{R, C, "0,01", -273.1444444441795},
                                             Zelle{R, K, "0,01", 0.005555555820465088},
                                             Zelle{R, F, "0,01", -459.66},
                                             Zelle{R, Re, "0,01", -218.5155588114791},

                                             Zelle{Re, C, "0", 0.0},
                                             Zelle{Re, K, "0", 273.15},
                                             Zelle{Re, F, "0", 32.0},
                                             Zelle{Re, R, "0", 491.66998697519296},
                                             Zelle{Re, C, "80", 100.0},
                                             Zelle{Re, K, "80", 373.15},
                                             Zelle{Re, F, "80", 212.0},
                                             Zelle{Re, R, "80", 671.6699822068214},
                                             Zelle{Re, C, "20", 25.0},
                                             Zelle{Re, C, "-218,5199", -273.149875},
                                             Zelle{Re, K, "-218,5199", 0.00012499999996862243},
                                             Zelle{Re, F, "-218,5199", -459.669775},
                                             Zelle{Re, R, "-218,5199", 0.0002249999939830559}};

}  // namespace orva
