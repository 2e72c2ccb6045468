// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// What the fuzz targets share: reporting a property that does not hold, and the text patterns they check.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "values/Wert.h"

namespace orva::fuzz {

// A text with every byte outside printable ASCII written as \xNN, short enough for a log line.
inline std::string sichtbar(std::string_view text) {
    std::string s;
    for (std::size_t i = 0; i < text.size() && i < 200; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            s += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            s += hex;
        }
    }
    if (text.size() > 200) s += "... (" + std::to_string(text.size()) + " bytes)";
    return s;
}

// A property that does not hold ends the run like a crash, so that libFuzzer keeps the input.
[[noreturn]] inline void verletzt(const char* eigenschaft, const std::string& einzelheiten) {
    std::fprintf(stderr, "\nPROPERTY VIOLATED: %s\n  %s\n", eigenschaft, einzelheiten.c_str());
    std::abort();
}

// The largest number of 15 significant digits inside the double range: every double above it shows as
// "1,79769313486232E+308", which lies beyond the range and reads as error 6.
// The shortest text that reads back to the same double, for reports.
inline std::string alsText(double x) {
    char puffer[40];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, x);
    (void)fehler;
    return std::string(puffer, ende);
}

inline constexpr double GroessteFuenfzehnstellige = 1.79769313486231e308;

inline bool istZiffer(char c) { return c >= '0' && c <= '9'; }
inline bool nurZiffern(std::string_view s) { return std::all_of(s.begin(), s.end(), istZiffer); }

// Digits in groups of three separated by ".", the first group of one to three digits without a
// leading zero; a lone "0" only when `nullErlaubt`.
inline bool istGruppiert(std::string_view ganz, bool nullErlaubt) {
    if (ganz == "0") return nullErlaubt;
    if (ganz.empty() || ganz[0] == '0') return false;
    const std::size_t erste = ganz.find('.');
    const std::size_t laenge = erste == std::string_view::npos ? ganz.size() : erste;
    if (laenge < 1 || laenge > 3) return false;
    for (std::size_t i = 0; i < ganz.size(); ++i) {
        const bool punktStelle = i >= laenge && (i - laenge) % 4 == 0;
        if (punktStelle ? ganz[i] != '.' : !istZiffer(ganz[i])) return false;
    }
    return (ganz.size() - laenge) % 4 == 0;
}

// The standard Roman numeral of a number from 1 to 3999: M{0,3}, then per place CM|CD|D?C{0,3} and so on.
inline bool istStandardRoemisch(std::string_view z) {
    if (z.empty()) return false;
    std::size_t i = 0;
    for (int m = 0; m < 3 && i < z.size() && z[i] == 'M'; ++m) ++i;
    auto stelle = [&](char eins, char fuenf, char zehn) {
        if (i + 1 < z.size() && z[i] == eins && (z[i + 1] == zehn || z[i + 1] == fuenf)) {
            i += 2;
            return;
        }
        if (i < z.size() && z[i] == fuenf) ++i;
        for (int k = 0; k < 3 && i < z.size() && z[i] == eins; ++k) ++i;
    };
    stelle('C', 'D', 'M');
    stelle('X', 'L', 'C');
    stelle('I', 'V', 'X');
    return i == z.size();
}

// A value of any kind the form's values can hold, drawn from the fuzzer's bytes; numbers come as raw
// bit patterns so that every double and single can appear.
inline Wert zufallsWert(FuzzedDataProvider& daten, bool auchNichtEndlich) {
    switch (daten.ConsumeIntegralInRange<int>(0, 5)) {
        case 0: return Wert();
        case 1: return Wert(daten.ConsumeRandomLengthString(256));
        case 2: return Wert(daten.ConsumeIntegral<std::int16_t>());
        case 3: return Wert(daten.ConsumeIntegral<std::int32_t>());
        case 4: {
            const std::uint32_t bits = daten.ConsumeIntegral<std::uint32_t>();
            float zahl;
            std::memcpy(&zahl, &bits, sizeof zahl);
            if (!auchNichtEndlich && !(zahl - zahl == 0)) zahl = 0;
            return Wert(zahl);
        }
        default: {
            const std::uint64_t bits = daten.ConsumeIntegral<std::uint64_t>();
            double zahl;
            std::memcpy(&zahl, &bits, sizeof zahl);
            if (!auchNichtEndlich && !(zahl - zahl == 0)) zahl = 0;
            return Wert(zahl);
        }
    }
}

}  // namespace orva::fuzz
