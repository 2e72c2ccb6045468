// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>

#include "window/Kontrast.h"

namespace orva {

// The rules of contrast are the window model's (window/Kontrast.h); these give them Qt's colours and palettes.

// The plain colour of a Qt colour, and back.
Farbe alsFarbe(const QColor& farbe);
QColor alsQColor(Farbe farbe);

// A Qt colour's shares, as finely as Qt holds them (16 bits a channel), and back.
Farbanteile anteile(const QColor& farbe);
QColor alsQColor(const Farbanteile& farbe);

// The contrast of two colours as accessibility guidelines measure it, from 1 to 21.
double kontrast(const QColor& a, const QColor& b);

// The colour a control's outline is drawn with on the window: the theme's own (its Mid, between the light and dark
// edges it draws frames with), moved just far enough from the window's colour to reach Umrisskontrast.
QColor umriss(const QPalette& farben, QPalette::ColorGroup gruppe);

// The colour of the focus ring on the ground role `grund`: the theme's highlight, moved far enough from the ground to
// reach Mindestkontrast, so that it keeps Umrisskontrast on the shading a style gives a button's face.
QColor fokusring(const QPalette& farben, QPalette::ColorRole grund);

// The text roles of a palette and the background each is drawn on.
struct Farbpaar {
    QPalette::ColorRole text;
    QPalette::ColorRole hintergrund;
};
inline constexpr Farbpaar Textfarben[] = {
    {QPalette::WindowText, QPalette::Window},       {QPalette::Text, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button},       {QPalette::HighlightedText, QPalette::Highlight},
    {QPalette::ToolTipText, QPalette::ToolTipBase},
};

// The theme's palette with every text colour, in every state, moved just far enough away from its background to
// reach Mindestkontrast: the theme's look stays where it is readable, and a disabled text stays paler than an
// enabled one where the theme makes it so.
QPalette lesbar(QPalette farben);

// The palette of a field whose background the layout fixes (the pale yellow of the lists and the value): dark text
// on it, the lists' arrows and the open list's entries too, whatever the theme.
QPalette feldpalette(QPalette farben, const QColor& hintergrund);

}  // namespace orva
