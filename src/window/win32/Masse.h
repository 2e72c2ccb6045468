// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

namespace orva {
namespace win32 {

// Windows' own dots per inch at 100 %.
inline constexpr int Grunddpi = 96;

// Twips to pixels at the window's dots per inch (1440 twips are one inch), rounded to the nearest pixel.
int zuPixeln(int twips, int dpi);

// The height CreateFontW takes for a size in points: negative, the character height without the leading, rounded
// to the nearest pixel as MulDiv rounds.
int schrifthoehe(double punkte, int dpi);

}  // namespace win32
}  // namespace orva
