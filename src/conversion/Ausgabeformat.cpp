// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The output formats of Combo3.
#include "conversion/Ausgabeformat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "values/Fehler.h"
#include "values/Zahlen.h"

namespace orva {

namespace {

// Digits of the whole-number part in groups of three, separated by ".".
void Gruppiert(std::string& aus, std::string_view ziffern) {
    const std::size_t n = ziffern.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) aus += '.';
        aus += ziffern[i];
    }
}

Wert AlsSingle(const Wert& wert) {
    const double zahl = wert.alsZahl();
    // Halfway between the largest single and 2^128: from here on rounding to nearest gives infinity.
    constexpr double Grenze = 0x1.ffffffp127;
    constexpr float Groesste = std::numeric_limits<float>::max();
    if (std::fabs(zahl) >= Grenze) throw Fehler(Ueberlauf);
    if (std::fabs(zahl) > Groesste) return Wert(zahl < 0 ? -Groesste : Groesste);
    return Wert(static_cast<float>(zahl));
}

Wert GerundetGruppiert(const Wert& wert) {
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    const double gerundet = std::nearbyint(wert.alsZahl());
    if (!(gerundet >= -2147483648.0 && gerundet <= 2147483647.0)) throw Fehler(Ueberlauf);
    const auto ganz = static_cast<std::int32_t>(gerundet);
    std::string text;
    if (ganz == 0) return Wert(std::move(text));  // "#" shows no lone zero
    char puffer[16];
    const std::uint32_t betrag = ganz < 0 ? 0u - static_cast<std::uint32_t>(ganz) : static_cast<std::uint32_t>(ganz);
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, betrag);
    (void)fehler;
    if (ganz < 0) text += '-';
    Gruppiert(text, std::string_view(puffer, static_cast<std::size_t>(ende - puffer)));
    return Wert(std::move(text));
}

// "##,##0.0..." with the given count of decimals; the rounding works on the decimal digits
// of the number written with 15 significant digits (a single too), a half away from zero.
std::string MitNachkommastellen(double zahl, int nachkomma) {
    const Dezimalform f = DezimalformVon(zahl, 15);
    // The digits of |zahl| times 10^nachkomma, down to the last digit shown.
    const int behalten = f.exponent + 1 + nachkomma;
    std::string ziffern;
    if (behalten > 0) {
        ziffern.reserve(static_cast<std::size_t>(behalten) + 1);
        for (int i = 0; i < behalten; ++i) ziffern += i < f.anzahl ? f.ziffern[i] : '0';
    }
    if (behalten >= 0 && behalten < f.anzahl && f.ziffern[behalten] >= '5') {
        int i = static_cast<int>(ziffern.size()) - 1;
        for (; i >= 0 && ziffern[static_cast<std::size_t>(i)] == '9'; --i) ziffern[static_cast<std::size_t>(i)] = '0';
        if (i >= 0)
            ++ziffern[static_cast<std::size_t>(i)];
        else
            ziffern.insert(ziffern.begin(), '1');
    }
    const bool null = ziffern.find_first_not_of('0') == std::string::npos;
    const auto nk = static_cast<std::size_t>(nachkomma);
    if (ziffern.size() < nk + 1) ziffern.insert(0, nk + 1 - ziffern.size(), '0');

    std::string text;
    text.reserve(ziffern.size() + ziffern.size() / 3 + 2);
    // A number that rounds to zero shows no sign.
    if (f.negativ && !null) text += '-';
    const std::string_view alle(ziffern);
    Gruppiert(text, alle.substr(0, alle.size() - nk));
    text += ',';
    text += alle.substr(alle.size() - nk);
    return text;
}

Wert MitNachkommastellen(const Wert& wert, int nachkomma) {
    if (wert.leer()) return Wert(std::string());
    double zahl = 0;
    if (wert.istText()) {
        try {
            zahl = TextAlsZahl(wert.text());
        } catch (const Fehler&) {
            return wert;  // a text that is no number stays as it is
        }
    } else {
        zahl = wert.alsZahl();
    }
    return Wert(MitNachkommastellen(zahl, nachkomma));
}

}  // namespace

Wert FormatiereWert(const Wert& wert, int formatIndex) {
    switch (formatIndex) {
        case 1: return AlsSingle(wert);
        case 2: return GerundetGruppiert(wert);
        case 3: return MitNachkommastellen(wert, 1);
        case 4: return MitNachkommastellen(wert, 2);
        case 5: return MitNachkommastellen(wert, 4);
        case 6: return MitNachkommastellen(wert, 8);
        default: return wert;
    }
}

}  // namespace orva
