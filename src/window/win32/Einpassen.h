// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/win32/Bindung.h"

namespace orva {
namespace win32 {

// Gives a control the largest of its layout's font sizes down to Mindestgroesse at which its texts fit.
void passeEin(Bindung& bindung, const Steuerelement& element);

}  // namespace win32
}  // namespace orva
