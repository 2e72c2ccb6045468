// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/web/Bindung.h"

namespace orva::web {

// The rules of fitting are the window model's (window/Einpassung.h); these give them the browser's own measure of
// texts in the page's fonts. A fitted size is the box's --passend, which the stylesheet takes for its font's size;
// the narrow page's one column has room enough and keeps its own sizes.

// Fits what a control shows into its room: a frame's caption, a button's, an option's, a list's entries, the
// field's line.
void passeEin(Bindung& bindung, const Steuerelement& element);

// Shows a label's caption as it fits: shrunk, broken after a group separator or cut in the middle, one line; a label
// with room for two lines breaks at word boundaries and shrinks until it fits.
void zeigeBeschriftung(Bindung& bindung, const Steuerelement& element);

}  // namespace orva::web
