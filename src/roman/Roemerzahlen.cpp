// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The Roman routines: decimal numbers to Roman numerals and back.
#include "roman/Roemerzahlen.h"

#include <cmath>
#include <cstddef>

#include "values/Utf8.h"

namespace orva {

namespace {

struct Ziffer {
    int wert;
    char buchstabe;
};

constexpr Ziffer ziffern[] = {{1000, 'M'}, {500, 'D'}, {100, 'C'}, {50, 'L'}, {10, 'X'}, {5, 'V'}, {1, 'I'}};

struct Ersetzung {
    std::string_view muster, ersatz;
};

// The order matters: 9 is built as "VIIII", becomes "VIV" and then "IX".
constexpr Ersetzung ersetzungen[] = {{"IIII", "IV"}, {"XXXX", "XL"}, {"CCCC", "CD"},
                                     {"VIV", "IX"},  {"LXL", "XC"},  {"DCD", "CM"}};

// One character of the table is one code point of the UTF-8 text.
std::size_t zeichenlaenge(std::string_view text, std::size_t i) {
    std::size_t ende = i + 1;
    while (ende < text.size() && IstFortsetzungsbyte(text[ende])) ++ende;
    return ende - i;
}

bool ist(const Wert& zeichen, char buchstabe) {
    return zeichen.istText() && zeichen.text().size() == 1 && zeichen.text()[0] == buchstabe;
}

// What the character at a position adds, looking one place back and one ahead.
int beitrag(const Wert& c, const Wert& p, const Wert& q) {
    if (ist(c, 'M')) return ist(p, 'C') ? 0 : 1000;
    if (ist(c, 'D')) return ist(p, 'C') ? 0 : 500;
    if (ist(c, 'C')) {
        if (ist(p, 'X')) return 0;
        return ist(q, 'M') ? 900 : ist(q, 'D') ? 400 : 100;
    }
    if (ist(c, 'L')) return ist(p, 'X') ? 0 : 50;
    if (ist(c, 'X')) {
        if (ist(p, 'I')) return 0;
        return ist(q, 'C') ? 90 : ist(q, 'L') ? 40 : 10;
    }
    if (ist(c, 'V')) return ist(p, 'I') ? 0 : 5;
    if (ist(c, 'I')) return ist(q, 'X') ? 9 : ist(q, 'V') ? 4 : 1;
    return 0;
}

}  // namespace

std::string ZahlAlsRoemisch(double zahl, int& status) {
    const double n = std::trunc(std::fabs(zahl));
    // Written this way round so that a NaN is refused too.
    if (!(n > 0 && n <= GroessteRoemischeZahl)) {
        status = KeineGueltigeZahl;
        return {};
    }

    double rest = n;
    std::string zahlzeichen;
    for (const Ziffer& z : ziffern) {
        while (rest >= z.wert) {
            zahlzeichen += z.buchstabe;
            rest -= z.wert;
        }
    }

    // The additive form holds each pattern at most once.
    for (const Ersetzung& e : ersetzungen) {
        const std::size_t stelle = zahlzeichen.find(e.muster);
        if (stelle != std::string::npos) zahlzeichen.replace(stelle, e.muster.size(), e.ersatz);
    }
    return zahlzeichen;
}

std::optional<std::int16_t> RoemischAlsZahl(Roemerzahlen& modul, std::string_view text, int& status) {
    const std::size_t anfang = text.find_first_not_of(' ');
    text = anfang == std::string_view::npos ? std::string_view()
                                            : text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
    const std::size_t n = ZeichenAnzahl(text);
    if (n > LaengsteRoemischeZahl) {
        status = KeineGueltigeZahl;
        return std::nullopt;
    }

    // Filled anew for each text: no character of an earlier text may stand beside this one.
    modul.zeichen.fill(Wert());
    for (std::size_t i = 0, stelle = 1; i < text.size(); ++stelle) {
        const std::size_t laenge = zeichenlaenge(text, i);
        modul.zeichen[stelle] = Wert(std::string(text.substr(i, laenge)));
        i += laenge;
    }

    int summe = 0;
    for (modul.position = 1; modul.position <= static_cast<std::int16_t>(n); ++modul.position) {
        const auto i = static_cast<std::size_t>(modul.position);
        summe += beitrag(modul.zeichen[i], modul.zeichen[i - 1], modul.zeichen[i + 1]);
    }
    return static_cast<std::int16_t>(summe);
}

std::optional<std::int16_t> RoemischAlsZahl(std::string_view text, int& status) {
    Roemerzahlen modul;
    return RoemischAlsZahl(modul, text, status);
}

}  // namespace orva
