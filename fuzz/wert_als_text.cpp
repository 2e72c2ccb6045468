// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// WertAlsText on values of every kind and every bit pattern: it never raises an error, and a number shows
// in the display form (at most 15 or 7 significant digits, plain or with an exponent where the rule says,
// no trailing zeros, decimal comma) as a text that reads back to it within half a unit of the last digit.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "Eigenschaften.h"
#include "values/Fehler.h"
#include "values/Wert.h"

using namespace orva;
using namespace orva::fuzz;

namespace {

void pruefeRueckweg(double x, int stellen, const std::string& text, const std::string& fall);

// Checks the display form of a finite number shown with at most `stellen` significant digits.
void pruefeZahlform(double x, int stellen, const std::string& text) {
    const std::string fall = alsText(x) + " (" + std::to_string(stellen) + " digits) shows as \"" + text + "\"";
    std::string_view t = text;
    const bool minus = !t.empty() && t[0] == '-';
    if (minus) t.remove_prefix(1);
    if (minus != (x < 0)) verletzt("a text begins with \"-\" exactly for a negative number", fall);

    std::string_view mantisse = t, exponentTeil;
    const std::size_t e = t.find('E');
    if (e != std::string_view::npos) {
        mantisse = t.substr(0, e);
        exponentTeil = t.substr(e + 1);
    }
    const std::size_t komma = mantisse.find(',');
    const std::string_view ganz = mantisse.substr(0, komma);
    const std::string_view bruch = komma == std::string_view::npos ? std::string_view() : mantisse.substr(komma + 1);
    if (ganz.empty() || !nurZiffern(ganz) || !nurZiffern(bruch) || (komma != std::string_view::npos && bruch.empty()))
        verletzt("digits, at most one decimal comma with digits after it, no grouping", fall);
    if (!bruch.empty() && bruch.back() == '0') verletzt("no trailing zeros after the comma", fall);

    // The significant digits and the decimal exponent of the first one.
    std::string ziffern = std::string(ganz) + std::string(bruch);
    int exponent = 0;
    if (e != std::string_view::npos) {
        if (exponentTeil.size() < 3 || (exponentTeil[0] != '+' && exponentTeil[0] != '-') ||
            !nurZiffern(exponentTeil.substr(1)) || (exponentTeil.size() > 3 && exponentTeil[1] == '0'))
            verletzt("an exponent is a sign and at least two digits, no leading zero beyond two", fall);
        if (ganz.size() != 1 || ganz[0] == '0') verletzt("one digit from 1 to 9 before the comma of an exponent", fall);
        std::from_chars(exponentTeil.data() + 1, exponentTeil.data() + exponentTeil.size(), exponent);
        if (exponentTeil[0] == '-') exponent = -exponent;
        if (exponent >= -4 && exponent < stellen) verletzt("the exponent form only outside 1E-04 to 10^digits", fall);
    } else {
        if (ganz.size() > 1 && ganz[0] == '0') verletzt("no leading zero before the comma", fall);
        const std::size_t erste = ziffern.find_first_not_of('0');
        if (erste == std::string::npos) {
            if (text != "0") verletzt("zero shows as \"0\"", fall);
            if (x != 0) verletzt("only zero shows as \"0\"", fall);
            return;
        }
        exponent = static_cast<int>(ganz.size()) - 1 - static_cast<int>(erste);
        if (exponent < -4 || exponent >= stellen) verletzt("the plain form only from 1E-04 to below 10^digits", fall);
        ziffern.erase(0, erste);
    }
    if (static_cast<int>(ziffern.size()) > stellen) verletzt("at most the precision's significant digits", fall);
    pruefeRueckweg(x, stellen, text, fall);
}

// The text reads back to the number it shows, within half a unit of its last digit.
void pruefeRueckweg(double x, int stellen, const std::string& text, const std::string& fall) {
    double y = 0;
    try {
        y = TextAlsZahl(text);
    } catch (const Fehler& f) {
        // Rounded to 15 digits, the top of the double range shows as a number just beyond it.
        if (f.Nummer() == Ueberlauf && stellen == 15 && std::fabs(x) > GroessteFuenfzehnstellige) return;
        verletzt("the text of a number reads back", fall + ": error " + std::to_string(f.Nummer()));
    }
    // Half a unit of the last shown digit, and half a step of the double the text reads as.
    const double grenze = (0.5 * std::pow(10.0, 1 - stellen) + 0x1p-52) * (1 + 1e-9) * std::fabs(x);
    if (!(std::fabs(y - x) <= grenze + 2 * std::numeric_limits<double>::denorm_min()))
        verletzt("the text is the number rounded to nearest", fall + ", reads back as " + alsText(y));
    if (stellen == 15 && WertAlsText(Wert(y)) != text)
        verletzt("the text reads back to a number that shows the same", fall + ", reads back as " + alsText(y));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    FuzzedDataProvider anbieter(daten, groesse);
    const Wert wert = zufallsWert(anbieter, true);
    std::string text;
    try {
        text = WertAlsText(wert);
    } catch (...) {
        verletzt("WertAlsText never raises an error", WertBeschreibung(wert));
    }
    switch (wert.art()) {
        case Art::Empty:
            if (!text.empty()) verletzt("empty shows as the empty text", text);
            break;
        case Art::String:
            if (text != wert.text())
                verletzt("a text shows unchanged", sichtbar(wert.text()) + " -> " + sichtbar(text));
            break;
        case Art::Integer:
        case Art::Long:
            if (text != std::to_string(static_cast<long>(wert.alsZahl())))
                verletzt("a whole number shows with all its digits", WertBeschreibung(wert) + " -> " + text);
            break;
        case Art::Single:
        case Art::Double:
            if (std::isfinite(wert.alsZahl())) pruefeZahlform(wert.alsZahl(), wert.art() == Art::Single ? 7 : 15, text);
            break;
    }
    return 0;
}
