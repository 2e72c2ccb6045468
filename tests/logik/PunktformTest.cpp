// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Numbers with a point (values/Punktform.h): hand-written cases for whichever way the build has, the C++ library's
// or the C library's; and where both are there (Linux), the C library's way held against the C++ library's over
// many numbers, byte for byte.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "Pruefhilfen.h"
#include "values/Punktform.h"

#if defined(ORVA_PUNKTFORM_ERSATZ) && defined(__GLIBC__)
#include <clocale>
#include <cstdlib>
#include <filesystem>
#endif

// A namespace of its own: the logic's tests are one unit in the unity builds.
namespace orva::punktformpruefung {
namespace {

// One way to the forms: punktform's own functions, and the C library's where the build has it.
struct Weg {
    // Printed with a failed check, because the loops over Wege run the same case for every way and
    // the case alone would not tell which one failed.
    const char* name;
    std::to_chars_result (*kuerzest)(char*, char*, double);
    std::to_chars_result (*kuerzestSingle)(char*, char*, float);
    // The int is the number of digits after the point, for this form and for the fixed one.
    std::to_chars_result (*wissenschaftlich)(char*, char*, double, int);
    std::to_chars_result (*festkomma)(char*, char*, double, int);
    // The result's pointer tells how far the text was read. When it reports an error, the double
    // must keep its old value; the tests set it to 42 first to see that.
    std::from_chars_result (*lies)(const char*, const char*, double&);
};

// Kuerzest is named twice in each row: the parameter type of the field it fills picks the
// overload, double first and then float. Without ORVA_PUNKTFORM_ERSATZ the table has one row and
// the loops over it still work.
const Weg Wege[] = {
    {"punktform", punktform::Kuerzest, punktform::Kuerzest, punktform::Wissenschaftlich, punktform::Festkomma,
     punktform::Lies},
#if defined(ORVA_PUNKTFORM_ERSATZ)
    {"ersatz", punktform::ersatz::Kuerzest, punktform::ersatz::Kuerzest, punktform::ersatz::Wissenschaftlich,
     punktform::ersatz::Festkomma, punktform::ersatz::Lies},
#endif
};

// What a writer puts into a buffer large enough for every form.
template <typename Schreiber>
std::string Geschrieben(Schreiber schreibe) {
    // The longest form the tests ask for is a number near DBL_MAX in fixed point with 40 digits: a
    // sign, 309 digits, the point and 40 more, 351 characters.
    char puffer[1200];
    // The writers put no terminating zero, so the string is cut at the returned end. The check
    // below is an EXPECT because googletest's ASSERT returns without a value and cannot stand in a
    // function that returns a string.
    const auto [ende, fehler] = schreibe(puffer, puffer + sizeof puffer);
    EXPECT_EQ(fehler, std::errc());
    return std::string(puffer, ende);
}

// The number's bits, for a report.
std::string Bits(double x) {
    // The form %a is exact in hexadecimal, so two doubles that differ in their last bit give
    // different texts, and -0 differs from 0, which == would not show. The longest, such as
    // -0x1.fffffffffffffp+1023, has 24 characters and fits.
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%a", x);
    return puffer;
}

constexpr double Unendlich = std::numeric_limits<double>::infinity();
// A NaN is unequal to itself, so the reading tests ask std::isnan instead of comparing. Its sign
// still counts: -KeineZahl has the sign bit set and is written "-nan".
constexpr double KeineZahl = std::numeric_limits<double>::quiet_NaN();

// ---- the hand-written cases ----

struct Kurz {
    std::string name;
    double zahl;
    std::string text;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Kurz.
// Without it a report would show the bytes of the struct.
void PrintTo(const Kurz& f, std::ostream* os) { *os << f.name; }

class KuerzestDouble : public testing::TestWithParam<Kurz> {};

// The shortest form has the fewest digits that read back as the same number, in fixed or
// scientific notation, whichever takes fewer characters; a tie goes to fixed. 0.001 and 1e-03 both
// take five characters, so 0.001 is written; 0.0001 takes six against five for 1e-04.
TEST_P(KuerzestDouble, SchreibtDieKuerzesteForm) {
    for (const Weg& weg : Wege)
        EXPECT_EQ(Geschrieben([&](char* a, char* e) { return weg.kuerzest(a, e, GetParam().zahl); }), GetParam().text)
            << weg.name;
}

// A large whole number in fixed notation shows its exact digits, not the shortest ones padded with
// zeros: 12345678901234567890.0 is stored as 12345678901234567168, whose 20 characters beat the 22
// of 1.2345678901234567e+19. For 1e23 the stored number is slightly below 10^23, but 1e+23 reads
// back to it and is shorter.
const Kurz KurzeDoubles[] = {
    {"Null", 0.0, "0"},
    {"NegativeNull", -0.0, "-0"},
    {"Eins", 1.0, "1"},
    {"Hundert", 100.0, "100"},
    {"EinZehntel", 0.1, "0.1"},
    {"EinDrittel", 1.0 / 3.0, "0.3333333333333333"},
    {"ZweiDrittel", 2.0 / 3.0, "0.6666666666666666"},
    {"Negativ", -2.5, "-2.5"},
    {"Tausendstel_FestBeiGleicherLaenge", 0.001, "0.001"},
    {"Zehntausendstel_Wissenschaftlich", 0.0001, "1e-04"},
    {"FestBeiGleicherLaengeMitVierZiffern", 0.0001234, "0.0001234"},
    {"Hunderttausendstel", 1e-5, "1e-05"},
    {"ZehnHochFuenfzehn", 1e15, "1e+15"},
    {"ZweiHochDreiundfuenfzigPlusEins", 9007199254740993.0, "9007199254740992"},
    {"GanzeZahlMitAllenGenauenZiffern", 12345678901234567890.0, "12345678901234567168"},
    {"GanzeZahlUeberZehnHochZwanzig", 1.2345678901234568e20, "123456789012345683968"},
    {"ZehnHochEinundzwanzig", 1e21, "1e+21"},
    {"ZehnHochDreiundzwanzig", 1e23, "1e+23"},
    {"DreistelligerExponent", 1e100, "1e+100"},
    {"Groesste", DBL_MAX, "1.7976931348623157e+308"},
    {"KleinsteNormale", DBL_MIN, "2.2250738585072014e-308"},
    {"KleinsteSubnormale", 5e-324, "5e-324"},
    {"Subnormal", 1e-320, "1e-320"},
    // Below a power of two the numbers lie closer: the nearest 16 digits below fall outside, the next 16 above not.
    {"ZweiHochMinus1017", 0x1p-1017, "7.120236347223045e-307"},
    {"ZweiHochMinus496", -0x1p-496, "-4.887898181599368e-150"},
    {"Unendlich", Unendlich, "inf"},
    {"MinusUnendlich", -Unendlich, "-inf"},
    {"KeineZahl", KeineZahl, "nan"},
    {"NegativKeineZahl", -KeineZahl, "-nan"},
};

INSTANTIATE_TEST_SUITE_P(Tabelle, KuerzestDouble, testing::ValuesIn(KurzeDoubles), Fallname<Kurz>);

struct KurzSingle {
    std::string name;
    float zahl;
    std::string text;
};

void PrintTo(const KurzSingle& f, std::ostream* os) { *os << f.name; }

// Floats need a suite of their own because the digits must be just enough for a float: 0.1f gives
// "0.1", while the same number widened to a double would need 0.10000000149011612.
class KuerzestSingle : public testing::TestWithParam<KurzSingle> {};

TEST_P(KuerzestSingle, SchreibtDieKuerzesteForm) {
    for (const Weg& weg : Wege)
        EXPECT_EQ(Geschrieben([&](char* a, char* e) { return weg.kuerzestSingle(a, e, GetParam().zahl); }),
                  GetParam().text)
            << weg.name;
}

// Here too fixed notation gives exact digits: the float nearest 123456790000 is 123456790528, 12
// characters against 13 for 1.2345679e+11. 16777217 is 2^24 + 1, which no float holds, so the
// literal itself already becomes 16777216.
const KurzSingle KurzeSingles[] = {
    {"EinZehntel", 0.1f, "0.1"},
    {"EinDrittel", 1.0f / 3.0f, "0.33333334"},
    {"ZweiHochVierundzwanzigPlusEins", 16777217.0f, "16777216"},
    {"ZehnHochZehn", 1e10f, "1e+10"},
    {"GanzeZahlMitAllenGenauenZiffern", 123456790000.0f, "123456790528"},
    {"Groesste", FLT_MAX, "3.4028235e+38"},
    {"KleinsteNormale", FLT_MIN, "1.1754944e-38"},
    {"KleinsteSubnormale", 1e-45f, "1e-45"},
    {"ZweiHochMinus96", 0x1p-96f, "1.2621775e-29"},
    {"ZweiHoch87", 0x1p87f, "1.5474251e+26"},
    {"NegativeNull", -0.0f, "-0"},
};

INSTANTIATE_TEST_SUITE_P(Tabelle, KuerzestSingle, testing::ValuesIn(KurzeSingles), Fallname<KurzSingle>);

struct Genau {
    std::string name;
    double zahl;
    // Digits after the point, in both notations. Trailing zeros are kept, so 0.0 with 3 is
    // "0.000e+00".
    int stellen;
    std::string text;
};

void PrintTo(const Genau& f, std::ostream* os) { *os << f.name; }

class Wissenschaftlich : public testing::TestWithParam<Genau> {};

TEST_P(Wissenschaftlich, RundetAufDieStellen) {
    const Genau& f = GetParam();
    for (const Weg& weg : Wege)
        EXPECT_EQ(Geschrieben([&](char* a, char* e) { return weg.wissenschaftlich(a, e, f.zahl, f.stellen); }), f.text)
            << weg.name;
}

// Rounding can carry into a new power of ten: 9.996 with two digits becomes 10.00 and must be
// written 1.00e+01, with the exponent raised. With 16 digits 1e23 shows its stored value,
// 9.9999999999999992e+22, unlike in the shortest form.
const Genau WissenschaftlicheFaelle[] = {
    {"EinsOhneStellen", 1.0, 0, "1e+00"},
    {"NullMitDrei", 0.0, 3, "0.000e+00"},
    {"NegativeNull", -0.0, 0, "-0e+00"},
    {"ZweiEinhalb_GeradeNachbar", 2.5, 0, "2e+00"},
    {"DreiEinhalb_GeradeNachbar", 3.5, 0, "4e+00"},
    {"EinAchtel_GenaueMitte", 0.125, 1, "1.2e-01"},
    {"EinZehntelMitSechzehn", 0.1, 16, "1.0000000000000001e-01"},
    {"EinZehntelMitZwanzig", 0.1, 20, "1.00000000000000005551e-01"},
    {"ZehnHochDreiundzwanzigMitSechzehn", 1e23, 16, "9.9999999999999992e+22"},
    {"DreistelligerExponent", -1.5e300, 3, "-1.500e+300"},
    {"KleinsteSubnormale", 5e-324, 2, "4.94e-324"},
    {"AufgerundetZurNaechstenZehnerpotenz", 9.996, 2, "1.00e+01"},
    {"Unendlich", Unendlich, 3, "inf"},
    {"NegativKeineZahl", -KeineZahl, 3, "-nan"},
};

INSTANTIATE_TEST_SUITE_P(Tabelle, Wissenschaftlich, testing::ValuesIn(WissenschaftlicheFaelle), Fallname<Genau>);

class Festkomma : public testing::TestWithParam<Genau> {};

// Here the digits count from the decimal point and not from the first nonzero digit, so 5e-324
// with three is "0.000", and 1e23 with none is written out in all its 23 stored digits.
TEST_P(Festkomma, RundetAufDieStellen) {
    const Genau& f = GetParam();
    for (const Weg& weg : Wege)
        EXPECT_EQ(Geschrieben([&](char* a, char* e) { return weg.festkomma(a, e, f.zahl, f.stellen); }), f.text)
            << weg.name;
}

const Genau FestkommaFaelle[] = {
    {"AnderthalbOhneStellen", 1.5, 0, "2"},
    {"ZweiEinhalb_GeradeNachbar", 2.5, 0, "2"},
    {"EinAchtel_GenaueMitte", 0.125, 2, "0.12"},
    {"Aufgerundet", 123.456, 1, "123.5"},
    {"NegativeNull", -0.0, 2, "-0.00"},
    {"EinZehntelMitZwanzig", 0.1, 20, "0.10000000000000000555"},
    {"ZehnHochZweiundzwanzig", 1e22, 0, "10000000000000000000000"},
    {"ZehnHochDreiundzwanzig", 1e23, 0, "99999999999999991611392"},
    {"KleinsteSubnormale", 5e-324, 3, "0.000"},
    {"MinusUnendlich", -Unendlich, 2, "-inf"},
};

INSTANTIATE_TEST_SUITE_P(Tabelle, Festkomma, testing::ValuesIn(FestkommaFaelle), Fallname<Genau>);

struct Gelesen {
    std::string name;
    std::string text;
    double zahl;  // 42 where the number is left alone
    // Characters read from the start of the text. It is 0 if there is no number at all, but covers
    // the whole number if that is out of range: "1e309" gives 5 although the double is left alone.
    std::size_t laenge;
    std::errc fehler;
};

void PrintTo(const Gelesen& f, std::ostream* os) { *os << f.name; }

class Lies : public testing::TestWithParam<Gelesen> {};

TEST_P(Lies, LiestWieFromChars) {
    const Gelesen& f = GetParam();
    for (const Weg& weg : Wege) {
        // Set anew for each way, so that a way that wrongly leaves the number alone cannot pass on
        // the result of the one before it.
        double zahl = 42;
        const auto [ende, fehler] = weg.lies(f.text.data(), f.text.data() + f.text.size(), zahl);
        EXPECT_EQ(static_cast<std::size_t>(ende - f.text.data()), f.laenge) << weg.name;
        EXPECT_EQ(fehler, f.fehler) << weg.name;
        if (std::isnan(f.zahl)) {
            EXPECT_TRUE(std::isnan(zahl)) << weg.name;
        } else {
            EXPECT_EQ(Bits(zahl), Bits(f.zahl)) << weg.name;
        }
        // Checked outside the branch because the NaN branch compares no bits: this is what tells
        // "-nan" from "NaN".
        EXPECT_EQ(std::signbit(zahl), std::signbit(f.zahl)) << weg.name;
    }
}

// The exact decimal of m times 2 to the power of e, "ddd" or "ddde-k", from a number in base 10^9.
std::string ExaktDezimal(std::uint64_t m, int e) {
    // Nine decimal digits to a part: a part then prints directly as decimal text, and a part times
    // a factor of up to 5^13 stays within 64 bits.
    constexpr std::uint64_t Basis = 1'000'000'000;
    std::vector<std::uint64_t> teile;  // lowest first
    // Splits m into parts. A zero leaves the list empty, and multiplying keeps it empty, which is
    // why the text "0" is a case of its own below.
    for (; m > 0; m /= Basis) teile.push_back(m % Basis);
    auto mal = [&](std::uint64_t faktor) {
        std::uint64_t uebertrag = 0;
        for (std::uint64_t& teil : teile) {
            const std::uint64_t produkt = teil * faktor + uebertrag;
            teil = produkt % Basis;
            uebertrag = produkt / Basis;
        }
        // The last carry can be larger than one part, as 5^13 is 1220703125 and more than 10^9, so
        // this is a loop and may add two parts.
        for (; uebertrag > 0; uebertrag /= Basis) teile.push_back(uebertrag % Basis);
    };
    // m * 2^e is m * 5^-e / 10^-e below 1; 5^13 (or 2^13) keeps each product of a part within 64 bits.
    for (int rest = e < 0 ? -e : e; rest > 0; rest -= 13) {
        // The exponent is worked off in steps of at most 13: for e = -20 the number is multiplied
        // by 5^13 and then by 5^7.
        const int schritt = rest < 13 ? rest : 13;
        std::uint64_t faktor = 1;
        // For a negative e the factor is 5 and the power of ten goes into the exponent at the end:
        // m = 3 and e = -2 give 3 * 25 = 75 and the text "75e-2", which is 3/4. For a positive e
        // the factor is 2 and the text is a plain whole number.
        for (int i = 0; i < schritt; ++i) faktor *= e < 0 ? 5 : 2;
        mal(faktor);
    }
    if (teile.empty()) return "0";
    std::string text = std::to_string(teile.back());
    // Starts below the highest part, which is already written without leading zeros, and goes down
    // to part 0. With a single part the loop does not run.
    for (std::size_t i = teile.size() - 1; i-- > 0;) {
        const std::string teil = std::to_string(teile[i]);
        // The lower parts are filled up to nine digits, or their zeros would be lost: the parts 5
        // and 1, lowest first, are 1000000005 and not 15.
        text += std::string(9 - teil.size(), '0') + teil;
    }
    if (e < 0) text += "e" + std::to_string(e);
    return text;
}

constexpr std::errc Gut{};
constexpr std::errc Bereich = std::errc::result_out_of_range;
constexpr std::errc Ungueltig = std::errc::invalid_argument;

// 1 + 2^-53, exactly halfway between 1 and the next double: an even tie, and above it with any digit further on.
const std::string MitteNachEins = "1.00000000000000011102230246251565404236316680908203125";

// Reading stops at the last character that still makes a number: "1e+" is 1 with one character
// read, and "0x10" is the 0 before the x. Too large and too small are both Bereich, but a
// subnormal result such as 1e-320 is no error. The border below lies at half of the smallest
// subnormal: just above it the text reads as 5e-324, just below it is out of range.
const Gelesen GeleseneTexte[] = {
    {"Ganz", "12", 12, 2, Gut},
    {"Negativ", "-12.5", -12.5, 5, Gut},
    {"NegativeNull", "-0", -0.0, 2, Gut},
    {"OhneGanzeStellen", ".5", 0.5, 2, Gut},
    {"PunktAmEnde", "5.", 5, 2, Gut},
    {"PunktVorExponent", "1.e5", 1e5, 4, Gut},
    {"GrossesE", "1E5", 1e5, 3, Gut},
    {"ExponentOhneZiffer", "1e", 1, 1, Gut},
    {"ExponentOhneZifferNachVorzeichen", "1e+", 1, 1, Gut},
    {"HexadezimalNurDieNull", "0x10", 0, 1, Gut},
    {"NullMitRiesigemExponenten", "0e999999999999", 0, 14, Gut},
    {"NullMitKleinemExponenten", "0.000e-500", 0, 10, Gut},
    {"ZweiHochDreiundfuenfzigPlusEins_GeradeNachbar", "9007199254740993", 9007199254740992.0, 16, Gut},
    {"ZweiHochDreiundfuenfzigPlusEinsUndEtwas", "9007199254740993.0000000000000000000000001", 9007199254740994.0, 42,
     Gut},
    {"GenauEinZehntel", "0.1000000000000000055511151231257827021181583404541015625", 0.1, 57, Gut},
    {"MitteNachEins_GeradeNachbar", MitteNachEins, 1.0, MitteNachEins.size(), Gut},
    {"MitteNachEinsUndEineZifferWeitHinten", MitteNachEins + std::string(700, '0') + "1", 1.0000000000000002,
     MitteNachEins.size() + 701, Gut},
    {"Groesste", "1.7976931348623158e308", DBL_MAX, 22, Gut},
    {"UeberDerGroessten", "1.7976931348623159e308", 42, 22, Bereich},
    {"Ueberlauf", "1e309", 42, 5, Bereich},
    {"NegativerUeberlauf", "-1e309", 42, 6, Bereich},
    {"RiesigerExponent", "1e99999999999999999999", 42, 22, Bereich},
    {"Subnormal", "1e-320", 1e-320, 6, Gut},
    {"KleinsteSubnormale", "5e-324", 5e-324, 6, Gut},
    {"UeberDerHalbenKleinsten", "2.4703282292062328e-324", 5e-324, 23, Gut},
    {"UnterDerHalbenKleinsten", "2.4703282292062327e-324", 42, 23, Bereich},
    {"Unterlauf", "1e-400", 42, 6, Bereich},
    {"WinzigerExponent", "1e-99999999999999999999", 42, 23, Bereich},
    {"Unendlich", "inf", Unendlich, 3, Gut},
    {"UnendlichAusgeschrieben", "-Infinity", -Unendlich, 9, Gut},
    {"UnendlichMitRest", "infx", Unendlich, 3, Gut},
    {"KeineZahl", "NaN", KeineZahl, 3, Gut},
    {"KeineZahlMitKlammer", "nan(a_1)", KeineZahl, 8, Gut},
    {"KeineZahlMitOffenerKlammer", "nan(", KeineZahl, 3, Gut},
    {"NegativKeineZahl", "-nan", -KeineZahl, 4, Gut},
    {"Plus", "+1", 42, 0, Ungueltig},
    {"Leerzeichen", " 1", 42, 0, Ungueltig},
    {"NurPunkt", ".", 42, 0, Ungueltig},
    {"NurMinus", "-", 42, 0, Ungueltig},
    {"NurExponent", "e5", 42, 0, Ungueltig},
    {"Leer", "", 42, 0, Ungueltig},
};

INSTANTIATE_TEST_SUITE_P(Tabelle, Lies, testing::ValuesIn(GeleseneTexte), Fallname<Gelesen>);

struct Exakt {
    std::string name;
    // Integers state the number exactly, so a case can lie precisely on a tie or a quarter step
    // beside it, which a rounded decimal literal could not.
    std::uint64_t m;  // the number is m * 2^e, written with all its decimal digits
    int e;
    double zahl;  // 42 where it is out of range
};

void PrintTo(const Exakt& f, std::ostream* os) { *os << f.name; }

class LiesAlleZiffern : public testing::TestWithParam<Exakt> {};

// The texts near the subnormals have more than 700 digits, and the ones that decide the rounding
// may be the last. A way that drops digits beyond some length would round such a case wrongly.
TEST_P(LiesAlleZiffern, RundetZurNaechsten) {
    const Exakt& f = GetParam();
    const std::string text = ExaktDezimal(f.m, f.e);
    for (const Weg& weg : Wege) {
        double zahl = 42;
        const auto [ende, fehler] = weg.lies(text.data(), text.data() + text.size(), zahl);
        EXPECT_EQ(ende, text.data() + text.size()) << weg.name;
        // The 42 in the table serves twice, as the untouched number and as the sign that an error
        // is expected; so no case here may have 42 as its true value.
        EXPECT_EQ(fehler, f.zahl == 42 ? Bereich : Gut) << weg.name;
        EXPECT_EQ(Bits(zahl), Bits(f.zahl)) << weg.name << ", " << text.size() << " characters";
    }
}

// Just above 2^-1023 the subnormal numbers lie 2^-1074 apart; 4 * 2^-1076 is one such step.
constexpr std::uint64_t ZweiHoch53 = std::uint64_t{1} << 53;
// With 2^53 + 2 the number is half a step above 2^-1023 and goes back to it, as that neighbour is
// even; with 2^53 + 6 it is one and a half steps above and goes up to two. At the top, (2^54 - 1)
// * 2^970 is half a step above DBL_MAX, and the even neighbour would be 2^1024, so it overflows; a
// quarter step above still gives DBL_MAX.
const Exakt AlleZiffern[] = {
    {"DreiViertelZumNaechstenSubnormalen", ZweiHoch53 + 3, -1076, 0x0.8000000000001p-1022},
    {"EinViertelZumNaechstenSubnormalen", ZweiHoch53 + 1, -1076, 0x0.8p-1022},
    {"HalbZumUngeradenSubnormalen_Gerade", ZweiHoch53 + 2, -1076, 0x0.8p-1022},
    {"HalbZumGeradenSubnormalen_Gerade", ZweiHoch53 + 6, -1076, 0x0.8000000000002p-1022},
    {"DreiViertelDerKleinsten", 3, -1076, 0x0.0000000000001p-1022},
    {"HalbeKleinste_ZurNull", 1, -1075, 42},
    {"DreiViertelUeberEins", 2 * ZweiHoch53 + 3, -54, 0x1.0000000000001p0},
    {"GroessteMitHalbemSchritt_Ueberlauf", 2 * ZweiHoch53 - 1, 970, 42},
    {"GroessteMitViertelSchritt", 4 * ZweiHoch53 - 3, 969, DBL_MAX},
};

INSTANTIATE_TEST_SUITE_P(Tabelle, LiesAlleZiffern, testing::ValuesIn(AlleZiffern), Fallname<Exakt>);

// 0.125 takes five characters and the buffer has four. The error must come with the end of the
// buffer as its pointer, as std::to_chars does it.
TEST(Punktform, MeldetEinenZuKleinenPuffer) {
    for (const Weg& weg : Wege) {
        char puffer[4];
        const auto [ende, fehler] = weg.kuerzest(puffer, puffer + sizeof puffer, 0.125);
        EXPECT_EQ(fehler, std::errc::value_too_large) << weg.name;
        EXPECT_EQ(ende, puffer + sizeof puffer) << weg.name;
    }
}

#if defined(__cpp_lib_to_chars) && defined(ORVA_PUNKTFORM_ERSATZ)

// ---- the C library's way against the C++ library's ----

template <typename T>
void VergleicheKuerzest(T zahl) {
    const std::string standard = Geschrieben([&](char* a, char* e) { return std::to_chars(a, e, zahl); });
    const std::string ersatz = Geschrieben([&](char* a, char* e) { return punktform::ersatz::Kuerzest(a, e, zahl); });
    // An ASSERT leaves only this function. The callers wrap the call in ASSERT_NO_FATAL_FAILURE so
    // that the first difference ends their loop too, instead of thousands of reports following.
    ASSERT_EQ(ersatz, standard) << Bits(zahl);
}

// Every power of two with its two neighbours, and the powers of ten with theirs.
template <typename T>
std::vector<T> Grenzzahlen() {
    std::vector<T> zahlen;
    auto mitNachbarn = [&](T x) {
        // The neighbour of 0 towards 0 is 0 again, and the upper neighbour of the largest number
        // is infinity, so the list holds duplicates and both infinities.
        for (T y : {x, std::nextafter(x, T(0)), std::nextafter(x, std::numeric_limits<T>::infinity())})
            for (T z : {y, -y}) zahlen.push_back(z);
    };
    // For double this starts at -1021 - 53 = -1074, the smallest subnormal, and ends at 1023; for
    // float it runs from -149 to 127.
    for (int e = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
         e < std::numeric_limits<T>::max_exponent; ++e)
        mitNachbarn(std::ldexp(T(1), e));
    // Begins 20 powers below the smallest normal one, to take in the subnormal range: for double
    // at 10^-327. Powers that become 0 in T are dropped below.
    for (int e = std::numeric_limits<T>::min_exponent10 - 20; e <= std::numeric_limits<T>::max_exponent10; ++e) {
        const T x = static_cast<T>(std::pow(10.0L, e));
        if (x != 0 && std::isfinite(x)) mitNachbarn(x);
    }
    for (T x : {T(0), std::numeric_limits<T>::max(), std::numeric_limits<T>::denorm_min()}) mitNachbarn(x);
    return zahlen;
}

TEST(PunktformGleichStandard, KuerzestFuerGrenzzahlen) {
    for (double x : Grenzzahlen<double>()) ASSERT_NO_FATAL_FAILURE(VergleicheKuerzest(x));
    for (float x : Grenzzahlen<float>()) ASSERT_NO_FATAL_FAILURE(VergleicheKuerzest(x));
}

TEST(PunktformGleichStandard, KuerzestFuerBeliebigeBitmuster) {
    // A fixed seed gives the same numbers in every run, so a difference found once can be found
    // again.
    std::mt19937_64 zufall(20260301);
    for (int i = 0; i < 60000; ++i) {
        // Random bits instead of random values: all exponents come up equally often, and
        // infinities and NaNs with either sign among them.
        std::uint64_t bits = zufall();
        // Every fourth a subnormal or a zero: the exponent's bits cleared.
        if (i % 4 == 0) bits &= 0x800FFFFFFFFFFFFF;
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        ASSERT_NO_FATAL_FAILURE(VergleicheKuerzest(d));
        auto bits32 = static_cast<std::uint32_t>(bits >> 32);
        // For i % 4 == 0 the float is already subnormal or zero, since the 11 bits cleared in the
        // double cover the float's 8 exponent bits. This adds the same for i % 4 == 1, with all 23
        // bits of the fraction random.
        if (i % 4 == 1) bits32 &= 0x807FFFFF;
        float f = 0;
        std::memcpy(&f, &bits32, sizeof f);
        ASSERT_NO_FATAL_FAILURE(VergleicheKuerzest(f));
    }
}

void VergleicheGenau(double zahl, int stellen) {
    for (const auto format : {std::chars_format::scientific, std::chars_format::fixed}) {
        const bool wissenschaftlich = format == std::chars_format::scientific;
        const std::string standard =
            Geschrieben([&](char* a, char* e) { return std::to_chars(a, e, zahl, format, stellen); });
        const std::string ersatz = Geschrieben([&](char* a, char* e) {
            return wissenschaftlich ? punktform::ersatz::Wissenschaftlich(a, e, zahl, stellen)
                                    : punktform::ersatz::Festkomma(a, e, zahl, stellen);
        });
        ASSERT_EQ(ersatz, standard) << Bits(zahl) << (wissenschaftlich ? " scientific " : " fixed ") << stellen;
    }
}

// The precisions 14 to 17 lie around the 17 digits that identify a double, and 25 goes beyond them
// into the exact expansion. Among the halves, (12 + 0.5) / 100 is 0.125, a tie at two digits that
// goes to 0.12.
TEST(PunktformGleichStandard, WissenschaftlichUndFestkommaMitJederGenauigkeit) {
    for (double x : Grenzzahlen<double>())
        for (int stellen : {0, 1, 6, 14, 15, 16, 17, 25}) ASSERT_NO_FATAL_FAILURE(VergleicheGenau(x, stellen));
    // Exact halves at each precision, which go to the even neighbour.
    for (int i = 0; i < 2000; ++i)
        for (int stellen = 0; stellen <= 3; ++stellen)
            ASSERT_NO_FATAL_FAILURE(VergleicheGenau((i + 0.5) / std::pow(10.0, stellen), stellen));
    std::mt19937_64 zufall(20260302);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = zufall();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        ASSERT_NO_FATAL_FAILURE(VergleicheGenau(d, static_cast<int>(zufall() % 41)));
    }
}

void VergleicheLies(const std::string& text) {
    // Both begin with the same 42, so the comparison at the end also covers failures: if one way
    // wrote a number on an error and the other did not, their bits would differ.
    double standard = 42;
    double ersatz = 42;
    const char* anfang = text.data();
    const char* ende = anfang + text.size();
    const auto s = std::from_chars(anfang, ende, standard);
    const auto e = punktform::ersatz::Lies(anfang, ende, ersatz);
    // Only for the report: the texts can have hundreds of digits, so it shows the first and last
    // 40 characters.
    const std::string kurz = text.size() > 80 ? text.substr(0, 40) + "..." + text.substr(text.size() - 40) : text;
    ASSERT_EQ(e.ptr - anfang, s.ptr - anfang) << kurz;
    ASSERT_EQ(e.ec, s.ec) << kurz;
    ASSERT_EQ(std::signbit(ersatz), std::signbit(standard)) << kurz;
    if (std::isnan(standard))
        ASSERT_TRUE(std::isnan(ersatz)) << kurz;
    else
        ASSERT_EQ(Bits(ersatz), Bits(standard)) << kurz;
}

// The shortest form must lead back to the number, while the rounded one usually gives another
// number nearby. Near the top it can even leave the range: 1.7e308 with no digits after the point
// is written 2e+308, which both must report as too large.
TEST(PunktformGleichStandard, LiestWasGeschriebenWurde) {
    std::mt19937_64 zufall(20260303);
    for (int i = 0; i < 30000; ++i) {
        const std::uint64_t bits = zufall();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        ASSERT_NO_FATAL_FAILURE(VergleicheLies(Geschrieben([&](char* a, char* e) { return std::to_chars(a, e, d); })));
        const int stellen = static_cast<int>(zufall() % 30);
        ASSERT_NO_FATAL_FAILURE(VergleicheLies(Geschrieben(
            [&](char* a, char* e) { return std::to_chars(a, e, d, std::chars_format::scientific, stellen); })));
    }
}

TEST(PunktformGleichStandard, LiestLangeZiffernfolgen) {
    std::mt19937_64 zufall(20260304);
    for (int i = 0; i < 3000; ++i) {
        std::string text = zufall() % 2 ? "-" : "";
        const auto laenge = static_cast<int>(zufall() % 800) + 1;
        // From 0 to laenge: 0 puts the point before the first digit, and laenge is never reached
        // by k, so that text has no point.
        const auto punkt = static_cast<int>(zufall() % static_cast<std::uint64_t>(laenge + 1));
        for (int k = 0; k < laenge; ++k) {
            if (k == punkt) text += '.';
            // Mostly zeros, so that numbers come near the ends of the range and near halfway points.
            text += zufall() % 4 ? '0' : static_cast<char>('0' + zufall() % 10);
        }
        // Exponents from -700 to 699, far outside the range of a double on their own, because up
        // to 800 digits before or after the point can bring the number back into it.
        text += 'e' + std::to_string(static_cast<int>(zufall() % 1400) - 700);
        ASSERT_NO_FATAL_FAILURE(VergleicheLies(text));
    }
}

// Numbers between a positive double d and the next, with all their digits: a quarter, halfway and three quarters of
// the way, and just below and above halfway.
void VergleicheZwischen(double d) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof d);
    // The shift leaves the sign on top of the 11 exponent bits, so this is the exponent's field
    // only while the sign bit is clear.
    const int feld = static_cast<int>(bits >> 52);
    // d = m * 2^e; the next double is (m + 1) * 2^e, also beyond the largest, where it would be 2^1024.
    const std::uint64_t m = (bits & 0xFFFFFFFFFFFFF) | (feld > 0 ? std::uint64_t{1} << 52 : 0);
    // 1075 is the bias 1023 plus the 52 bits of the fraction. A field of 0 counts as 1, because
    // subnormals have the spacing of the smallest normal numbers but no leading bit in m. For d =
    // 1 the field is 1023, m is 2^52 and e is -52.
    const int e = (feld > 0 ? feld : 1) - 1075;
    for (std::uint64_t viertel = 1; viertel <= 3; ++viertel)
        ASSERT_NO_FATAL_FAILURE(VergleicheLies(ExaktDezimal(4 * m + viertel, e - 2)));
    // (2m + 1) * 2^(e - 1) is halfway. The shift by 8 makes room for a finer step: one more or
    // less is then 1/512 of the distance between the two doubles, and the largest value still
    // stays below 2^62.
    const std::uint64_t mitte = (2 * m + 1) << 8;
    ASSERT_NO_FATAL_FAILURE(VergleicheLies(ExaktDezimal(mitte - 1, e - 9)));
    ASSERT_NO_FATAL_FAILURE(VergleicheLies(ExaktDezimal(mitte + 1, e - 9)));
}

