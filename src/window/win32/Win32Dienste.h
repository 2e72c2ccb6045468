// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>

#include "window/Dienste.h"

namespace orva {
namespace win32 {

// Message boxes over the program's window: modal, one "OK", no icon, the title given. The window shows what the
// model holds before a box covers it (`vorher`).
class Win32Meldungen : public Meldungen {
public:
    void MsgBox(std::string_view prompt, std::string_view titel) override;
    void zeigeUeber(HWND fenster, std::function<void()> vorher = {}) {
        fenster_ = fenster;
        vorher_ = std::move(vorher);
    }

private:
    HWND fenster_ = nullptr;
    std::function<void()> vorher_;
};

// Ends the message loop: the program returns from it and ends.
class Win32Programmende : public Programmende {
public:
    void Beenden() override;
};

// The wait pointer over the program's window while it is busy.
class Win32Mauszeiger : public Mauszeiger {
public:
    void Beschaeftigt() override;
    void Normal() override;
};

// Whether the program is busy: its window shows the wait pointer.
bool zeigerBeschaeftigt() noexcept;

// The user's short date and long time, as the system writes them.
class Win32Uhr : public Uhr {
public:
    std::string Datum() override;
    std::string Zeit() override;
};

}  // namespace win32
}  // namespace orva
