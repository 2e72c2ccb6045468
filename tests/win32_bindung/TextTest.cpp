// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "window/win32/Text16.h"

namespace orva {
namespace win32 {
namespace {

// Checks the conversions between UTF-8 and UTF-16 and between caret positions counted in
// characters and in UTF-16 units. The tables run each case in both directions; the single tests
// cover input with no way back, such as broken sequences and positions outside the text.
struct Textfall {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

class Texte : public testing::TestWithParam<Textfall> {};

TEST_P(Texte, HinUndZurueck) {
    const Textfall& f = GetParam();
    EXPECT_EQ(zuUtf16(f.utf8), f.utf16);
    EXPECT_EQ(zuUtf8(f.utf16), f.utf8);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Win32, Texte, testing::Values(
    Textfall{"leer",          "",                                   u""},
    Textfall{"ascii",         "2,5",                                u"2,5"},
    Textfall{"umlaute",       "Gr\xC3\xB6\xC3\x9F" "e",             u"Gr\u00F6\u00DFe"},
    Textfall{"dreibyte",      "\xE2\x80\xA6",                       u"\u2026"},
    Textfall{"vierbyte",      "a\xF0\x9D\x84\x9E" "b",              u"a\xD834\xDD1E" u"b"}),
    [](const testing::TestParamInfo<Textfall>& i) { return std::string(i.param.name); });
// clang-format on

// A broken sequence becomes U+FFFD, one for each byte or half that starts nothing valid.
TEST(Win32Texte, KaputteFolgenWerdenErsatzzeichen) {
    // C3 announces a second byte that never comes.
    EXPECT_EQ(zuUtf16("a\xC3"), u"a\uFFFD");
    EXPECT_EQ(zuUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
    // ED A0 80 would encode a surrogate, which UTF-8 forbids, so each of its three bytes is
    // replaced.
    EXPECT_EQ(zuUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(zuUtf16("\xF4\x90\x80\x80"
                      "1"),
              u"\uFFFD\uFFFD\uFFFD\uFFFD"
              u"1");
    // Half a surrogate pair stands for no character; the next line shows that the text after such
    // a half survives.
    EXPECT_EQ(zuUtf8(std::u16string(1, u'\xD834')), "\xEF\xBF\xBD");
    EXPECT_EQ(zuUtf8(std::u16string(1, u'\xDD1E') + u"x"), "\xEF\xBF\xBDx");
}

struct Caretfall {
    const char* name;
    std::u16string text;
    int zeichen;
    int einheit;
};

class Caret : public testing::TestWithParam<Caretfall> {};

// The way back only holds because no case points into the middle of a pair. After "a" and the pair
// the caret is at character 2 but unit 3.
TEST_P(Caret, ZeichenUndEinheiten) {
    const Caretfall& f = GetParam();
    EXPECT_EQ(zeichenZuEinheit(f.text, f.zeichen), f.einheit);
    EXPECT_EQ(einheitZuZeichen(f.text, f.einheit), f.zeichen);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Win32, Caret, testing::Values(
    Caretfall{"anfang",           u"a\xD834\xDD1E" u"b", 0, 0},
    Caretfall{"vor_dem_paar",     u"a\xD834\xDD1E" u"b", 1, 1},
    Caretfall{"nach_dem_paar",    u"a\xD834\xDD1E" u"b", 2, 3},
    Caretfall{"ende",             u"a\xD834\xDD1E" u"b", 3, 4},
    Caretfall{"nur_bmp",          u"12,5",               2, 2}),
    [](const testing::TestParamInfo<Caretfall>& i) { return std::string(i.param.name); });
// clang-format on

TEST(Win32Texte, CaretHinterDemEndeStehtAmEnde) {
    // Positions beyond the text are clamped: 7 becomes 2, the length of "ab", and -1 becomes 0.
    EXPECT_EQ(zeichenZuEinheit(u"ab", 7), 2);
    EXPECT_EQ(einheitZuZeichen(u"ab", 7), 2);
    EXPECT_EQ(einheitZuZeichen(u"ab", -1), 0);
}

}  // namespace
}  // namespace win32
}  // namespace orva
