// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

#include "window/Seitendrucker.h"

namespace orva {
namespace win32 {

// The system's default printer through GDI, a gathered page at a time.
class Win32Drucker : public Seitendrucker {
protected:
    bool standarddruckerDa() override;
    bool druckeSeite(const std::vector<Druckzeile>& seite) override;
};

// The name of the default printer; empty where there is none.
std::u16string standarddrucker();

}  // namespace win32
}  // namespace orva
