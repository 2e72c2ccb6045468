// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "window/Dienste.h"

namespace orva {
namespace win32 {

// The system's default printer through GDI. The lines of a page are gathered and handed over at its end as one
// document, so that a page abandoned midway never reaches the printer; each step fails where there is no default
// printer.
class Win32Drucker : public Drucker {
public:
    bool Schriftgroesse(int punkte) override;
    bool Zeile(std::string_view text) override;
    bool Dokumentende() override;
    bool Abbrechen() override;

private:
    struct Druckzeile {
        int punkte;
        std::string text;
    };

    bool druckerDa();
    void neueSeite();

    std::vector<Druckzeile> seite_;
    int punkte_ = 0;
    // Whether a default printer was there when the page began: asked once a page.
    std::optional<bool> druckerDa_;
};

// The name of the default printer; empty where there is none.
std::u16string standarddrucker();

}  // namespace win32
}  // namespace orva
