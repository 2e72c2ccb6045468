// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/Twips.h"

namespace orva {
namespace win32 {

// Windows' own dots per inch at 100 %.
inline constexpr int Grunddpi = 96;

// The height CreateFontW takes for a size in points: negative, the character height without the leading, rounded
// to the nearest pixel as MulDiv rounds.
int schrifthoehe(double punkte, int dpi);

}  // namespace win32
}  // namespace orva
