// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/win32/Bindung.h"

namespace orva {
namespace win32 {

// Pixels of the system's look at 96 dpi, scaled to the window's.
int px(const Bindung& bindung, int pixel);

// The rectangle of a control in the main window's client area, in pixels.
RECT rechteck(Bindung& bindung, const Steuerelement& element);
// The rectangle a control's window takes: a list's reaches down over its open list.
RECT fensterrechteck(Bindung& bindung, const Steuerelement& element);

// The window's outer size at a number of dots per inch: its client area as the layout gives it, with its frame and
// caption for its styles.
SIZE fenstergroesse(const Form1& form, DWORD stil, DWORD exStil, int dpi);
// The same for the binding's window with the styles it has: the size it takes at a number of dots per inch.
SIZE fenstergroesse(const Bindung& bindung, int dpi);

// Fits every control into the place its window was made at.
void platziereAmAnfang(Bindung& bindung);
// Places the window and every control at the window's dots per inch, each in its container, with its fitted font;
// then frees the fonts of the dots per inch it had before.
void platziere(Bindung& bindung);

}  // namespace win32
}  // namespace orva
