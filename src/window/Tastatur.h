// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

#include "window/Form1.h"

namespace orva {

// Where the keyboard goes, one answer for every toolkit: Tab by tab index with the category buttons one stop, the
// arrows within the group.

// The category buttons, from top to bottom (ties keep the window's order).
std::vector<Steuerelement*> Optionsgruppe(const Form1& form);

// The group's one stop in the tab order: its selected button, or while none is selected the one of the lowest tab
// index; nullptr where no button can hold the focus.
Steuerelement* Gruppenhalt(const Form1& form);

// Whether controls of a kind take the keyboard focus: all but the window, frames and labels.
bool NimmtFokus(Typ typ);

// Every control of a kind that takes the keyboard focus (NimmtFokus), by tab index (ties keep the
// window's order): the order Tab goes in, whichever of them it stops at now.
std::vector<Steuerelement*> Tabfolge(const Form1& form);

// The stops Tab goes through, by tab index (ties keep the window's order): every control that can hold the focus,
// of the group only its stop.
std::vector<Steuerelement*> Tabstopps(const Form1& form);

// Whether Tab stops at the control.
bool IstTabstopp(const Form1& form, const Steuerelement& element);

// Where Tab (forwards, or backwards with Shift) takes the focus from `von`: the next stop round; from a control off
// the stops, the next by its own tab index; from none, the first (or the last). nullptr where there is no stop.
Steuerelement* Tabziel(const Form1& form, const Steuerelement* von, bool rueckwaerts);

// The button an arrow moves the focus to from `option`: the next one (`schritt` 1, Down and Right) or the one before
// (-1, Up and Left) by their places from top to bottom that can hold the focus, from the last round to the first;
// nullptr where there is none other.
Steuerelement* Pfeilziel(const Form1& form, const Steuerelement& option, int schritt);

}  // namespace orva