TEST(PunktformGleichStandard, LiestZwischenZweiDoubles) {
    for (double d : Grenzzahlen<double>()) {
        // The list also holds infinity, which has no next double, and numbers below zero; both are
        // skipped.
        if (d >= 0 && std::isfinite(d)) {
            ASSERT_NO_FATAL_FAILURE(VergleicheZwischen(d));
        }
    }
    std::mt19937_64 zufall(20260305);
    for (int i = 0; i < 2000; ++i) {
        // Clears the sign bit, which VergleicheZwischen needs for its exponent.
        std::uint64_t bits = zufall() & 0x7FFFFFFFFFFFFFFF;
        // Every other one a subnormal.
        if (i % 2 == 0) bits &= 0x000FFFFFFFFFFFFF;
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) {
            ASSERT_NO_FATAL_FAILURE(VergleicheZwischen(d));
        }
    }
}

// No results are written down here: std::from_chars is the measure for where reading stops and
// what it reports. In "1,5" that is at the comma, in "infinit" after "inf".
TEST(PunktformGleichStandard, LiestBeliebigeAnfaenge) {
    // clang-format off
    const std::string texte[] = {
        "", "-", "+", ".", "-.", "e1", "-e1", ".e1", "1.5e", "1.5e-", "1e-x", "0x1p3", " 1", "\t1", "+1", "1,5",
        "inf", "-INF", "infinity", "infinit", "nan", "-nan", "NAN(12ab_)", "nan(", "nan()", "nan(-)",
        "0001", "-0.0", "00.00e-0099", "1e0400", "1e-0400", "2e-324", "3e-324",
        "1.7976931348623157e308", "1.79769313486231581e308"};
    // clang-format on
    for (const std::string& text : texte) ASSERT_NO_FATAL_FAILURE(VergleicheLies(text));
}

