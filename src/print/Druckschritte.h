// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

// The printer operations of the protocol (Protokoll.cpp) in the order it makes them: the font, one step a
// line, the end of the document. A recorded printer is told by these numbers which operations fail, as the
// scenarios do with `printer fail 3 11`.
namespace orva::druckschritt {

inline constexpr int Schrift = 3;
inline constexpr int Zeilen = 7;  // four blank, the title with date and time, a blank, the result
inline constexpr int ErsteZeile = Schrift + 1;
inline constexpr int LetzteZeile = ErsteZeile + Zeilen - 1;
inline constexpr int Dokumentende = LetzteZeile + 1;

}  // namespace orva::druckschritt
