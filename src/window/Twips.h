// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

namespace orva {

// 1440 twips are one inch.
inline constexpr int TwipsJeZoll = 1440;

// Twips to pixels at `dpi` dots per inch, rounded to the nearest pixel (halves away from zero): the layout's places
// and sizes on a screen, in any toolkit.
int zuPixeln(int twips, double dpi);

}  // namespace orva
