// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Reading and writing numbers, and the output formats.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "Pruefhilfen.h"
#include "conversion/Ausgabeformat.h"
#include "values/Fehler.h"
#include "values/Wert.h"

namespace orva {
namespace {

// ---- TextAlsZahl ----

struct Gelesen {
    // Input as typed: the comma is the decimal sign, points before it are dropped, and blanks at
    // either end do not count.
    std::string text;
    // The exact double the text must give, not an approximation, so a result one step away already
    // fails.
    double zahl;
};

std::string Beschreibung(const Gelesen& g) { return g.text; }
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failure would show the parameter as raw bytes.
void PrintTo(const Gelesen& g, std::ostream* os) { *os << '"' << g.text << "\" -> " << g.zahl; }

class TextAlsZahlGueltig : public testing::TestWithParam<Gelesen> {};

// EXPECT_EQ compares without tolerance because reading has to be correctly rounded. The sign bit
// is checked separately since -0.0 == 0.0 is true: for "-0" and "-1e-400" the first check alone
// would also accept a positive zero.
TEST_P(TextAlsZahlGueltig, LiestDieNaechsteDoppelteGenauigkeit) {
    const double x = TextAlsZahl(GetParam().text);
    EXPECT_EQ(x, GetParam().zahl) << GetParam().text;
    EXPECT_EQ(std::signbit(x), std::signbit(GetParam().zahl)) << GetParam().text;
}

// Must stand above GueltigeTexte: both are initialised at run time in the order they appear, and
// the table's long texts are built from this string.
const std::string Nullen900(900, '0');

// Points vanish wherever they stand before the comma, so "1.2.3" is 123 and "1,000" is 1.
// 9007199254740993 is 2^53 + 1, halfway between the doubles ending in 992 and 994; the even one,
// 992, wins until a nonzero digit follows, even one 900 zeros later. Half the smallest double lies
// between 2,4703282292062327e-324 and the same number ending in 28, so the first becomes 0 and the
// second the smallest double.
const Gelesen GueltigeTexte[] = {
    Gelesen{"3.281", 3281},
    Gelesen{",5", 0.5},
    Gelesen{"5,", 5},
    Gelesen{"12,5", 12.5},
    Gelesen{"1,000", 1},
    Gelesen{"1.2.3", 123},
    Gelesen{".5", 5},
    Gelesen{"5.", 5},
    Gelesen{"1.,5", 1.5},
    Gelesen{"007", 7},
    Gelesen{" -12,5e3 ", -12500},
    Gelesen{"+1", 1},
    Gelesen{"-0", -0.0},
    Gelesen{"0,0001", 1e-4},
    Gelesen{"1E+2", 100},
    Gelesen{"1e-2", 0.01},
    Gelesen{"5,E3", 5000},
    Gelesen{"2e0", 2},
    Gelesen{"0,1", 0.1},
    Gelesen{"0,3", 0.3},
    Gelesen{"9.460.500.000.000.000", 9.4605e15},
    // the largest and smallest doubles, and where rounding leaves the range
    Gelesen{"1,7976931348623157e308", DBL_MAX},
    Gelesen{"1,797693134862315807e308", DBL_MAX},
    Gelesen{"-1,7976931348623157E+308", -DBL_MAX},
    Gelesen{"2,2250738585072014e-308", DBL_MIN},
    Gelesen{"2,2250738585072011e-308", std::nextafter(DBL_MIN, 0.0)},
    Gelesen{"4,9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
    Gelesen{"2,4703282292062328e-324", std::numeric_limits<double>::denorm_min()},
    Gelesen{"2,4703282292062327e-324", 0},
    Gelesen{"-1e-400", -0.0},
    Gelesen{"1e-999999999999", 0},
    Gelesen{"0e99999", 0},
    Gelesen{"0,000e999999999999", 0},
    // ties of long mantissas round to even unless a digit far behind breaks the tie
    Gelesen{"9007199254740993", 9007199254740992.0},
    Gelesen{"9007199254740993,0000000000000000000001", 9007199254740994.0},
    Gelesen{"9007199254740993," + Nullen900, 9007199254740992.0},
    Gelesen{"9007199254740993," + Nullen900 + "1", 9007199254740994.0},
    Gelesen{"1" + Nullen900 + "e-900", 1},
    Gelesen{"0," + Nullen900 + "1e901", 1},
};
INSTANTIATE_TEST_SUITE_P(Tabelle, TextAlsZahlGueltig, testing::ValuesIn(GueltigeTexte), NachBeschreibung());

// A text that must be refused, with the error number expected for it: 13 when it is not a number,
// 6 when it is one but too large for a double.
struct Abgewiesen {
    std::string text;
    int fehler;
};

std::string Beschreibung(const Abgewiesen& a) { return a.text; }
void PrintTo(const Abgewiesen& a, std::ostream* os) { *os << '"' << a.text << "\" -> error " << a.fehler; }

class TextAlsZahlFehler : public testing::TestWithParam<Abgewiesen> {};

// The call sits in a lambda so that Fehlernummer can run it itself and hand back the number of the
// error raised; the value read is of no interest here.
TEST_P(TextAlsZahlFehler, MeldetDieNummer) {
    EXPECT_EQ(Fehlernummer([&] { TextAlsZahl(GetParam().text); }), GetParam().fehler);
}

// The form of the whole text is judged before its size: "1e999 x" gives 13 and not 6, because the
// characters after the exponent already rule it out as a number. Words that C's strtod would
// accept, such as "inf", "nan" and "0x10", are refused as well.
const Abgewiesen KeineZahlen[] = {
    // no digit at all
    Abgewiesen{"", 13},
    Abgewiesen{" ", 13},
    Abgewiesen{",", 13},
    Abgewiesen{".", 13},
    Abgewiesen{"abc", 13},
    Abgewiesen{"inf", 13},
    Abgewiesen{"nan", 13},
    Abgewiesen{"Infinity", 13},
    Abgewiesen{"e5", 13},
    Abgewiesen{",e5", 13},
    Abgewiesen{"\xef\xbc\x91", 13},
    // a second comma, or a comma after a point
    Abgewiesen{"1,2,3", 13},
    Abgewiesen{"1,2.3", 13},
    Abgewiesen{"1,5,", 13},
    // characters a number does not have, signs out of place, blanks inside
    Abgewiesen{"1a", 13},
    Abgewiesen{"1d5", 13},
    Abgewiesen{"0x10", 13},
    Abgewiesen{"1-", 13},
    Abgewiesen{"(1)", 13},
    Abgewiesen{"1 €", 13},
    Abgewiesen{"1 2", 13},
    Abgewiesen{"- 1", 13},
    Abgewiesen{"+-1", 13},
    // an exponent without digits, with a fraction, or followed by more
    Abgewiesen{"1e", 13},
    Abgewiesen{"1e+", 13},
    Abgewiesen{"1e5,0", 13},
    Abgewiesen{"1e5.0", 13},
    Abgewiesen{"1e999 x", 13},
};
INSTANTIATE_TEST_SUITE_P(KeineZahl, TextAlsZahlFehler, testing::ValuesIn(KeineZahlen), NachBeschreibung());

// The limit is the midpoint between DBL_MAX and 2^1024, about 1,7976931348623158079e308.
// 1,797693134862315807e308 in GueltigeTexte lies below it and rounds down to DBL_MAX, while
// 1,79769313486231581e308 lies above it and is refused. A huge exponent is an error only with a
// nonzero digit in front: "0e99999" is simply 0.
const Abgewiesen ZuGrosseZahlen[] = {
    Abgewiesen{"1e309", 6},
    Abgewiesen{"1E400", 6},
    Abgewiesen{"-1e999999999999", 6},
    Abgewiesen{"1,8e308", 6},
    Abgewiesen{"1,79769313486231581e308", 6},
    Abgewiesen{"1" + std::string(400, '0'), 6},
    Abgewiesen{"0,0001e999999999999999999999", 6},
};
INSTANTIATE_TEST_SUITE_P(AusserhalbDesBereichs, TextAlsZahlFehler, testing::ValuesIn(ZuGrosseZahlen),
                         NachBeschreibung());

// With about a million characters per text, a reader whose work grew with the square of the length
// would need some 10^12 steps, which shows as a very long run and not as a failed expectation.
TEST(TextAlsZahl, LangeEingabenWerdenInEinemDurchgangGelesen) {
    const std::size_t n = 1 << 20;
    // A million ones form a well-made number far beyond DBL_MAX, hence 6; the same digits followed
    // by "x" further down give 13, so the end of the text must be read before the overflow is
    // reported.
    EXPECT_EQ(Fehlernummer([&] { TextAlsZahl(std::string(n, '1')); }), 6);
    EXPECT_EQ(TextAlsZahl("0," + std::string(n, '3')), 1.0 / 3);
    // The 1 stands more than a million places behind the comma, far below the smallest double, so
    // the result is 0 and not an error.
    EXPECT_EQ(TextAlsZahl("0," + std::string(n, '0') + "1"), 0.0);
    // Leading zeros must not count as magnitude, or this text would be taken for an overflow like
    // the row of ones.
    EXPECT_EQ(TextAlsZahl(std::string(n, '0') + "42"), 42.0);
    EXPECT_EQ(TextAlsZahl(std::string(n, '.') + "7"), 7.0);
    EXPECT_EQ(Fehlernummer([&] { TextAlsZahl(std::string(n, '1') + "x"); }), 13);
}

// ---- WertAlsText ----

struct Gezeigt {
    // The C++ type of the literal matters: a double is shown with up to 15 significant digits, a
    // float with up to 7, so a missing f suffix changes the expected text.
    Wert wert;
    std::string text;
};

// The label is made from the value because texts repeat within a table: 999999999999999.6 and 1e15
// both show "1E+15", and GoogleTest needs a different name for each case of an instantiation.
std::string Beschreibung(const Gezeigt& g) { return WertBeschreibung(g.wert); }
void PrintTo(const Gezeigt& g, std::ostream* os) { *os << WertBeschreibung(g.wert) << " -> \"" << g.text << '"'; }

// Shared by five tables. The prefix given to each instantiation keeps their test names apart, so
// it must be unique for this fixture.
class WertAlsTextTabelle : public testing::TestWithParam<Gezeigt> {};

TEST_P(WertAlsTextTabelle, ZeigtDenText) { EXPECT_EQ(WertAlsText(GetParam().wert), GetParam().text); }

// The choice between plain and exponent form is made after rounding to 15 digits.
// 999999999999999.4 rounds to fifteen nines and stays plain, while .6 rounds up to 10^15 and
// becomes "1E+15". At the lower end 9.9999999999999995e-5 rounds to 0,0001 and is plain, but
// 9.99999999999999e-5 keeps its exponent. Trailing zeros are dropped and a negative zero loses its
// sign.
const Gezeigt DoubleTexte[] = {
    Gezeigt{1.0 / 3, "0,333333333333333"},
    Gezeigt{12345678.0, "12345678"},
    Gezeigt{0.1 + 0.2, "0,3"},
    Gezeigt{100.0, "100"},
    Gezeigt{-1234.5, "-1234,5"},
    Gezeigt{999999999999999.0, "999999999999999"},
    Gezeigt{999999999999999.4, "999999999999999"},
    Gezeigt{999999999999999.6, "1E+15"},
    Gezeigt{1e15, "1E+15"},
    Gezeigt{123456789012345.0, "123456789012345"},
    Gezeigt{1234567890123456.0, "1,23456789012346E+15"},
    Gezeigt{9.4605e15, "9,4605E+15"},
    Gezeigt{-9.4605e15, "-9,4605E+15"},
    Gezeigt{1e100, "1E+100"},
    Gezeigt{1e-4, "0,0001"},
    Gezeigt{0.00012345, "0,00012345"},
    Gezeigt{9.99999999999999e-5, "9,99999999999999E-05"},
    Gezeigt{9.9999999999999995e-5, "0,0001"},
    Gezeigt{1e-5, "1E-05"},
    Gezeigt{-1e-5, "-1E-05"},
    // exponents of two digits keep both (a double below 1E+15 is written plainly)
    Gezeigt{1.5e-9, "1,5E-09"},
    Gezeigt{-1e-9, "-1E-09"},
    Gezeigt{9.999999999999999e-10, "1E-09"},
    Gezeigt{1.5e-10, "1,5E-10"},
    Gezeigt{-1e-10, "-1E-10"},
    Gezeigt{2.5e9, "2500000000"},
    Gezeigt{12345678901.2345, "12345678901,2345"},
    Gezeigt{DBL_MAX, "1,79769313486232E+308"},
    Gezeigt{-DBL_MAX, "-1,79769313486232E+308"},
    Gezeigt{DBL_MIN, "2,2250738585072E-308"},
    Gezeigt{std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    Gezeigt{0.0, "0"},
    Gezeigt{-0.0, "0"},
};
INSTANTIATE_TEST_SUITE_P(Double, WertAlsTextTabelle, testing::ValuesIn(DoubleTexte), NachBeschreibung());

// The same rules with 7 digits, so the exponent form starts at 1E+07: 12345678 is written in full
// as a double but "1,234568E+07" as a single.
const Gezeigt SingleTexte[] = {
    Gezeigt{12345678.0f, "1,234568E+07"},
    Gezeigt{9999999.0f, "9999999"},
    Gezeigt{1e7f, "1E+07"},
    Gezeigt{1.0f / 3, "0,3333333"},
    Gezeigt{3280.84f, "3280,84"},
    Gezeigt{1.49598e11f, "1,49598E+11"},
    Gezeigt{2.5f, "2,5"},
    Gezeigt{1e-4f, "0,0001"},
    Gezeigt{1e-5f, "1E-05"},
    Gezeigt{-0.1f, "-0,1"},
    // exponents of two digits keep both
    Gezeigt{1e9f, "1E+09"},
    Gezeigt{2.5e9f, "2,5E+09"},
    Gezeigt{-1e10f, "-1E+10"},
    Gezeigt{7.5e10f, "7,5E+10"},
    Gezeigt{1.5e-9f, "1,5E-09"},
    Gezeigt{-1e-9f, "-1E-09"},
    Gezeigt{1e-10f, "1E-10"},
    Gezeigt{-3.25e-10f, "-3,25E-10"},
    Gezeigt{FLT_MAX, "3,402823E+38"},
    Gezeigt{std::numeric_limits<float>::denorm_min(), "1,401298E-45"},
    Gezeigt{0.0f, "0"},
};
INSTANTIATE_TEST_SUITE_P(Single, WertAlsTextTabelle, testing::ValuesIn(SingleTexte), NachBeschreibung());

// A number exactly halfway between two shown neighbours goes away from zero; one step of the
// number's own precision below or above the tie it goes to the nearer neighbour.
double Darunter(double x) { return std::nextafter(x, 0.0); }
// Doubling x gives a target farther from zero for either sign, so one function serves positive and
// negative numbers. A fixed target such as +infinity would move negative numbers towards zero.
double Darueber(double x) { return std::nextafter(x, x * 2); }
// The float overloads step by the spacing of floats. Near 654322.25f that is 0.0625, so the lower
// neighbour is 654322.1875 and shows "654322,2".
float Darunter(float x) { return std::nextafter(x, 0.0f); }
float Darueber(float x) { return std::nextafter(x, x * 2); }

// Each tie is a value a double holds exactly. 100000000000000.5 has 16 digits and goes up to
// ...001, where rounding half to even would leave ...000; its lower neighbour, 1/64 less, goes
// down. In 12345678901234.25 the tie falls behind the comma and gives ,3 instead of the even ,2.
const Gezeigt DoubleMitten[] = {
    Gezeigt{100000000000000.5, "100000000000001"},
    Gezeigt{Darunter(100000000000000.5), "100000000000000"},
    Gezeigt{Darueber(100000000000000.5), "100000000000001"},
    Gezeigt{-100000000000000.5, "-100000000000001"},
    Gezeigt{Darunter(-100000000000000.5), "-100000000000000"},
    Gezeigt{999999999999998.5, "999999999999999"},
    Gezeigt{Darunter(999999999999998.5), "999999999999998"},
    Gezeigt{Darueber(999999999999998.5), "999999999999999"},
    Gezeigt{999999999999999.5, "1E+15"},
    Gezeigt{-999999999999999.5, "-1E+15"},
    Gezeigt{12345678901234.25, "12345678901234,3"},
    Gezeigt{Darunter(12345678901234.25), "12345678901234,2"},
    Gezeigt{-12345678901234.25, "-12345678901234,3"},
    Gezeigt{2.5e15, "2,5E+15"},
    Gezeigt{1.000000000000005e16, "1,00000000000001E+16"},
    Gezeigt{Darunter(1.000000000000005e16), "1E+16"},
};
INSTANTIATE_TEST_SUITE_P(MitteDouble, WertAlsTextTabelle, testing::ValuesIn(DoubleMitten), NachBeschreibung());

// From 8388608 on, floats are whole numbers, so the literal 9999999.5f is already 10000000 before
// WertAlsText sees it. 0.0009765625f is 2^-10 with exactly seven significant digits, so nothing is
// rounded although ten decimals are shown.
const Gezeigt SingleMitten[] = {
    Gezeigt{654322.25f, "654322,3"},
    Gezeigt{Darunter(654322.25f), "654322,2"},
    Gezeigt{Darueber(654322.25f), "654322,3"},
    Gezeigt{-654322.25f, "-654322,3"},
    Gezeigt{Darunter(-654322.25f), "-654322,2"},
    Gezeigt{-91835.125f, "-91835,13"},
    Gezeigt{12345665.0f, "1,234567E+07"},
    Gezeigt{Darunter(12345665.0f), "1,234566E+07"},
    Gezeigt{Darueber(12345665.0f), "1,234567E+07"},
    Gezeigt{0.0009765625f, "0,0009765625"},
    Gezeigt{9999999.5f, "1E+07"},
};
INSTANTIATE_TEST_SUITE_P(MitteSingle, WertAlsTextTabelle, testing::ValuesIn(SingleMitten), NachBeschreibung());

// Text passes through untouched even where it begins like a number, and an empty Wert shows
// nothing. The smallest 32-bit number is written as a subtraction because C++ has no negative
// literals: 2147483648 on its own does not fit a 32-bit int.
const Gezeigt AndereArten[] = {
    Gezeigt{Wert(), ""},
    Gezeigt{"", ""},
    Gezeigt{"1.000,5 abc", "1.000,5 abc"},
    Gezeigt{std::int16_t{-32768}, "-32768"},
    Gezeigt{std::int32_t{2147483647}, "2147483647"},
    Gezeigt{std::int32_t{-2147483647 - 1}, "-2147483648"},
};
INSTANTIATE_TEST_SUITE_P(AndereArten, WertAlsTextTabelle, testing::ValuesIn(AndereArten), NachBeschreibung());

// The C library's "%.*G" follows the same rule with "." and is an independent oracle.
// printf rounds an exact tie to the even neighbour; the window rounds it away from zero, which is
// printf's answer for the number one step further out. The tie shows in the exact digits.
bool IstGenauMitte(double x, int stellen) {
    // Room for the sign, the first digit, the point, 1100 decimals, the exponent and the closing
    // null. No double needs more than 767 significant digits, so 1100 decimals show its exact
    // value and the tie test below is not itself misled by rounding.
    char genau[1200];
    std::snprintf(genau, sizeof genau, "%.1100E", x);
    const std::string_view d(genau);
    // Index of the first digit that is no longer shown. For 100000000000000.5 and 15 digits the
    // text starts "1.000000000000005", and index 0 + 1 + 15 = 16 holds the 5.
    const std::size_t stelle = (d[0] == '-' ? 1 : 0) + 1 + stellen;  // sign, first digit, point
    const std::size_t e = d.find('E');
    // An exact tie is a 5 there followed by nothing but zeros up to the E; any other digit behind
    // it means printf already rounds to the nearer neighbour.
    return d[stelle] == '5' && d.substr(stelle + 1, e - stelle - 1).find_first_not_of('0') == std::string_view::npos;
}

// Expected text for x with the given number of significant digits, 15 for a double and 7 for a
// float. Only an exact tie is moved: 654322.25 becomes 654322.3125, which "%.7G" writes as
// 654322.3, the answer away from zero.
std::string NachPrintf(double x, int stellen) {
    if (IstGenauMitte(x, stellen)) {
        const bool single = stellen == 7;
        x = single ? static_cast<double>(std::nextafter(static_cast<float>(x), static_cast<float>(x * 2)))
                   : std::nextafter(x, x * 2);
    }
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*G", stellen, x);
    std::string s(puffer);
    // "%G" writes no grouping, so the only point in the text is the decimal one.
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// The fixed seed makes each run test the same numbers, and the bits printed on failure identify
// the case. Random bit patterns spread the samples over all exponents, including the very large
// and very small ones that random decimal numbers would seldom reach.
TEST(WertAlsText, StimmtFuerBeliebigeBitmusterMitPrintfUeberein) {
    std::mt19937_64 zufall(20260213);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = zufall();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // Infinities and NaN have no digits to compare, and zero is left out because printf writes
        // "-0" for a negative zero where WertAlsText writes "0".
        if (std::isfinite(d) && d != 0) {
            ASSERT_EQ(WertAlsText(d), NachPrintf(d, 15)) << bits;
        }
        float f;
        const auto bits32 = static_cast<std::uint32_t>(bits >> 32);
        std::memcpy(&f, &bits32, sizeof f);
        if (std::isfinite(f) && f != 0) {
            // Widening the float to double for NachPrintf is exact, so its tie test sees the
            // float's own digits.
            ASSERT_EQ(WertAlsText(f), NachPrintf(f, 7)) << bits32;
        }
    }
}

// Any decimal of up to 15 significant digits survives the way into a double and back. The texts
// are compared, not the numbers, because the product with a power of ten may carry further digits
// that the first WertAlsText cuts off.
TEST(WertAlsText, FuenfzehnStelligeZahlenKommenUnveraendertZurueck) {
    std::mt19937_64 zufall(7);
    for (int i = 0; i < 20000; ++i) {
        // A whole number below 10^15 times a power from 10^-20 to 10^19. The remainder is cast to
        // int before 20 is subtracted, since in unsigned arithmetic a negative exponent would wrap
        // round to a huge one.
        const double zahl = static_cast<double>(zufall() % 1'000'000'000'000'000) *
                            std::pow(10.0, static_cast<int>(zufall() % 40) - 20);
        const std::string text = WertAlsText(zahl);
        ASSERT_EQ(WertAlsText(TextAlsZahl(text)), text) << text;
    }
}

// ---- the output formats ----

struct Geformt {
    Wert gesucht;
    // Index from 0 to 6; any other value leaves the number as it is, like 0.
    int format;
    std::string text;  // what Label7 then shows
    // Kind of the formatted result. The text alone cannot tell it: 2.5 shows "2,5" as a Double in
    // format 0, as a Single in format 1 and as a String in format 3.
    Art art;
};

// The format belongs in the name because one value appears under several formats, EinDrittel under
// all seven in the first table.
std::string Beschreibung(const Geformt& g) {
    return WertBeschreibung(g.gesucht) + " Format" + std::to_string(g.format);
}
void PrintTo(const Geformt& g, std::ostream* os) {
    *os << WertBeschreibung(g.gesucht) << " in format " << g.format << " -> \"" << g.text << '"';
}

class FormatTabelle : public testing::TestWithParam<Geformt> {};

TEST_P(FormatTabelle, FormtDasErgebnis) {
    const Geformt& fall = GetParam();
    // The result is a Wert and not yet text; WertAlsText turns it into what is shown, so formats 0
    // and 1 are tested together with the 15 and 7 digit rules.
    const Wert ergebnis = FormatiereWert(fall.gesucht, fall.format);
    EXPECT_EQ(WertAlsText(ergebnis), fall.text);
    EXPECT_EQ(ergebnis.art(), fall.art);
}

// The example table for four length results in each format.
constexpr double EinDrittel = 0.3333333333333333;
// 2.5 becomes "2" in format 2, which rounds a half to the even neighbour, whereas formats 3 to 6
// work in decimal and round a half away from zero. They also pad with zeros to their fixed number
// of places.
const Geformt Beispielformate[] = {
    // Extrem: unchanged
    Geformt{EinDrittel, 0, "0,333333333333333", Art::Double},
    Geformt{3280.84, 0, "3280,84", Art::Double},
    Geformt{149598000000.0, 0, "149598000000", Art::Double},
    Geformt{2.5, 0, "2,5", Art::Double},
    // Normal: a single
    Geformt{EinDrittel, 1, "0,3333333", Art::Single},
    Geformt{3280.84, 1, "3280,84", Art::Single},
    Geformt{149598000000.0, 1, "1,49598E+11", Art::Single},
    Geformt{2.5, 1, "2,5", Art::Single},
    // Runden: whole, grouped; a zero shows nothing
    Geformt{EinDrittel, 2, "", Art::String},
    Geformt{3280.84, 2, "3.281", Art::String},
    Geformt{2.5, 2, "2", Art::String},
    // 1 Stelle nach dem Komma
    Geformt{EinDrittel, 3, "0,3", Art::String},
    Geformt{3280.84, 3, "3.280,8", Art::String},
    Geformt{149598000000.0, 3, "149.598.000.000,0", Art::String},
    Geformt{2.5, 3, "2,5", Art::String},
    // 2 Stellen nach dem Komma
    Geformt{EinDrittel, 4, "0,33", Art::String},
    Geformt{3280.84, 4, "3.280,84", Art::String},
    Geformt{149598000000.0, 4, "149.598.000.000,00", Art::String},
    Geformt{2.5, 4, "2,50", Art::String},
    // 4 Stellen nach dem Komma
    Geformt{EinDrittel, 5, "0,3333", Art::String},
    Geformt{3280.84, 5, "3.280,8400", Art::String},
    Geformt{149598000000.0, 5, "149.598.000.000,0000", Art::String},
    Geformt{2.5, 5, "2,5000", Art::String},
    // 8 Stellen nach dem Komma
    Geformt{EinDrittel, 6, "0,33333333", Art::String},
    Geformt{3280.84, 6, "3.280,84000000", Art::String},
    Geformt{149598000000.0, 6, "149.598.000.000,00000000", Art::String},
    Geformt{2.5, 6, "2,50000000", Art::String},
};
INSTANTIATE_TEST_SUITE_P(Beispiele, FormatTabelle, testing::ValuesIn(Beispielformate), NachBeschreibung());

// An unknown index also skips the conversion to a number, so "abc" comes back unchanged and no
// error is raised.
const Geformt UnbekannteFormate[] = {
    Geformt{EinDrittel, -1, "0,333333333333333", Art::Double},
    Geformt{2.5, 7, "2,5", Art::Double},
    Geformt{"abc", -1, "abc", Art::String},
};
INSTANTIATE_TEST_SUITE_P(UnbekannterIndex, FormatTabelle, testing::ValuesIn(UnbekannteFormate), NachBeschreibung());

// Format 1 converts to a number first: text "2,5" is read, and an empty Wert counts as 0 and shows
// "0", though unformatted it shows nothing. 1e-50 is too small for a single and becomes 0, while
// 1e-45 rounds to the smallest one. 16777217 is 2^24 + 1, the first whole number a single cannot
// hold.
const Geformt SingleFormate[] = {
    Geformt{12345678.0, 1, "1,234568E+07", Art::Single},
    Geformt{12345678.0, 0, "12345678", Art::Double},
    Geformt{static_cast<double>(FLT_MAX), 1, "3,402823E+38", Art::Single},
    // below the halfway point to 2^128 a number still rounds to the largest single
    Geformt{0x1.fffffefffffffp127, 1, "3,402823E+38", Art::Single},
    Geformt{-0x1.fffffefffffffp127, 1, "-3,402823E+38", Art::Single},
    Geformt{1e-50, 1, "0", Art::Single},
    Geformt{1e-45, 1, "1,401298E-45", Art::Single},
    Geformt{Wert(), 1, "0", Art::Single},
    Geformt{"2,5", 1, "2,5", Art::Single},
    Geformt{std::int32_t{16777217}, 1, "1,677722E+07", Art::Single},
};
INSTANTIATE_TEST_SUITE_P(Single, FormatTabelle, testing::ValuesIn(SingleFormate), NachBeschreibung());

// Half to even, the limits of 32 bits, groups and signs.
const Geformt GanzzahligeFormate[] = {
    Geformt{0.5, 2, "", Art::String},
    Geformt{0.001, 2, "", Art::String},
    Geformt{1.5, 2, "2", Art::String},
    Geformt{3.5, 2, "4", Art::String},
    Geformt{-2.5, 2, "-2", Art::String},
    Geformt{-0.4, 2, "", Art::String},
    Geformt{-1234.5, 2, "-1.234", Art::String},
    Geformt{999.5, 2, "1.000", Art::String},
    Geformt{1234567.0, 2, "1.234.567", Art::String},
    Geformt{123.0, 2, "123", Art::String},
    Geformt{2147483647.4, 2, "2.147.483.647", Art::String},
    Geformt{2147483646.5, 2, "2.147.483.646", Art::String},
    Geformt{-2147483648.5, 2, "-2.147.483.648", Art::String},
    Geformt{"3.281,5", 2, "3.282", Art::String},
    Geformt{Wert(), 2, "", Art::String},
    Geformt{std::int16_t{-32768}, 2, "-32.768", Art::String},
    Geformt{1.5f, 2, "2", Art::String},
};
// Rounding comes before the range matters: 2147483647.4 drops to the largest 32-bit number and
// -2147483648.5 goes to the even neighbour, the smallest one. 999.5 goes to the even 1000 and
// gains a group point. -0.4 rounds to 0 and so shows nothing, not even a sign.
INSTANTIATE_TEST_SUITE_P(Ganzzahlig, FormatTabelle, testing::ValuesIn(GanzzahligeFormate), NachBeschreibung());

// Rounding works on the 15-digit decimal form, a half away from zero.
const Geformt Nachkommaformate[] = {
    Geformt{0.25, 3, "0,3", Art::String},
    Geformt{-0.25, 3, "-0,3", Art::String},
    Geformt{0.35, 3, "0,4", Art::String},
    Geformt{1.005, 4, "1,01", Art::String},
    Geformt{2.675, 4, "2,68", Art::String},
    Geformt{0.05, 3, "0,1", Art::String},
    Geformt{0.04999, 3, "0,0", Art::String},
    Geformt{-0.04, 3, "0,0", Art::String},
    Geformt{-0.000000001, 6, "0,00000000", Art::String},
    Geformt{-0.000000005, 6, "-0,00000001", Art::String},
    Geformt{0.000000004, 6, "0,00000000", Art::String},
    Geformt{0.0, 4, "0,00", Art::String},
    Geformt{-0.0, 3, "0,0", Art::String},
    Geformt{999.95, 3, "1.000,0", Art::String},
    Geformt{9.99999, 4, "10,00", Art::String},
    Geformt{99999.99999, 4, "100.000,00", Art::String},
    Geformt{-1234.5, 4, "-1.234,50", Art::String},
    Geformt{123.0, 3, "123,0", Art::String},
    Geformt{1234.0, 3, "1.234,0", Art::String},
    Geformt{123456.0, 3, "123.456,0", Art::String},
    Geformt{1e20, 3, "100.000.000.000.000.000.000,0", Art::String},
    Geformt{123456789012345678.0, 3, "123.456.789.012.346.000,0", Art::String},
    Geformt{0.1234567890123456, 6, "0,12345679", Art::String},
    Geformt{1e-20, 6, "0,00000000", Art::String},
    Geformt{std::int32_t{1234567}, 4, "1.234.567,00", Art::String},
    Geformt{3280.84f, 6, "3.280,84008789", Art::String},
    Geformt{"1.234,5", 4, "1.234,50", Art::String},
    Geformt{"abc", 5, "abc", Art::String},
    Geformt{"", 3, "", Art::String},
    Geformt{"1e400", 3, "1e400", Art::String},
    Geformt{Wert(), 3, "", Art::String},
};
INSTANTIATE_TEST_SUITE_P(Nachkommastellen, FormatTabelle, testing::ValuesIn(Nachkommaformate), NachBeschreibung());

TEST(Nachkommastellen, GrosseZahlenBekommenAlleStellen) {
    const Wert text = FormatiereWert(-DBL_MAX, 3);
    // Only 15 digits carry information, 179769313486232; every place behind them is filled with a
    // zero.
    EXPECT_EQ(text.text().substr(0, 24), "-179.769.313.486.232.000");
    // The sign, 309 digits before the comma, a point for each full group of three behind the
    // first, (309 - 1) / 3 = 102, and the two characters ",0": 414 in all.
    EXPECT_EQ(text.text().size(), 1 + 309 + 102 + 2);
    EXPECT_EQ(text.text().substr(text.text().size() - 6), ".000,0");
}

}  // namespace
}  // namespace orva
