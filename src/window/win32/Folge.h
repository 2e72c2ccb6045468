// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <vector>

#include "window/Steuerelement.h"

namespace orva {
namespace win32 {

// Whether a kind of control takes the keyboard focus at all.
bool nimmtFokus(Typ typ);

// The rows of the controls that take the focus, by tab index (ties keep the table's order).
std::vector<const Gestalt*> tabFolge(std::span<const Gestalt> layout);

// The order the window's children are made in, which is their order for the keyboard and for screen readers: the
// frames first, then every control that takes the focus by tab index, each right after the label that names it,
// then the other labels in the table's order. The window's own row is left out.
std::vector<const Gestalt*> erzeugungsfolge(std::span<const Gestalt> layout);

}  // namespace win32
}  // namespace orva
