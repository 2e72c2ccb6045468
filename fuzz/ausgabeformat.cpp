// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// FormatiereWert on results of every kind and any format index: formats 3 to 6 never fail and give
// "##,##0.0..." texts close to the number, format 2 a grouped whole number or error 6 outside 32 bits,
// format 1 the nearest single or error 6 beyond its range; a failing format leaves the result alone.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include "Eigenschaften.h"
#include "conversion/Ausgabeformat.h"
#include "values/Fehler.h"

using namespace orva;
using namespace orva::fuzz;

namespace {

// Equal kind and content; a NaN equals itself here.
bool dasselbe(const Wert& a, const Wert& b) { return WertBeschreibung(a) == WertBeschreibung(b); }

// The number a result stands for, as the format stage reads it; nothing for a text that is no number.
struct Zahl {
    bool gelesen = false;
    int fehler = 0;
    double wert = 0;
};

Zahl zahlVon(const Wert& w) {
    Zahl z;
    try {
        z.wert = w.alsZahl();
        z.gelesen = true;
    } catch (const Fehler& f) {
        z.fehler = f.Nummer();
    }
    return z;
}

void pruefeNachkomma(const Wert& vorher, const Wert& nachher, int nachkomma, const std::string& fall) {
    const Zahl z = zahlVon(vorher);
    if (!z.gelesen && !vorher.leer()) {
        if (!dasselbe(nachher, vorher)) verletzt("a text that is no number stays as it is", fall);
        return;
    }
    if (!nachher.istText()) verletzt("formats 3 to 6 give a text", fall);
    // An empty result may stay empty or show as zero; the window never shapes one but after a report.
    if (vorher.leer() && nachher.text().empty()) return;
    const std::string& text = nachher.text();
    std::string_view t = text;
    const bool minus = !t.empty() && t[0] == '-';
    if (minus) t.remove_prefix(1);
    const std::size_t komma = t.find(',');
    if (komma == std::string_view::npos || t.size() - komma - 1 != static_cast<std::size_t>(nachkomma))
        verletzt("exactly the format's count of decimals after one comma", fall + " -> " + text);
    const std::string_view bruch = t.substr(komma + 1);
    if (!std::all_of(bruch.begin(), bruch.end(), istZiffer))
        verletzt("only digits after the comma", fall + " -> " + text);
    const std::string_view ganz = t.substr(0, komma);
    if (!istGruppiert(ganz, true))
        verletzt("the whole part in groups of three, at least one digit", fall + " -> " + text);
    if (minus && ganz == "0" && bruch.find_first_not_of('0') == std::string_view::npos)
        verletzt("a number shown as zero has no sign", fall + " -> " + text);
    if (!vorher.leer() && minus && !(z.wert < 0)) verletzt("only a negative number has a sign", fall + " -> " + text);

    double y = 0;
    try {
        y = TextAlsZahl(text);
    } catch (const Fehler& f) {
        // Rounded to 15 digits first, the top of the double range becomes a number just beyond it.
        if (f.Nummer() == Ueberlauf && std::fabs(z.wert) > GroessteFuenfzehnstellige) return;
        verletzt("the shaped text reads back", fall + " -> " + text + ": error " + std::to_string(f.Nummer()));
    }
    // Rounded first to the significant digits of its kind, then to the shown decimals.
    const double signifikant = vorher.art() == Art::Single ? 5.1e-7 : 5.3e-15;
    const double grenze = 0.5 * std::pow(10.0, -nachkomma) * (1 + 1e-9) + signifikant * std::fabs(z.wert);
    if (!(std::fabs(y - z.wert) <= grenze))
        verletzt("the shaped text is the number rounded to the shown decimals",
                 fall + " -> " + text + " reads as " + alsText(y));
}

void pruefeSingle(const Wert& vorher, const Wert& nachher, int fehler, const std::string& fall) {
    const Zahl z = zahlVon(vorher);
    if (!z.gelesen) {
        if (fehler != z.fehler) verletzt("format 1 reports the reading error of a text", fall);
        return;
    }
    const double betrag = std::fabs(z.wert);
    constexpr double groesste = std::numeric_limits<float>::max();
    if (fehler == 0) {
        if (nachher.art() != Art::Single) verletzt("format 1 gives a single", fall);
        if (betrag <= groesste && nachher.alsZahl() != static_cast<double>(static_cast<float>(z.wert)))
            verletzt("format 1 gives the nearest single", fall + " -> " + alsText(nachher.alsZahl()));
    }
    if (betrag <= groesste && fehler != 0) verletzt("format 1 takes every number up to the largest single", fall);
    if (betrag > groesste * (1 + 0x1p-23) && fehler != Ueberlauf)
        verletzt("format 1 refuses numbers beyond the single range with error 6", fall);
}

void pruefeGanzzahl(const Wert& vorher, const Wert& nachher, int fehler, const std::string& fall) {
    const Zahl z = zahlVon(vorher);
    if (!z.gelesen) {
        if (fehler != z.fehler) verletzt("format 2 reports the reading error of a text", fall);
        return;
    }
    const double gerundet = std::nearbyint(z.wert);
    if (!(gerundet >= -2147483648.0 && gerundet <= 2147483647.0)) {
        if (fehler != Ueberlauf) verletzt("format 2 refuses whole numbers beyond 32 bits with error 6", fall);
        return;
    }
    if (fehler != 0) verletzt("format 2 takes every number that rounds into 32 bits", fall);
    if (!nachher.istText()) verletzt("format 2 gives a text", fall);
    std::string_view t = nachher.text();
    if (gerundet == 0) {
        if (!t.empty()) verletzt("format 2 shows nothing for zero", fall + " -> " + nachher.text());
        return;
    }
    const bool minus = t[0] == '-';
    if (minus) t.remove_prefix(1);
    if (minus != (gerundet < 0) || !istGruppiert(t, false))
        verletzt("format 2 groups the digits in threes without leading zeros", fall + " -> " + nachher.text());
    if (TextAlsZahl(nachher.text()) != gerundet)
        verletzt("format 2 rounds to the nearest whole number, a half to even", fall + " -> " + nachher.text());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    FuzzedDataProvider anbieter(daten, groesse);
    const int format = anbieter.ConsumeIntegralInRange<int>(-2, 8);
    // The program never holds an infinity or NaN in a result; they still must not crash the stage.
    const bool nichtEndlich = anbieter.ConsumeIntegralInRange<int>(0, 15) == 0;
    const Wert vorher = zufallsWert(anbieter, nichtEndlich);
    const std::string fall = "format " + std::to_string(format) + ", " + sichtbar(WertBeschreibung(vorher));

    Wert nachher = vorher;
    int fehler = 0;
    try {
        nachher = FormatiereWert(vorher, format);
    } catch (const Fehler& f) {
        fehler = f.Nummer();
    }
    if (fehler != 0) {
        if (format != 1 && format != 2) verletzt("only formats 1 and 2 raise errors", fall);
        if (fehler != Ueberlauf && fehler != Typunvertraeglich) verletzt("formats raise only errors 6 and 13", fall);
        if (!dasselbe(nachher, vorher)) verletzt("a failing format stores nothing", fall);
    }
    if (nichtEndlich) return 0;

    switch (format) {
        case 1: pruefeSingle(vorher, nachher, fehler, fall); break;
        case 2: pruefeGanzzahl(vorher, nachher, fehler, fall); break;
        case 3: pruefeNachkomma(vorher, nachher, 1, fall); break;
        case 4: pruefeNachkomma(vorher, nachher, 2, fall); break;
        case 5: pruefeNachkomma(vorher, nachher, 4, fall); break;
        case 6: pruefeNachkomma(vorher, nachher, 8, fall); break;
        default:
            if (!dasselbe(nachher, vorher))
                verletzt("the first format and unknown indices leave the result alone", fall);
    }
    return 0;
}
