// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/Twips.h"

#include <cmath>

namespace orva {

int zuPixeln(int twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / TwipsJeZoll)); }

}  // namespace orva
