// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "window/win32/Masse.h"

namespace orva {
namespace win32 {
namespace {

struct Pixelfall {
    const char* name;
    int twips;
    int dpi;
    int pixel;
};

class Twips : public testing::TestWithParam<Pixelfall> {};

TEST_P(Twips, ZuPixeln) { EXPECT_EQ(zuPixeln(GetParam().twips, GetParam().dpi), GetParam().pixel); }

// 1440 twips are an inch: at 96 dpi 15 twips a pixel, at 144 dpi 10, at 192 dpi 7.5.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Win32, Twips, testing::Values(
    Pixelfall{"zoll_100",          1440,  96,   96},
    Pixelfall{"fensterbreite_100", 8400,  96,  560},
    Pixelfall{"fensterbreite_150", 8400, 144,  840},
    Pixelfall{"fensterbreite_200", 8400, 192, 1120},
    Pixelfall{"option_100",         195,  96,   13},
    Pixelfall{"halb_rundet_auf",    285, 144,   29},
    Pixelfall{"knapp_darunter",     284, 144,   28},
    Pixelfall{"viertel_200",         82, 192,   11},
    Pixelfall{"null",                 0, 192,    0}),
    [](const testing::TestParamInfo<Pixelfall>& i) { return std::string(i.param.name); });
// clang-format on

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
