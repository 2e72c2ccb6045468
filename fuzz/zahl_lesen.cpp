// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// TextAlsZahl on any text: it accepts exactly the German number forms, reads them to the nearest double,
// raises only errors 13 and 6, and what it reads shows as a text that reads back to the same 15 digits.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "Eigenschaften.h"
#include "values/Fehler.h"
#include "values/Wert.h"

using namespace orva;
using namespace orva::fuzz;

namespace {

// The reading rule written out on its own: blanks, sign, digits with points anywhere, a comma and digits,
// an exponent, blanks. Gives the text as std::from_chars reads it and the decimal magnitude of the
// first significant digit (0 for a zero), or nothing for a text that is no number.
struct Gelesen {
    std::string punktform;
    bool negativ = false;
    bool null = true;
    long long groessenordnung = 0;
};

std::optional<Gelesen> lies(std::string_view t) {
    Gelesen g;
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) g.negativ = t[i++] == '-';
    std::string ganz, bruch;
    for (; i < t.size() && (istZiffer(t[i]) || t[i] == '.'); ++i)
        if (t[i] != '.') ganz += t[i];
    if (i < t.size() && t[i] == ',')
        for (++i; i < t.size() && istZiffer(t[i]); ++i) bruch += t[i];
    if (ganz.empty() && bruch.empty()) return std::nullopt;
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool minus = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) minus = t[i++] == '-';
        if (i == t.size() || !istZiffer(t[i])) return std::nullopt;
        for (; i < t.size() && istZiffer(t[i]); ++i) exponent = std::min(exponent * 10 + (t[i] - '0'), 1'000'000LL);
        if (minus) exponent = -exponent;
    }
    while (i < t.size() && t[i] == ' ') ++i;
    if (i != t.size()) return std::nullopt;

    const std::size_t ersteGanz = ganz.find_first_not_of('0');
    const std::size_t ersteBruch = bruch.find_first_not_of('0');
    if (ersteGanz != std::string::npos) {
        g.null = false;
        g.groessenordnung = static_cast<long long>(ganz.size() - ersteGanz) + exponent;
    } else if (ersteBruch != std::string::npos) {
        g.null = false;
        g.groessenordnung = -static_cast<long long>(ersteBruch) + exponent;
    }
    g.punktform = (ganz.empty() ? "0" : ganz) + "." + bruch + "0e" + std::to_string(exponent);
    return g;
}

// What the window shows for x must read back to a number that shows the same.
void pruefeRundreise(double x) {
    const std::string text = WertAlsText(Wert(x));
    double y = 0;
    try {
        y = TextAlsZahl(text);
    } catch (const Fehler& f) {
        // Rounded to 15 digits, the top of the double range shows as a number just beyond it.
        if (f.Nummer() == Ueberlauf && std::fabs(x) > GroessteFuenfzehnstellige) return;
        verletzt("the shown text of a number reads back",
                 alsText(x) + " shows as " + text + ", error " + std::to_string(f.Nummer()));
    }
    if (WertAlsText(Wert(y)) != text)
        verletzt("the shown text reads back to the same 15 digits", alsText(x) + " -> " + text + " -> " + alsText(y));
    const double abweichung = std::fabs(y - x);
    // Half a unit of the 15th digit, and half a step of the double the text reads as.
    if (!(abweichung <= 5.3e-15 * std::fabs(x) || abweichung <= std::numeric_limits<double>::denorm_min()))
        verletzt("the shown text is within half a unit of the 15th digit",
                 alsText(x) + " -> " + text + " -> " + alsText(y));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const std::optional<Gelesen> erwartet = lies(text);

    double x = 0;
    int fehler = 0;
    try {
        x = TextAlsZahl(text);
    } catch (const Fehler& f) {
        fehler = f.Nummer();
    }
    if (fehler != 0 && fehler != Typunvertraeglich && fehler != Ueberlauf)
        verletzt("TextAlsZahl raises only errors 13 and 6", sichtbar(text) + ": " + std::to_string(fehler));

    if (!erwartet) {
        if (fehler != Typunvertraeglich)
            verletzt("a text that is no number raises error 13",
                     sichtbar(text) + ": " + (fehler ? "error " + std::to_string(fehler) : "read as " + alsText(x)));
        return 0;
    }
    if (fehler == Typunvertraeglich) verletzt("a number is not refused as no number", sichtbar(text));

    // Decimal magnitudes far beyond the double range decide the outcome without reading the digits.
    const bool zuGross = !erwartet->null && erwartet->groessenordnung > 310;
    const bool zuKlein = !erwartet->null && erwartet->groessenordnung < -330;
    if (zuGross || zuKlein || erwartet->null) {
        if (zuGross && fehler != Ueberlauf) verletzt("a number beyond the double range is error 6", sichtbar(text));
        if (!zuGross && (fehler != 0 || x != 0 || std::signbit(x) != erwartet->negativ))
            verletzt("zero and numbers below the smallest double read as a signed zero",
                     sichtbar(text) + " -> " + alsText(x));
        return 0;
    }

    double referenz = 0;
    const std::string& p = erwartet->punktform;
    const auto [ende, ergebnis] = std::from_chars(p.data(), p.data() + p.size(), referenz);
    (void)ende;
    if (ergebnis == std::errc::result_out_of_range) {
        const bool gross = erwartet->groessenordnung > 0;
        if (gross ? fehler != Ueberlauf : (fehler != 0 || x != 0))
            verletzt("numbers just outside the double range: error 6 above, zero below",
                     sichtbar(text) + (fehler ? " error " + std::to_string(fehler) : " -> " + alsText(x)));
        return 0;
    }
    if (erwartet->negativ) referenz = -referenz;
    if (fehler != 0)
        verletzt("a number inside the double range is read", sichtbar(text) + ": error " + std::to_string(fehler));
    if (std::bit_cast<std::uint64_t>(x) != std::bit_cast<std::uint64_t>(referenz))
        verletzt("a number is read as the nearest double",
                 sichtbar(text) + " -> " + alsText(x) + ", nearest is " + alsText(referenz));
    pruefeRundreise(x);
    return 0;
}
