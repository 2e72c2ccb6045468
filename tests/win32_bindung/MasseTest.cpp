// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "window/win32/Masse.h"

namespace orva {
namespace win32 {
namespace {

struct Schriftfall {
    const char* name;
    double punkte;
    int dpi;
    int hoehe;
};

class Punkte : public testing::TestWithParam<Schriftfall> {};

TEST_P(Punkte, Schrifthoehe) { EXPECT_EQ(schrifthoehe(GetParam().punkte, GetParam().dpi), GetParam().hoehe); }

// 72 points are an inch; the height is negative, the character height without the leading.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Win32, Punkte, testing::Values(
    Schriftfall{"sans78_100",   7.8,  96, -10},
    Schriftfall{"sans78_150",   7.8, 144, -16},
    Schriftfall{"sans78_200",   7.8, 192, -21},
    Schriftfall{"sans96_100",   9.6,  96, -13},
    Schriftfall{"fett138_150", 13.8, 144, -28},
    Schriftfall{"mindest_100",  7.0,  96,  -9},
    Schriftfall{"zwoelf_600",  12.0, 600, -100}),
    [](const testing::TestParamInfo<Schriftfall>& i) { return std::string(i.param.name); });
// clang-format on

}  // namespace
}  // namespace win32
}  // namespace orva
