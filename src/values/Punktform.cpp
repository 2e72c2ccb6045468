// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Numbers with a point: the C++ library's functions where it has them, the C library's way where not.
#include "values/Punktform.h"

namespace orva::punktform {

#if defined(__cpp_lib_to_chars)

// No terminating zero is written: the text ends at the returned ptr, and a buffer too small gives
// errc::value_too_large.
std::to_chars_result Kuerzest(char* anfang, char* ende, double zahl) { return std::to_chars(anfang, ende, zahl); }

// Needs its own overload: 0.1f widened to double would come out as "0.10000000149011612" instead
// of "0.1".
std::to_chars_result Kuerzest(char* anfang, char* ende, float zahl) { return std::to_chars(anfang, ende, zahl); }

std::to_chars_result Wissenschaftlich(char* anfang, char* ende, double zahl, int stellen) {
    return std::to_chars(anfang, ende, zahl, std::chars_format::scientific, stellen);
}

std::to_chars_result Festkomma(char* anfang, char* ende, double zahl, int stellen) {
    // The buffer must allow for large numbers: the largest double has 309 digits before the point.
    return std::to_chars(anfang, ende, zahl, std::chars_format::fixed, stellen);
}

std::from_chars_result Lies(const char* anfang, const char* ende, double& zahl) {
    // Reading "1,5" succeeds with 1 and ptr at the comma, so only ptr == ende shows that the whole
    // text was a number.
    return std::from_chars(anfang, ende, zahl);
}

#else

// Without the ersatz:: qualifier this would call itself endlessly.
std::to_chars_result Kuerzest(char* anfang, char* ende, double zahl) { return ersatz::Kuerzest(anfang, ende, zahl); }

std::to_chars_result Kuerzest(char* anfang, char* ende, float zahl) { return ersatz::Kuerzest(anfang, ende, zahl); }

std::to_chars_result Wissenschaftlich(char* anfang, char* ende, double zahl, int stellen) {
    return ersatz::Wissenschaftlich(anfang, ende, zahl, stellen);
}

std::to_chars_result Festkomma(char* anfang, char* ende, double zahl, int stellen) {
    return ersatz::Festkomma(anfang, ende, zahl, stellen);
}

std::from_chars_result Lies(const char* anfang, const char* ende, double& zahl) {
    return ersatz::Lies(anfang, ende, zahl);
}

#endif

}  // namespace orva::punktform
