// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

// What the page and its stylesheet agree on, whoever writes them: the ids and classes of a control's elements, the
// fonts, and the borders and paddings the stylesheet gives each kind, which fitting a text into its room takes off.

#include <string>

#include "window/Steuerelement.h"

namespace orva::web {

// The web's pixel: 96 of them an inch, whatever the screen.
inline constexpr double CssDpi = 96;

// The layout's places and sizes on the page.
int px(int twips);

// The id of the box that stands at a control's place: the control's name.
std::string huellenId(const Gestalt& gestalt);
// The id of the element that takes the focus and carries the control's name: the box itself, or a list's field and
// an option button's circle inside it.
std::string feldId(const Gestalt& gestalt);
// The id of a frame's caption, of a list's entries and of one entry.
std::string titelId(const Gestalt& gestalt);
std::string eintraegeId(const Gestalt& gestalt);
std::string eintragId(const Gestalt& gestalt, std::size_t index);

// The class of each kind's box.
const char* klasse(Typ typ);

// The one name the option buttons share: they are one group.
inline constexpr const char* Gruppenname = "optionen";

// The font families a layout font asks for, then the stand-ins where the system lacks it: Liberation Sans has
// Arial's measures, and the system's sans-serif comes last.
std::string familien(const Schrift& schrift);
// The whole CSS font at a size in points.
std::string cssSchrift(const Schrift& schrift, double groesse);
// A size in points as CSS writes it.
std::string punkte(double groesse);

// Borders and paddings, in CSS pixels, on each side: what is left of a control's room for its text.
inline constexpr int Feldrand = 1;        // a field's border
inline constexpr int Feldpolster = 2;     // a field's padding left and right
inline constexpr int Knopfrand = 2;       // a button's border
inline constexpr int Knopfpolster = 3;    // a button's padding left and right
inline constexpr int Optionskreis = 13;   // an option button's circle
inline constexpr int Optionsabstand = 4;  // around the circle, before the caption
inline constexpr int Aufklapper = 16;     // the width of a list's button that opens it
inline constexpr int Titeleinzug = 6;     // a frame's caption from its edges
inline constexpr int Titelpolster = 2;    // a frame's caption's padding left and right

// The room a control gives the text of its caption or of its entries, in CSS pixels.
int textbreite(const Gestalt& gestalt);

}  // namespace orva::web
