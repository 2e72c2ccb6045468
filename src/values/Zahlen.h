// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

namespace orva {

// The significant decimal digits of a number, rounded to nearest from its exact binary value:
// the number is d0,d1d2... times 10 to the power of exponent. Zero is the one digit "0".
struct Dezimalform {
    bool negativ = false;
    int exponent = 0;
    int anzahl = 0;         // digits held, trailing zeros dropped
    char ziffern[18] = {};  // one more than the most digits asked for, for the tie test
};

// The number rounded to the given count of significant digits (1 to 17), a half away from zero.
Dezimalform DezimalformVon(double zahl, int stellen);

}  // namespace orva
