// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "window/Kontrast.h"
#include "window/win32/Farbwahl.h"

namespace orva {
namespace win32 {
namespace {

constexpr Farbe Blassgelb{255, 255, 192};
// A high-contrast theme's window colours as a user may choose them.
constexpr Systemfarben HellAufDunkel{Farbe{0, 0, 0}, Farbe{255, 255, 0}};

struct Farbfall {
    const char* name;
    std::optional<Farbe> layout;
    bool aktiv;
    bool hochkontrast;
    std::optional<Feldfarben> erwartet;
};

class Felder : public testing::TestWithParam<Farbfall> {};

TEST_P(Felder, Farben) {
    const Farbfall& f = GetParam();
    EXPECT_EQ(feldfarben(f.layout, f.aktiv, f.hochkontrast, HellAufDunkel), f.erwartet);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Win32, Felder, testing::Values(
    Farbfall{"gelb_schwarz",          Blassgelb,    true,  false, Feldfarben{Blassgelb, Farbe{0, 0, 0}}},
    Farbfall{"hochkontrast_system",   Blassgelb,    true,  true,  Feldfarben{Farbe{0, 0, 0}, Farbe{255, 255, 0}}},
    Farbfall{"hochkontrast_inaktiv",  Blassgelb,    false, true,  Feldfarben{Farbe{0, 0, 0}, Farbe{255, 255, 0}}},
    Farbfall{"systemfarbe_bleibt",    std::nullopt, true,  false, std::nullopt},
    Farbfall{"systemfarbe_kontrast",  std::nullopt, true,  true,  std::nullopt}),
    [](const testing::TestParamInfo<Farbfall>& i) { return std::string(i.param.name); });
// clang-format on

// The pale field's text is readable on it, enabled or not; a disabled field's text is paler than black.
TEST(Win32Farbwahl, GelbesFeldIstLesbar) {
    for (const bool aktiv : {true, false}) {
        const std::optional<Feldfarben> farben = feldfarben(Blassgelb, aktiv, false, HellAufDunkel);
        ASSERT_TRUE(farben.has_value());
        EXPECT_EQ(farben->hintergrund, Blassgelb);
        EXPECT_GE(kontrast(farben->text, farben->hintergrund), Mindestkontrast) << aktiv;
        EXPECT_EQ(farben->text == (Farbe{0, 0, 0}), aktiv);
    }
}

}  // namespace
}  // namespace win32
}  // namespace orva
