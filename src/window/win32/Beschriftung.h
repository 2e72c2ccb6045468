// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "window/win32/Bindung.h"

namespace orva {
namespace win32 {

// Labels are drawn by the binding (SS_OWNERDRAW): each glyph stands where the text was measured, so a fitted text
// ends where it was fitted to end, also where a system draws glyphs wider than it measures them.

// What a label shows in its room: its fitted size and text (its lines, or its start and end around "…").
struct Beschriftungsbild {
    double groesse = 0;
    std::u16string text;
    bool geschnitten = false;  // cut in the middle: its tool tip shows the whole text
    bool umbrochen = false;    // broken at word boundaries into as many lines as its room holds
};

// Whether a label's text is cut in its middle as last fitted: its tool tip shows the whole text.
bool geschnitten(Bindung& bindung, const Steuerelement& label);

// Whether a label has room for two lines of its layout font: it wraps its text at word boundaries.
bool umbricht(Bindung& bindung, const Steuerelement& label);

// Fits the label's caption into its rectangle: its font shrinks from the layout's; a wrapping label keeps all its
// lines; one line that still does not fit breaks after a group separator, and only then is it cut in the middle,
// keeping a number's leading digits.
void passeBeschriftungEin(Bindung& bindung, const Steuerelement& label);

// Draws a label as last fitted (WM_DRAWITEM): right-aligned where the layout says and the text fits, else from the
// left; on the baseline of the layout's font.
void zeichneBeschriftung(Bindung& bindung, const DRAWITEMSTRUCT& zeichnung);

}  // namespace win32
}  // namespace orva
