// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "window/Dienste.h"

namespace orva {

// The clock of the running system: date and time as the user's LC_TIME writes them,
// the short date of %x ("24.12.2003" in a German setting) and the long time of %X ("20:37:14").
class SystemUhr : public Uhr {
public:
    SystemUhr();

    std::string Datum() override;
    std::string Zeit() override;
};

}  // namespace orva
