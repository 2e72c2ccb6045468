// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "values/Fehler.h"
#include "values/Wert.h"

namespace orva {

// The working values of the reading routine, kept from one call to the next.
struct Roemerzahlen {
    std::int16_t position = 0;
    std::array<Wert, 17> zeichen{};  // positions 1 to n hold the characters of the text
};

// The status a routine leaves for its caller when its input lies outside what it supports.
inline constexpr int KeineGueltigeZahl = Typunvertraeglich;

// Numbers from 1 to 3999 and numerals of at most this many characters.
inline constexpr double GroessteRoemischeZahl = 3999;
inline constexpr int LaengsteRoemischeZahl = 15;

// The standard numeral of the whole part of |zahl|; the empty text and status 13 outside 1 to 3999.
std::string ZahlAlsRoemisch(double zahl, int& status);

// The value of any text of letters, counted leniently; unknown characters count 0. Spaces at both ends
// do not count. A text longer than 15 characters is not evaluated: no value and status 13.
std::optional<std::int16_t> RoemischAlsZahl(Roemerzahlen& modul, std::string_view text, int& status);
std::optional<std::int16_t> RoemischAlsZahl(std::string_view text, int& status);

}  // namespace orva
