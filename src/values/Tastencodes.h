// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

// The character codes a key gives the value field's key filter: ASCII, as the window system delivers them.
namespace orva::Tastencode {
constexpr int Rueckschritt = 8;  // Backspace
constexpr int Eingabe = 13;      // Return and Enter
constexpr int Escape = 27;
constexpr int ErstesDruckbares = 32;  // below it the control characters
constexpr int Entfernen = 127;        // DEL, which Ctrl+Backspace gives
constexpr int LetztesAscii = 127;     // the Roman and decimal letters are all ASCII
}  // namespace orva::Tastencode
