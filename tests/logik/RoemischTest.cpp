// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Roman numerals in both directions: the pure conversions, and the working values the reading routine keeps
// from one call to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Pruefhilfen.h"
#include "roman/Roemerzahlen.h"
#include "values/Fehler.h"

namespace orva {
namespace {

struct Zahlzeichen {
    double zahl;
    const char* roemisch;
};

std::string Beschreibung(const Zahlzeichen& z) { return WertAlsText(Wert(z.zahl)); }
void PrintTo(const Zahlzeichen& z, std::ostream* os) { *os << z.zahl << " -> \"" << z.roemisch << '"'; }

class NachRoemisch : public testing::TestWithParam<Zahlzeichen> {};

TEST_P(NachRoemisch, SchreibtDieStandardform) {
    int status = 0;
    EXPECT_EQ(ZahlAlsRoemisch(GetParam().zahl, status), GetParam().roemisch);
    EXPECT_EQ(status, 0);
}

const Zahlzeichen Zahlzeichenbeispiele[] = {
    Zahlzeichen{1, "I"},
    Zahlzeichen{4, "IV"},
    Zahlzeichen{9, "IX"},
    Zahlzeichen{14, "XIV"},
    Zahlzeichen{19, "XIX"},
    Zahlzeichen{40, "XL"},
    Zahlzeichen{41, "XLI"},
    Zahlzeichen{44, "XLIV"},
    Zahlzeichen{49, "XLIX"},
    Zahlzeichen{90, "XC"},
    Zahlzeichen{94, "XCIV"},
    Zahlzeichen{400, "CD"},
    Zahlzeichen{444, "CDXLIV"},
    Zahlzeichen{900, "CM"},
    Zahlzeichen{1999, "MCMXCIX"},
    Zahlzeichen{3888, "MMMDCCCLXXXVIII"},
    Zahlzeichen{3999, "MMMCMXCIX"},
    // the whole part of the magnitude counts
    Zahlzeichen{12.7, "XII"},
    Zahlzeichen{-12, "XII"},
    Zahlzeichen{3999.99, "MMMCMXCIX"},
};
INSTANTIATE_TEST_SUITE_P(Beispiele, NachRoemisch, testing::ValuesIn(Zahlzeichenbeispiele), NachBeschreibung());

TEST(NachRoemischAusserhalb, GibtStatus13UndLeeresZahlzeichen) {
    for (double zahl : {0.0, 0.5, -0.9, 4000.0, 4000.5, -4000.0, 1e300, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()}) {
        int status = 0;
        EXPECT_EQ(ZahlAlsRoemisch(zahl, status), "") << zahl;
        EXPECT_EQ(status, KeineGueltigeZahl) << zahl;
    }
}

struct Wertung {
    const char* text;
    int zahl;
};

std::string Beschreibung(const Wertung& w) { return w.text; }
void PrintTo(const Wertung& w, std::ostream* os) { *os << '"' << w.text << "\" -> " << w.zahl; }

class AusRoemisch : public testing::TestWithParam<Wertung> {};

TEST_P(AusRoemisch, ZaehltNachDenOrtsregeln) {
    int status = 0;
    const auto zahl = RoemischAlsZahl(GetParam().text, status);
    ASSERT_TRUE(zahl.has_value());
    EXPECT_EQ(*zahl, GetParam().zahl);
    EXPECT_EQ(status, 0);
}

const Wertung Wertungsbeispiele[] = {
    Wertung{"MCMXCIX", 1999},
    Wertung{"MMMDCCCLXXXVIII", 3888},
    Wertung{"XIV", 14},
    Wertung{"CDXLIV", 444},
    // lenient: any sequence of the seven letters has a value
    Wertung{"IIII", 4},
    Wertung{"IIX", 10},
    Wertung{"IM", 1001},
    Wertung{"IC", 101},
    Wertung{"XM", 1010},
    Wertung{"VX", 15},
    Wertung{"XCC", 190},
    Wertung{"CMC", 1000},
    Wertung{"MMMM", 4000},
    Wertung{"MMMMMMMMMMMMMMM", 15000},
    // other characters count nothing, but still stand beside the letters
    Wertung{"ABC", 100},
    Wertung{"mcm", 0},
    Wertung{"", 0},
    Wertung{"1999", 0},
    Wertung{"MÄX", 1010},
    Wertung{"ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", 0},
    // only spaces at the ends are removed, and they do not count towards the length
    Wertung{" XIV ", 14},
    Wertung{" ", 0},
    Wertung{"X IV", 14},
    Wertung{" MMMMMMMMMMMMMMM ", 15000},
};
INSTANTIATE_TEST_SUITE_P(Beispiele, AusRoemisch, testing::ValuesIn(Wertungsbeispiele), NachBeschreibung());

TEST(AusRoemischZuLang, WirdNichtAusgewertet) {
    for (const std::string& text :
         {std::string("MMMMMMMMMMMMMMMM"), std::string("IIIIIIIIIIIIIIII"), std::string("ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ"),
          std::string("X  IIIIIIIIIIIII"), std::string(1 << 20, 'M')}) {
        int status = 0;
        EXPECT_FALSE(RoemischAlsZahl(text, status).has_value()) << text.substr(0, 20);
        EXPECT_EQ(status, KeineGueltigeZahl);
    }
}

TEST(RoemischeZahlen, HinUndZurueckFuerJedeZahl) {
    Roemerzahlen modul;
    for (int n = 1; n <= 3999; ++n) {
        int status = 0;
        const std::string roemisch = ZahlAlsRoemisch(n, status);
        ASSERT_EQ(status, 0) << n;
        ASSERT_LE(roemisch.size(), 15u) << n;
        ASSERT_EQ(roemisch.find_first_not_of("MDCLXVI"), std::string::npos) << roemisch;
        const auto zurueck = RoemischAlsZahl(modul, roemisch, status);
        ASSERT_TRUE(zurueck.has_value()) << roemisch;
        ASSERT_EQ(*zurueck, n) << roemisch;
    }
}

TEST(RoemischeZahlen, NichtsBleibtVonDerVorigenZahlStehen) {
    Roemerzahlen modul;
    int status = 0;
    const struct {
        const char* vorher;
        const char* text;
        int zahl;
    } faelle[] = {
        // read before, read next, its value
        {"XC", "X", 10},
        {"IV", "I", 1},
        // a longer one before, and an empty text next
        {"MMMDCCCLXXXVIII", "C", 100},
        {"XL", "", 0},
    };
    for (const auto& f : faelle) {
        RoemischAlsZahl(modul, f.vorher, status);
        EXPECT_EQ(RoemischAlsZahl(modul, f.text, status), f.zahl) << f.vorher << " then " << f.text;
    }
    // A refused text does not keep the characters of the one before either.
    RoemischAlsZahl(modul, "IIIIIIIIIIIIIIII", status);
    EXPECT_EQ(RoemischAlsZahl(modul, "I", status), 1);
    EXPECT_EQ(ZahlAlsRoemisch(9, status), "IX");
    EXPECT_EQ(status, KeineGueltigeZahl);  // the status is only ever set, the caller clears it
}

}  // namespace
}  // namespace orva
