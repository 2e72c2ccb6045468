// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "values/Wert.h"

namespace orva {

// A result shaped by an output format: 1 a single, 2 a grouped whole number as text,
// 3 to 6 a text with 1, 2, 4 or 8 decimals, any other index unchanged.
// Raises error 6 or 13 in formats 1 and 2 only.
Wert FormatiereWert(const Wert& wert, int formatIndex);

}  // namespace orva
