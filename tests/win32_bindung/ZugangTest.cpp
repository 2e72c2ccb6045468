// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "window/win32/Zugang.h"

namespace orva {
namespace win32 {
namespace {

// Checks that vorleseName joins a caption spaced out letter by letter into a capitalised word, "G
// O" into "Go", and gives an empty text for the other captions tried.
struct Namensfall {
    const char* name;
    std::u16string caption;
    std::u16string gelesen;
};

class Vorlesen : public testing::TestWithParam<Namensfall> {};

// An empty gelesen means no separate name is made: a plain word, a single letter, a double gap and
// an empty caption all expect it.
TEST_P(Vorlesen, Name) { EXPECT_EQ(vorleseName(GetParam().caption), GetParam().gelesen); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Win32, Vorlesen, testing::Values(
    Namensfall{"gesperrt",       u"P R \u00DC F E N", u"Pr\u00FCfen"},
    Namensfall{"zwei_buchstaben", u"G O",             u"Go"},
    Namensfall{"wort",           u"GO",               u""},
    Namensfall{"woerter",        u"Protokoll drucken", u""},
    Namensfall{"ein_buchstabe",  u"X",                u""},
    Namensfall{"doppelte_luecke", u"A  B",            u""},
    Namensfall{"leer",           u"",                 u""}),
    [](const testing::TestParamInfo<Namensfall>& i) { return std::string(i.param.name); });
// clang-format on

}  // namespace
}  // namespace win32
}  // namespace orva
