// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/win32/Bindung.h"

namespace orva {
namespace win32 {

// Hands the value field's typed characters to the model's key filter before the field sees them, its clicks to the
// model, and every other edit (Delete, a paste from the context menu) and caret move silently to the model.
void richteTextfeldEin(Bindung& bindung, Steuerelement& element);

// The field's text and caret into the model, without an event.
void uebernimmTextfeld(Bindung& bindung, Steuerelement& element);

// Shows the model's text and caret in the field.
void zeigeTextfeld(Bindung& bindung, const Steuerelement& element);

}  // namespace win32
}  // namespace orva
