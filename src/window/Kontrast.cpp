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

double linear(std::uint8_t kanal) {
    const double wert = kanal / 255.0;
    return wert <= 0.04045 ? wert / 12.92 : std::pow((wert + 0.055) / 1.055, 2.4);
}

// The channel `t` of the way from `von` to `nach`, to the nearest step of the channel.
std::uint8_t zwischen(std::uint8_t von, std::uint8_t nach, double t) {
    return static_cast<std::uint8_t>(std::lround(von + t * (nach - von)));
}

}  // namespace

double leuchtdichte(Farbe farbe) {
    return 0.2126 * linear(farbe.rot) + 0.7152 * linear(farbe.gruen) + 0.0722 * linear(farbe.blau);
}

double kontrast(Farbe a, Farbe b) {
    const double la = leuchtdichte(a);
    const double lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Farbe genugAbstand(Farbe farbe, Farbe hintergrund, double mindest) {
    if (kontrast(farbe, hintergrund) >= mindest) return farbe;
    const Farbe ziel = kontrast(Schwarz, hintergrund) >= kontrast(Weiss, hintergrund) ? Schwarz : Weiss;
    for (int schritt = 1; schritt <= Annaeherungsschritte; ++schritt) {
        const double t = static_cast<double>(schritt) / Annaeherungsschritte;
        const Farbe probe{zwischen(farbe.rot, ziel.rot, t), zwischen(farbe.gruen, ziel.gruen, t),
                          zwischen(farbe.blau, ziel.blau, t)};
        if (kontrast(probe, hintergrund) >= mindest) return probe;
    }
    return ziel;
}

Farbe feldtext(Farbe hintergrund, bool aktiv) { return genugAbstand(aktiv ? Schwarz : Grau, hintergrund); }

Farbe platzhalter(Farbe hintergrund) { return genugAbstand(Grau, hintergrund); }

}  // namespace orva
