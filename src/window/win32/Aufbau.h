// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/win32/Bindung.h"

namespace orva {
namespace win32 {

// Makes a child window for every row of the layout table, each of its kind's class, with its first state, in the
// order screen readers and the keyboard meet them; then places them.
void baue(Bindung& bindung);

// Makes the tool tips' window and gives every control its tip, once. Until then a tip asked for waits for it.
void richteTipsEin(Bindung& bindung);

// Places the window and every control at the window's dots per inch, each in its container, with its fitted font;
// then frees the fonts of the dots per inch it had before.
void platziere(Bindung& bindung);

// The window's outer size at a number of dots per inch: its client area as the layout gives it, with its frame and
// caption for its styles.
SIZE fenstergroesse(const Form1& form, DWORD stil, DWORD exStil, int dpi);
// The same for the binding's window with the styles it has: the size it takes at a number of dots per inch.
SIZE fenstergroesse(const Bindung& bindung, int dpi);

// Gives a control the largest of its layout's font sizes down to Mindestgroesse at which its texts fit.
void passeEin(Bindung& bindung, const Steuerelement& element);

// Shows the control's tool tip where it has one, and none where it has none; nothing before the tips' window is made.
void zeigeTip(Bindung& bindung, const Steuerelement& element);

}  // namespace win32
}  // namespace orva
