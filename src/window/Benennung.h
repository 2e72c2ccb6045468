// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "window/Form1.h"

namespace orva {

// What a screen reader is told of a control beyond its own text, one answer for every toolkit.

// A caption spelled out letter by letter for looks ("P R Ü F E N") as the word it spells ("Prüfen"): the letters
// joined, all but the first in small letters. Blanks at either end do not count. Empty for any other caption.
std::string Vorlesename(std::string_view caption);

enum class Benennungsart {
    Name,          // what the control is called: a label's caption before its field, a spelt-out caption
    Beschreibung,  // what the value shown is: a frame's caption for the value it holds
};

struct Benennung {
    Steuerelement* element;
    Benennungsart art;
    std::string text;
};

// Every name and description the window gives, in the window's order of the control that gives it: a label's
// caption names the field it stands before, a frame's caption describes the value in it, and a button with a
// spelt-out caption is called by the word.
std::vector<Benennung> Benennungen(Form1& form);

// The control beside a field whose caption says what the field's value is in (the given unit's symbol beside the
// value): a screen reader says it with the value, as it reads then. nullptr for none.
Steuerelement* Einheitsanzeige(Form1& form, const Steuerelement& feld);

// The control whose caption says what a control's value is: the frame that describes the value it holds (as in
// Benennungen), or else the unit beside a field (Einheitsanzeige). nullptr for none.
Steuerelement* Wertbeschreiber(Form1& form, const Steuerelement& element);

// Whether a screen reader is told a description of a control at all, whatever its texts read now: a control of a kind
// that takes the keyboard focus (by its tool tip), and one whose value a caption describes.
bool WirdBeschrieben(Form1& form, const Steuerelement& element);

// A control's whole description for a screen reader, as its texts read now: the caption of its Wertbeschreiber, then,
// for a control of a kind that takes the keyboard focus, its tool tip, each a sentence of its own ("MPa. Bitte Wert
// (Zahl) eingeben ..."). A tool tip shows only under the mouse: the keyboard's user, who comes to the control without
// it, hears the tip instead. A label's or frame's tip is left to the mouse. Empty where neither has a text.
std::string Beschreibungstext(Form1& form, const Steuerelement& element);

}  // namespace orva
