// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "window/Steuerelement.h"

namespace orva {

// How a binding shows a change of the model's list, in two steps: first the entries, then the selected entry and
// the field's text as the toolkit shows them after the first.

// How the entries shown become the model's: entries added after those shown are added at the end, anything else is
// a new list, and the same entries again change nothing.
struct Eintragsschritte {
    bool leeren = false;      // the entries shown go first: the model's are another list
    std::size_t anhaengenAb;  // the model's entries from this one on are added at the end
};
Eintragsschritte Eintragsabgleich(const std::vector<std::string>& gezeigt, const Steuerelement& liste);

// How the selected entry and the field shown (once the entries are the model's) become the model's: a new selected
// entry is selected, and without a selected entry the field keeps what the user typed, with its caret and
// selection; the field shows the model's text whenever it differs.
struct Auswahlschritte {
    bool waehlen = false;        // the selected entry becomes the model's ListIndex, showing its text
    bool textSetzen = false;     // then the field's text becomes the model's Text
    bool caretBehalten = false;  // the field keeps its caret and selection where they were
};
Auswahlschritte Auswahlabgleich(int gewaehlt, const std::string& text, const Steuerelement& liste);

}  // namespace orva
