// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/Dienste.h"

// The printer library's one entry, found by its C name: a new real printer on the system's default printer,
// owned by the caller.
extern "C" orva::Drucker* orva_neuer_drucker();

namespace orva {

using NeuerDrucker = Drucker* (*)();
inline constexpr char NeuerDruckerName[] = "orva_neuer_drucker";

}  // namespace orva
