// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Floating-point numbers written and read with a point, as std::to_chars and std::from_chars do: the program writes
// and reads every double or float in that form through here. The standard functions serve where the C++ library
// has them for floating point (libstdc++); where it has not (libc++ 13, of the web build) the same bytes come from
// the C library's formatting and reading in the "C" locale (ersatz below).
#pragma once

#include <charconv>
#include <version>

// The C library's way, on systems with POSIX locales: always in the web build, and in the Linux build beside the
// standard functions, where a test holds the two against each other.
#if !defined(_WIN32)
#define ORVA_PUNKTFORM_ERSATZ 1
#endif
#if !defined(__cpp_lib_to_chars) && !defined(ORVA_PUNKTFORM_ERSATZ)
#error "Neither std::to_chars for floating point nor POSIX locales"
#endif

namespace orva::punktform {

// Whether the functions below are the C++ library's own.
#if defined(__cpp_lib_to_chars)
inline constexpr bool VonDerStandardbibliothek = true;
#else
inline constexpr bool VonDerStandardbibliothek = false;
#endif

// The shortest text that reads back to the same number, fixed or scientific ("1e+22"), whichever is shorter, fixed
// if both are as long: std::to_chars(anfang, ende, zahl). A whole number in fixed form has all its exact digits.
std::to_chars_result Kuerzest(char* anfang, char* ende, double zahl);
std::to_chars_result Kuerzest(char* anfang, char* ende, float zahl);

// "-d.ddde+XX" with `stellen` digits after the point, rounded to nearest from the exact binary value:
// std::to_chars(anfang, ende, zahl, std::chars_format::scientific, stellen).
std::to_chars_result Wissenschaftlich(char* anfang, char* ende, double zahl, int stellen);

// "-ddd.ddd" with `stellen` digits after the point: std::to_chars(anfang, ende, zahl, std::chars_format::fixed,
// stellen).
std::to_chars_result Festkomma(char* anfang, char* ende, double zahl, int stellen);

// The longest beginning of the text that is a number "-ddd.ddde-XX" (the sign, the point, the digits on one side of
// it and the exponent optional) or "inf", "infinity", "nan", "nan(...)" in any case, as std::from_chars(anfang, ende,
// zahl) reads it: the nearest double; errc::result_out_of_range where that lies beyond the largest double or is zero
// for digits that are not, errc::invalid_argument where the text starts with no number (a blank, a "+"), the number
// left alone in both cases.
std::from_chars_result Lies(const char* anfang, const char* ende, double& zahl);

#if defined(ORVA_PUNKTFORM_ERSATZ)
// The same from snprintf and strtod in the "C" locale, whatever the program's locale: the shortest form is the first
// precision that reads back exactly.
namespace ersatz {
std::to_chars_result Kuerzest(char* anfang, char* ende, double zahl);
std::to_chars_result Kuerzest(char* anfang, char* ende, float zahl);
std::to_chars_result Wissenschaftlich(char* anfang, char* ende, double zahl, int stellen);
std::to_chars_result Festkomma(char* anfang, char* ende, double zahl, int stellen);
std::from_chars_result Lies(const char* anfang, const char* ende, double& zahl);
}  // namespace ersatz
#endif

}  // namespace orva::punktform
