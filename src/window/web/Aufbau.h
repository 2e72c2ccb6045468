// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/web/Bindung.h"

namespace orva::web {

// Builds the page's elements for every row of the layout table in the model's reading order, each container's
// controls inside it (a frame a fieldset with its legend), each wired to the model by its kind, with its first
// state; then the names, where Tab stops, and the texts fitted.
void baue(Bindung& bindung);

}  // namespace orva::web
