// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/win32/Bindung.h"

namespace orva {
namespace win32 {

// Makes the tool tips' window and gives every control its tip, once. Until then a tip asked for waits for it.
void richteTipsEin(Bindung& bindung);

// Hands a message of the mouse to the tips, which show where it rests; made at the mouse's first message.
void reicheMausWeiter(Bindung& bindung, MSG& nachricht);

// Shows the control's tool tip where it has one, and none where it has none; nothing before the tips' window is made.
void zeigeTip(Bindung& bindung, const Steuerelement& element);

}  // namespace win32
}  // namespace orva
