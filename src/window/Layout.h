// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string_view>

#include "window/Steuerelement.h"

namespace orva {

// The layout and first looks of the window and its controls, the window first, then the controls in the
// window's own order.
std::span<const Gestalt> Layout();

// The row of a control; a name the table does not hold is a fault of the program.
const Gestalt& GestaltVon(std::string_view name);

}  // namespace orva
