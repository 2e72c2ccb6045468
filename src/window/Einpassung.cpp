// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/Einpassung.h"

#include <algorithm>
#include <cmath>

#include "values/Utf8.h"

namespace orva {

namespace {

// Fits text into a pixel room by trying font sizes, breaks and cuts against measuring callbacks.
// passeZeileEin drives most of it: it searches a size for one line, then for two, and at last has
// mitteGekuerzt cut the text at the smallest size. feldraum runs the same size search on height
// alone. The functions keep no state between calls; they rely on the callbacks giving the same
// measure for the same text and size.
constexpr std::string_view Ellipse = "\xE2\x80\xA6";

}  // namespace

bool umbricht(int hoehe, int zeilenabstand) { return hoehe >= 2 * zeilenabstand; }

// The clamp comes before the cast, since a negative width would turn into a huge std::size_t; a
// width of 0 or less still allows 2 characters.
std::size_t hoechstensZeichen(int breite) { return 2 * static_cast<std::size_t>(std::max(breite, 1)); }

double passendeGroesse(double groesse, const std::function<bool(double)>& passt) {
    if (groesse <= Mindestgroesse || passt(groesse)) return groesse;
    // Size k is Mindestgroesse + k/2 points; `unten` is the answer unless a larger size fits, `oben` does not fit.
    int unten = 0;
    // From 9 points `oben` is 4: 8 is asked first, then 7.5 or 8.5. Mindestgroesse itself is never
    // asked, so a caller that must know whether it fits has to test the result.
    int oben = static_cast<int>(std::ceil((groesse - Mindestgroesse) * 2));
    while (oben - unten > 1) {
        const int mitte = (unten + oben) / 2;
        if (passt(Mindestgroesse + mitte / 2.0))
            unten = mitte;
        else
            oben = mitte;
    }
    return Mindestgroesse + unten / 2.0;
}

bool passtInZeile(std::string_view text, const Textbreite& mass, int breite) {
    return ZeichenAnzahl(text) <= hoechstensZeichen(breite) && mass(text) <= breite;
}

std::string mitteGekuerzt(std::string_view text, const Textbreite& mass, int breite) {
    if (passtInZeile(text, mass, breite)) return std::string(text);
    const std::size_t n = ZeichenAnzahl(text);
    // `vorn` characters of the start and `hinten` of the end.
    auto gekuerzt = [&](std::size_t vorn, std::size_t hinten) {
        std::string aus(text.substr(0, ByteStelle(text, vorn)));
        aus += Ellipse;
        aus += text.substr(ByteStelle(text, n - hinten));
        return aus;
    };
    auto passt = [&](std::size_t vorn, std::size_t hinten) {
        // The count is checked first: it keeps `n - hinten` from wrapping and makes sure at least
        // one character gives way to the ellipsis.
        return vorn + hinten < n && mass(gekuerzt(vorn, hinten)) <= breite;
    };
    // The most characters, shared evenly, by bisection; then either side takes one more while it fits.
    std::size_t passend = 0;
    std::size_t zuViel = std::min(n, hoechstensZeichen(breite));
    while (zuViel - passend > 1) {
        const std::size_t mitte = (passend + zuViel) / 2;
        if (passt((mitte + 1) / 2, mitte / 2))
            passend = mitte;
        else
            zuViel = mitte;
    }
    std::size_t vorn = (passend + 1) / 2;
    std::size_t hinten = passend / 2;
    // The even split can leave room on one side where the characters are narrow, so 3 + 2 may
    // still grow to 3 + 4.
    for (bool weiter = true; weiter;) {
        weiter = false;
        if (passt(vorn + 1, hinten)) ++vorn, weiter = true;
        if (passt(vorn, hinten + 1)) ++hinten, weiter = true;
    }
    return gekuerzt(vorn, hinten);
}

std::string zweiZeilen(std::string_view text, const Textbreite& mass, int breite) {
    if (ZeichenAnzahl(text) > 2 * hoechstensZeichen(breite)) return {};
    // The last separator after which the first line still fits; '.' is one byte and never part of a longer character.
    for (std::size_t i = text.size() - (text.empty() ? 0 : 1); i > 0; --i) {
        if (text[i - 1] != '.') continue;
        const std::string_view erste = text.substr(0, i);
        if (mass(erste) > breite) continue;
        const std::string_view zweite = text.substr(i);
        // An earlier break would only lengthen the second line, so the search ends here.
        // "1.234.567" is tried as "1.234." and "567" before "1." and "234.567".
        if (mass(zweite) > breite) return {};
        std::string zeilen(erste);
        zeilen += '\n';
        zeilen += zweite;
        return zeilen;
    }
    return {};
}

Zeilenbild passeZeileEin(std::string_view text, double grundgroesse, int breite, int hoehe,
                         const Schriftmessung& messung) {
    auto inZeilen = [&](double groesse, int zeilen) {
        const Schriftmasse masse = messung(groesse);
        // One line may be lower than the line spacing as long as its glyphs fit; two lines need
        // the full spacing twice.
        if (zeilen * masse.zeilenabstand > hoehe && (zeilen > 1 || masse.hoehe > hoehe)) return false;
        return zeilen == 1 ? passtInZeile(text, masse.breite, breite) : !zweiZeilen(text, masse.breite, breite).empty();
    };
    const double eine = passendeGroesse(grundgroesse, [&](double groesse) { return inZeilen(groesse, 1); });
    // Asked again because passendeGroesse also returns a size at which nothing fits.
    if (inZeilen(eine, 1)) return {eine, std::string(text), false};
    const double zwei = passendeGroesse(grundgroesse, [&](double groesse) { return inZeilen(groesse, 2); });
    if (inZeilen(zwei, 2)) return {zwei, zweiZeilen(text, messung(zwei).breite, breite), false};
    return {Mindestgroesse, mitteGekuerzt(text, messung(Mindestgroesse).breite, breite), true};
}

std::string tipMitText(std::string_view tip, std::string_view text) {
    std::string aus(tip);
    if (!aus.empty()) aus += '\n';
    aus += text;
    return aus;
}

Feldraum feldraum(int hoehe, double groesse, const std::function<int(double)>& zeilenhoehe, int oben, int unten) {
    auto passt = [&](double probe) { return zeilenhoehe(probe) + 2 * Zeilenluft <= hoehe; };
    std::optional<double> neu;
    if (!passt(groesse)) neu = passendeGroesse(groesse, passt);
    // With 20 pixels and a line of 16, `frei` is 1, so a padding of 3 shrinks to 1; a line too
    // high even at the smallest size gets 0.
    const int frei = std::max(0, (hoehe - zeilenhoehe(neu.value_or(groesse))) / 2 - Zeilenluft);
    return {neu, std::min(oben, frei), std::min(unten, frei)};
}

}  // namespace orva
