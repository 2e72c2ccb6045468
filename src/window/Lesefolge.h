// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

#include "window/Form1.h"

namespace orva {

// The order a screen reader walks the window in, one order for every toolkit: within each container top to bottom,
// then left to right; a caption just before the field it names; a frame, which says its caption itself, before what
// it holds. Of two controls in the same place the one that lies on top (later in the window's order) comes first,
// as the one a user meets there.

// The controls directly in a container (the window or a frame), in reading order.
std::vector<Steuerelement*> Lesefolge(Form1& form, const Steuerelement& behaelter);

// Every control of the window in reading order, each frame followed by what it holds: the order of a toolkit whose
// controls all stand on the window and are walked in the order they were made.
std::vector<Steuerelement*> LesefolgeGanz(Form1& form);

}  // namespace orva
