// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

// The contrast of colours as accessibility guidelines measure it, and colours moved just far enough to reach it,
// whatever draws them.

#include <functional>

#include "window/Steuerelement.h"

namespace orva {

inline constexpr Farbe Schwarz{0x00, 0x00, 0x00};
inline constexpr Farbe Weiss{0xff, 0xff, 0xff};
// A dark blue behind a chosen entry of a field the layout colours, white on it: readable whatever the theme.
inline constexpr Farbe Markiert{0x1f, 0x4e, 0x8c};
// Middle grey, for a disabled field's text and a placeholder: paler than the black of an enabled text, and moved
// only as far as the field's colour needs.
inline constexpr Farbe Grau{0x80, 0x80, 0x80};

// The least contrast of normal text against its background that the guidelines accept.
inline constexpr double Mindestkontrast = 4.5;

// The least contrast of a control's outline (an option's circle, a focus ring) against what surrounds it.
inline constexpr double Umrisskontrast = 3.0;

// A colour's red, green and blue, each from 0 to 1, as finely as the toolkit that draws it holds them.
struct Farbanteile {
    double rot, gruen, blau;
    friend bool operator==(const Farbanteile&, const Farbanteile&) = default;
};

// The shares of a plain colour.
Farbanteile anteile(Farbe farbe);

// How finely a toolkit holds a colour: the colour it holds for the given shares. A colour moved towards more
// contrast is measured as it is held, and so as it is drawn.
using Farbtiefe = std::function<Farbanteile(const Farbanteile&)>;

// Eight bits a channel, as Farbe holds a colour.
Farbanteile achtBit(const Farbanteile& farbe);

// A colour's relative luminance, from 0 (black) to 1 (white).
double leuchtdichte(Farbe farbe);
double leuchtdichteFein(const Farbanteile& farbe);

// The contrast of two colours, from 1 to 21: (L1 + 0.05) / (L2 + 0.05) of their relative luminances.
double kontrast(Farbe a, Farbe b);
double kontrastFein(const Farbanteile& a, const Farbanteile& b);

// The colour `farbe`, moved towards black or white (whichever lies farther from the background) in small steps
// until it reaches `mindest` against `hintergrund`: unchanged where it does already.
Farbe genugAbstand(Farbe farbe, Farbe hintergrund, double mindest = Mindestkontrast);
// The same, for a toolkit that holds colours `tiefe` finely; each colour tried is measured as `tiefe` holds it.
Farbanteile genugAbstand(const Farbanteile& farbe, const Farbanteile& hintergrund, double mindest,
                         const Farbtiefe& tiefe);

// The text of a field whose background the layout fixes: black, or grey where the field is disabled, either moved
// as far as the background needs.
Farbe feldtext(Farbe hintergrund, bool aktiv);
Farbanteile feldtext(const Farbanteile& hintergrund, bool aktiv, const Farbtiefe& tiefe);

// A placeholder's grey on a field's background.
Farbe platzhalter(Farbe hintergrund);
Farbanteile platzhalter(const Farbanteile& hintergrund, const Farbtiefe& tiefe);

}  // namespace orva
