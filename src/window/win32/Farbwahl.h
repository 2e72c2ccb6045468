// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include "window/Steuerelement.h"

namespace orva {
namespace win32 {

struct Feldfarben {
    Farbe hintergrund;
    Farbe text;
    friend bool operator==(const Feldfarben&, const Feldfarben&) = default;
};

// The system's colours a field falls back on: the window's background and text (COLOR_WINDOW, COLOR_WINDOWTEXT).
struct Systemfarben {
    Farbe fenster;
    Farbe fenstertext;
};

// The colours of a field the layout colours: its own background with black text (grey where the field is disabled,
// readable on it), or under high contrast the system's window colours, as the user chose them. A control the layout
// leaves to the system gets none.
std::optional<Feldfarben> feldfarben(const std::optional<Farbe>& layoutfarbe, bool aktiv, bool hochkontrast,
                                     const Systemfarben& system);

}  // namespace win32
}  // namespace orva
