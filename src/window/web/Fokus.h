// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/web/Bindung.h"

namespace orva::web {

// Where Tab stops, as the model says (window/Tastatur.h): each stop's tabindex its place among the stops, every
// other control out of the tab order; the category group one stop.
void ordneTabstopps(Bindung& bindung);

// The names and descriptions the model gives (window/Benennung.h): a label's caption names its field through
// `label for`, a frame's caption describes the value it holds, a spelt-out caption is called by its word.
void benenne(Bindung& bindung);

// The focus reaching a control by keyboard tells the model (an option button becomes selected); a pointer's focus
// waits for the click.
void richteFokusEin(Bindung& bindung, Steuerelement& element);

// An option button: a click selects it, the arrows move to the button the model names.
void richteOptionEin(Bindung& bindung, Steuerelement& element);

// A button's click, and where the focus goes on when the click took it from the button.
void richteSchaltflaecheEin(Bindung& bindung, Steuerelement& element);
void nachKlick(Bindung& bindung, const Steuerelement& geklickt);

// The window shows: the model's first focus, with its ring, as the keyboard's.
void zeigeErstenFokus(Bindung& bindung);

}  // namespace orva::web
