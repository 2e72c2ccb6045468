// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/qt/Bindung.h"

namespace orva {

class Fokusordnung;

// Builds a widget for every row of the layout table, each in its container, with its geometry, font, colour,
// tool tip and first state, wired to the model by its kind; fits the texts and sizes the window.
void baue(Bindung& bindung, Fokusordnung& fokus);

}  // namespace orva
