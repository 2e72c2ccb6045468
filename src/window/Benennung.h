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

}  // namespace orva