#endif

#if defined(ORVA_PUNKTFORM_ERSATZ) && defined(__GLIBC__)

// snprintf and strtod take the decimal point from the locale: in a German one, a comma. The C library's way still
// writes and reads a point. The locale comes from the system's sources (package locales), made for this test.
TEST(PunktformErsatz, SchreibtUndLiestUnterEinemDeutschenGebietsschemaEinenPunkt) {
    namespace fs = std::filesystem;
    const fs::path ordner = fs::path(testing::TempDir()) / "orva-punktform-gebietsschema";
    fs::create_directories(ordner);
    const std::string befehl = "localedef -i de_DE -f UTF-8 '" + (ordner / "de_DE.UTF-8").string() + "' 2>&1";
    // The compiled locale goes into the test's own folder, so none needs to be installed; LOCPATH
    // then makes setlocale look there.
    ASSERT_EQ(std::system(befehl.c_str()), 0) << "localedef could not make de_DE.UTF-8 (package locales?)";
    ::setenv("LOCPATH", ordner.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "no German locale in " << ordner;
    // The locale is tried on the C functions themselves first. If they did not use a comma, the
    // checks of the C library's way would pass without proving anything.
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.1f", 1.5);
    const std::string imGebietsschema = puffer;
    const double strtodLiest = std::strtod("1.5", nullptr);

    const std::string kurz = Geschrieben([](char* a, char* e) { return punktform::ersatz::Kuerzest(a, e, 0.25); });
    const std::string genau =
        Geschrieben([](char* a, char* e) { return punktform::ersatz::Wissenschaftlich(a, e, 1.5, 2); });
    const std::string fest = Geschrieben([](char* a, char* e) { return punktform::ersatz::Festkomma(a, e, 1.5, 1); });
    double gelesen = 0;
    // With a comma expected, reading would stop at the point and give 1; the 15 shows that both
    // the point and the exponent behind it were read.
    const std::string text = "1.5e1";
    const auto [ende, fehler] = punktform::ersatz::Lies(text.data(), text.data() + text.size(), gelesen);

    // The locale holds for the whole process, so it is set back before the results are checked,
    // and the tests that follow run in the C locale again.
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
    EXPECT_EQ(imGebietsschema, "1,5") << "the locale does not write a comma: the test checks nothing";
    EXPECT_EQ(strtodLiest, 1.0) << "strtod reads the point: the test checks nothing";
    EXPECT_EQ(kurz, "0.25");
    EXPECT_EQ(genau, "1.50e+00");
    EXPECT_EQ(fest, "1.5");
    EXPECT_EQ(gelesen, 15.0);
    EXPECT_EQ(ende, text.data() + text.size());
    EXPECT_EQ(fehler, std::errc());
}

#endif

}  // namespace
}  // namespace orva::punktformpruefung
