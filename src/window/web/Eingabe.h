// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/web/Bindung.h"

namespace orva::web {

// The value field: every character typed, whether by keys, an on-screen keyboard or an input method, reaches the
// model's key filter before the field takes it, and the model writes the field; a paste goes to the model
// unfiltered; an edit without a character (Delete, a cut from the context menu, dropped text) is copied into the
// model silently, as the field shows it.
void richteTextfeldEin(Bindung& bindung, Steuerelement& element);

// Shows the model's text and caret in the field.
void zeigeTextfeld(Bindung& bindung, const Steuerelement& element);

}  // namespace orva::web
