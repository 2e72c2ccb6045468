// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace orva {
namespace win32 {

// A step of making the program's window that failed, with the system's error code at the failure. The program
// cannot go on without its window: it says so and ends.
class Fensterfehler : public std::runtime_error {
public:
    Fensterfehler(std::u16string schritt, DWORD code);

    const std::u16string& schritt() const noexcept { return schritt_; }
    DWORD code() const noexcept { return code_; }

private:
    std::u16string schritt_;
    DWORD code_;
};

// Ends a failed step (a Windows function, for what): throws Fensterfehler with the system's last error, read before
// anything else can change it.
[[noreturn]] void scheitere(std::u16string_view funktion, std::string_view wofuer = {});

// The system's text for an error code in the user's language, without its line end; empty where it has none.
std::u16string systemtext(DWORD code);

// What the user is told: that the window cannot be made, the step, and the system's reason with its code.
std::u16string fehlermeldung(std::u16string_view schritt, DWORD code, std::u16string_view grund);

// Shows the message of a failure in a box of its own, once none of the program's windows is left.
void zeigeFehler(const Fensterfehler& fehler);

}  // namespace win32
}  // namespace orva
