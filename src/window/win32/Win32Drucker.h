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

// Whether EndDoc's answer says the spooler took the document: greater than zero; zero or less (SP_ERROR and the other
// SP_ codes, or 0 as Wine answers for a queue that refuses the job) is a failure.
bool dokumentGedruckt(int endDocErgebnis);

}  // namespace win32
}  // namespace orva
