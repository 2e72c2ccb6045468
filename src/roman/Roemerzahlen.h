#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "values/Wert.h"

namespace orva {

// Module-level state of the Roman numeral routines, shared by both directions.
struct Roemerzahlen {
    Wert laufendeZahl;  // the sum being built, or the remainder still to be written
    Wert laenge;
    std::int16_t position = 0;
    Wert arbeitstext1;
    std::array<Wert, 17> zeichen{};  // positions 1 to n hold the characters of the text
    Wert arbeitstext2;
};

// The status a routine leaves for its caller when its input lies outside what it supports.
inline constexpr int KeineGueltigeZahl = 13;

// Numbers from 1 to 3999 and numerals of at most this many characters.
inline constexpr double GroessteRoemischeZahl = 3999;
inline constexpr int LaengsteRoemischeZahl = 15;

// The standard numeral of the whole part of |zahl|; the empty text and status 13 outside 1 to 3999.
std::string ZahlAlsRoemisch(Roemerzahlen& modul, double zahl, int& status);
std::string ZahlAlsRoemisch(double zahl, int& status);

// The value of any text of letters, counted leniently; unknown characters count 0. Spaces at both ends
// do not count. A text longer than 15 characters is not evaluated: no value and status 13.
std::optional<std::int16_t> RoemischAlsZahl(Roemerzahlen& modul, std::string_view text, int& status);
std::optional<std::int16_t> RoemischAlsZahl(std::string_view text, int& status);

}  // namespace orva
