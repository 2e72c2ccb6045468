// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace orva {

// The kinds a value can hold, named as the window's values report them.
enum class Art { Empty, String, Integer, Long, Single, Double };

// A value of the form: nothing, a text, a 16- or 32-bit integer, a single or a double.
class Wert {
public:
    Wert() = default;
    Wert(std::string text) : v_(std::move(text)) {}
    Wert(const char* text) : v_(std::string(text)) {}
    Wert(std::int16_t zahl) : v_(zahl) {}
    Wert(std::int32_t zahl) : v_(zahl) {}
    Wert(float zahl) : v_(zahl) {}
    Wert(double zahl) : v_(zahl) {}

    Art art() const noexcept { return static_cast<Art>(v_.index()); }
    bool leer() const noexcept { return art() == Art::Empty; }
    bool istText() const noexcept { return art() == Art::String; }
    const std::string& text() const { return std::get<std::string>(v_); }

    // The number this value stands for: a text read with TextAlsZahl, empty as 0.
    double alsZahl() const;

    friend bool operator==(const Wert&, const Wert&) = default;

private:
    std::variant<std::monostate, std::string, std::int16_t, std::int32_t, float, double> v_;
};

// Arithmetic on values, always in double precision: the form multiplies and divides only where a
// text or a double takes part. A text is read with TextAlsZahl; a result outside the double range
// raises error 6.
Wert operator*(const Wert& a, const Wert& b);
Wert operator/(const Wert& a, const Wert& b);

// Reads a text in the German convention; error 13 for no number, 6 beyond the double range.
double TextAlsZahl(std::string_view text);

// The text the window shows for a value.
std::string WertAlsText(const Wert& wert);

// The kind's name and the shortest exact number, e.g. "Double 0.3333333333333333".
std::string WertBeschreibung(const Wert& wert);

// A whole-number literal held as the smallest integer kind it fits, otherwise as a double.
Wert ZahlAlsWert(double zahl);

}  // namespace orva
