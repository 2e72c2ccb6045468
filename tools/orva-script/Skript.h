// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <istream>
#include <ostream>

namespace orva {

// Runs a scenario of user actions against the window model and writes what the window shows.
// Returns 0, or 2 when a command could not be carried out.
int SkriptAusfuehren(std::istream& ein, std::ostream& aus);

}  // namespace orva
