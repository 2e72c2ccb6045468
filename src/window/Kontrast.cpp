// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/Kontrast.h"

#include <algorithm>
#include <cmath>

namespace orva {

namespace {

// A colour is moved towards black or white in this many steps at most: small ones, so that it goes no farther than
// it must.
constexpr int Annaeherungsschritte = 20;

// Undoes the sRGB transfer curve for one channel in 0 to 1: a straight piece near black, a power
// curve above it. A channel of 0.5 gives about 0.21, so averaging raw channels would misjudge
// brightness.
double linear(double kanal) { return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4); }

// Clamping before scaling keeps the narrowing cast within 0 to 255; rounding goes to the nearest
// step, so 0.5 becomes 128.
std::uint8_t aufAchtBit(double kanal) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(kanal, 0.0, 1.0) * 255));
}

Farbe alsFarbe(const Farbanteile& farbe) {
    return {aufAchtBit(farbe.rot), aufAchtBit(farbe.gruen), aufAchtBit(farbe.blau)};
}

}  // namespace

Farbanteile anteile(Farbe farbe) { return {farbe.rot / 255.0, farbe.gruen / 255.0, farbe.blau / 255.0}; }

// Snaps a fine colour to the nearest one 8 bits can hold: 0.5 comes back as 128 / 255. The Farbe
// overloads pass it as `tiefe`.
Farbanteile achtBit(const Farbanteile& farbe) { return anteile(alsFarbe(farbe)); }

// The weights add up to 1, so black gives 0 and white gives 1.
double leuchtdichteFein(const Farbanteile& farbe) {
    return 0.2126 * linear(farbe.rot) + 0.7152 * linear(farbe.gruen) + 0.0722 * linear(farbe.blau);
}

double leuchtdichte(Farbe farbe) { return leuchtdichteFein(anteile(farbe)); }

double kontrastFein(const Farbanteile& a, const Farbanteile& b) {
    const double la = leuchtdichteFein(a);
    const double lb = leuchtdichteFein(b);
    // Taking the lighter colour on top makes the order of the arguments irrelevant. Equal colours
    // give 1, black and white 1.05 / 0.05 = 21; the added 0.05 also keeps the divisor above zero
    // for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double kontrast(Farbe a, Farbe b) { return kontrastFein(anteile(a), anteile(b)); }

Farbanteile genugAbstand(const Farbanteile& farbe, const Farbanteile& hintergrund, double mindest,
                         const Farbtiefe& tiefe) {
    // A colour with enough contrast is returned untouched, without passing through `tiefe`.
    if (kontrastFein(farbe, hintergrund) >= mindest) return farbe;
    const Farbanteile schwarz{0, 0, 0};
    const Farbanteile weiss{1, 1, 1};
    // The end with more contrast is the target, even if the colour starts nearer the other one; a
    // tie goes to black.
    const Farbanteile ziel = kontrastFein(schwarz, hintergrund) >= kontrastFein(weiss, hintergrund) ? schwarz : weiss;
    for (int schritt = 1; schritt <= Annaeherungsschritte; ++schritt) {
        // Each step starts from the original colour, so rounding by `tiefe` does not add up. Step
        // 5 gives t = 0.25 and takes a channel of 0.5 to 0.375 on the way to black.
        const double t = static_cast<double>(schritt) / Annaeherungsschritte;
        const Farbanteile probe =
            tiefe({farbe.rot + t * (ziel.rot - farbe.rot), farbe.gruen + t * (ziel.gruen - farbe.gruen),
                   farbe.blau + t * (ziel.blau - farbe.blau)});
        if (kontrastFein(probe, hintergrund) >= mindest) return probe;
    }
    // Reached when no step met `mindest`; the contrast of the result can then be below it.
    return ziel;
}

Farbe genugAbstand(Farbe farbe, Farbe hintergrund, double mindest) {
    // With achtBit the contrast is tested on the rounded colour, so the final conversion does not
    // change what was accepted.
    return alsFarbe(genugAbstand(anteile(farbe), anteile(hintergrund), mindest, achtBit));
}

Farbanteile feldtext(const Farbanteile& hintergrund, bool aktiv, const Farbtiefe& tiefe) {
    // Only the starting colour depends on `aktiv`. On a dark background either one is moved
    // towards white once its contrast falls short.
    return genugAbstand(anteile(aktiv ? Schwarz : Grau), hintergrund, Mindestkontrast, tiefe);
}

Farbe feldtext(Farbe hintergrund, bool aktiv) { return alsFarbe(feldtext(anteile(hintergrund), aktiv, achtBit)); }

Farbanteile platzhalter(const Farbanteile& hintergrund, const Farbtiefe& tiefe) {
    // Same start and minimum as feldtext for an inactive field, so both give the same colour on
    // the same background.
    return genugAbstand(anteile(Grau), hintergrund, Mindestkontrast, tiefe);
}

Farbe platzhalter(Farbe hintergrund) { return alsFarbe(platzhalter(anteile(hintergrund), achtBit)); }

}  // namespace orva
