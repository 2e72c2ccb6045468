// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Masse.h"

#include <cmath>

namespace orva {
namespace win32 {

int schrifthoehe(double punkte, int dpi) { return -static_cast<int>(std::lround(punkte * dpi / 72.0)); }

}  // namespace win32
}  // namespace orva
