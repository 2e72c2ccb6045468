// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/win32/Bindung.h"

namespace orva {
namespace win32 {

// Hands an option button's keyboard focus and arrows to the model: a button the keyboard reaches is selected.
void richteOptionEin(Bindung& bindung, Steuerelement& element);

// The keys that move the focus or press a button: Tab and Shift+Tab by tab index (the category group one stop: its
// selected button, or while none is selected its lowest), Return on a button. True if the key was used.
bool fokustaste(Bindung& bindung, const MSG& nachricht);

// The model's first focus, once the window shows.
void ersterFokus(Bindung& bindung);

// The window's activation (WM_ACTIVATE): it keeps the control that had the keyboard while another window has it,
// and gives it the keyboard again when it comes back. True where the message is answered so.
bool aktivierung(Bindung& bindung, WPARAM wParam);

// After a button's click: the keyboard goes on where the model says.
void nachKlick(Bindung& bindung, const Steuerelement& geklickt);

}  // namespace win32
}  // namespace orva
