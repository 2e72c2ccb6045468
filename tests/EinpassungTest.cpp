// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The fitting rules of the window model with a measure written here: at 10 points a digit is 6 pixels wide and
// every other character, "…" too, 10; at p points a text is (its width at 10 points) * p / 10 pixels, rounded down.
// A line is 2p pixels high and its baselines 2p + 2 apart. Every expected value below is worked out by hand from
// these widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Pruefhilfen.h"
#include "window/Einpassung.h"

namespace {

using orva::Feldraum;
using orva::Schriftmasse;
using orva::Textbreite;
using orva::Zeilenbild;

// The width at 10 points of a UTF-8 text, checking that no character of it is cut.
int breiteBeiZehn(std::string_view text) {
    int breite = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t laenge = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
        bool ganz = laenge > 0 && i + laenge <= text.size();
        for (std::size_t k = 1; ganz && k < laenge; ++k)
            ganz = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!ganz) {
            ADD_FAILURE() << "measured a cut character at byte " << i << " of \"" << text << '"';
            return 0;
        }
        breite += byte >= '0' && byte <= '9' ? 6 : 10;
        i += laenge;
    }
    return breite;
}

// Half points of a size.
int halbpunkte(double groesse) { return static_cast<int>(std::lround(groesse * 2)); }

// The texts measured, and the measure at a size.
struct Messung {
    std::vector<std::string> texte;

    Textbreite bei(double groesse) {
        return [this, groesse](std::string_view text) {
            texte.emplace_back(text);
            return breiteBeiZehn(text) * halbpunkte(groesse) / 20;
        };
    }
    Schriftmasse masse(double groesse) { return {bei(groesse), halbpunkte(groesse), halbpunkte(groesse) + 2}; }

    // The most characters of one text measured.
    std::size_t laengster() const {
        std::size_t laenge = 0;
        for (const std::string& text : texte)
            laenge = std::max(laenge, static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
                                  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                              })));
        return laenge;
    }
};

// The size search, against a text that fits at `grenze` points and below.
struct Suche {
    const char* name;
    double groesse;
    double grenze;
    double erwartet;
    int fragen;  // how often the search asks whether the text fits
};
void PrintTo(const Suche& fall, std::ostream* os) { *os << fall.name; }

class Groessensuche : public testing::TestWithParam<Suche> {};

TEST_P(Groessensuche, FindetDieGroesstePassendeInHalbenPunkten) {
    const Suche& fall = GetParam();
    std::vector<double> gefragt;
    const double groesse = orva::passendeGroesse(fall.groesse, [&](double probe) {
        gefragt.push_back(probe);
        return probe <= fall.grenze;
    });
    EXPECT_EQ(groesse, fall.erwartet);
    EXPECT_EQ(static_cast<int>(gefragt.size()), fall.fragen);
    // The font's own size first, then half points from 7 up, each below it.
    for (std::size_t i = 0; i < gefragt.size(); ++i) {
        if (i == 0) {
            EXPECT_EQ(gefragt[i], fall.groesse);
            continue;
        }
        EXPECT_GE(gefragt[i], 7.0);
        EXPECT_LT(gefragt[i], fall.groesse);
        EXPECT_EQ(gefragt[i] * 2, std::floor(gefragt[i] * 2)) << gefragt[i] << " is no half point";
    }
}

// 12 points down to 7 are the half points 7 + k/2, k = 0..10: a bisection of k asks about 9.5, then 8 or 11 and so on.
INSTANTIATE_TEST_SUITE_P(Tabelle, Groessensuche,
                         testing::Values(Suche{"PasstInVollerGroesse", 12, 12, 12, 1},
                                         // 9.5 no, 8 yes, 8.5 yes, 9 yes
                                         Suche{"PasstInnen", 12, 9.3, 9, 5},
                                         // 9.5, 8, 7.5 no: the smallest size without asking about it
                                         Suche{"PasstNirgends", 12, 0, 7, 4},
                                         // 10 to 7 is k = 0..6: 8.5, 9, 9.5 yes
                                         Suche{"EinHalberPunktKleiner", 10, 9.5, 9.5, 4},
                                         // 10.2 gives k up to 7 (10.5, known not to fit): 8.5, 9.5, 10 yes
                                         Suche{"KeinHalberPunktAlsGrundgroesse", 10.2, 10.1, 10, 4},
                                         Suche{"KleinsteGroesseSelbst", 7, 0, 7, 0},
                                         Suche{"UnterDerKleinstenGroesse", 6, 0, 6, 0}),
                         orva::Fallname<Suche>);

// One text at 10 points in a room of `breite` pixels.
struct Text {
    const char* name;
    std::string text;
    int breite;
    std::string erwartet;
};
void PrintTo(const Text& fall, std::ostream* os) { *os << fall.name; }

class ZweiZeilen : public testing::TestWithParam<Text> {};

TEST_P(ZweiZeilen, BrichtNachDemLetztenPassendenTrenner) {
    Messung messung;
    EXPECT_EQ(orva::zweiZeilen(GetParam().text, messung.bei(10), GetParam().breite), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZweiZeilen,
    testing::Values(
        // "1.234." is 4 * 6 + 2 * 10 = 44 pixels, "567" 18.
        Text{"ErsteZeileGenauSoBreit", "1.234.567", 44, "1.234.\n567"},
        // "1.234.567." 72 fits 80, and "890" behind it: the first line takes all it can, though "1.234." would do.
        Text{"ErsteZeileSoLangWieSiePasst", "1.234.567.890", 80, "1.234.567.\n890"},
        // "1.234." 44 does not fit 40; "1." 16 does, but "234.567" is 46.
        Text{"ZweiteZeileZuBreit", "1.234.567", 40, ""}, Text{"KeinTrenner", "1234567", 30, ""},
        // A separator at the end leaves no second line.
        Text{"TrennerAmEnde", "12.", 12, ""},
        // "12.345." 50, "678 m³" 3 * 6 + 3 * 10 = 48.
        Text{"MehrbyteZeichenInDerZweitenZeile", "12.345.678 m\xC2\xB3", 50, "12.345.\n678 m\xC2\xB3"}),
    orva::Fallname<Text>);

TEST(ZweiZeilen, MisstKeinenTextVonMehrAlsVierZeichenJePixel) {
    Messung messung;
    // 10 pixels hold at most 4 * 10 characters in two lines.
    EXPECT_EQ(orva::zweiZeilen("1." + std::string(39, '1'), messung.bei(10), 10), "");
    EXPECT_TRUE(messung.texte.empty());
}

TEST(PasstInZeile, MisstGanzOderGarNicht) {
    Messung messung;
    EXPECT_TRUE(orva::passtInZeile("12345", messung.bei(10), 30));
    EXPECT_FALSE(orva::passtInZeile("12345", messung.bei(10), 29));
    EXPECT_EQ(messung.texte.size(), 2U);
    // 5 characters in 2 pixels: more than two a pixel, not measured.
    EXPECT_FALSE(orva::passtInZeile("aaaaa", messung.bei(10), 2));
    EXPECT_EQ(messung.texte.size(), 2U);
}

class MitteGekuerzt : public testing::TestWithParam<Text> {};

TEST_P(MitteGekuerzt, BehaeltAnfangUndEnde) {
    Messung messung;
    EXPECT_EQ(orva::mitteGekuerzt(GetParam().text, messung.bei(10), GetParam().breite), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, MitteGekuerzt,
    testing::Values(Text{"PasstGanz", "12345", 30, "12345"},
                    // Five digits and "…" are 40: the start takes the odd one.
                    Text{"UngeradesZeichenNachVorn", "1234567890", 40, "123\u202690"},
                    // "ab…56" 42; "abc…56" 52 is too wide, "ab…456" 48 fits: the narrow end takes one more.
                    Text{"EndeNimmtNochEins", "abcdef123456", 48, "ab\u2026456"},
                    // "123…ef" 48; "123…def" 58 is too wide, "1234…ef" 54 fits.
                    Text{"AnfangNimmtNochEins", "123456abcdef", 54, "1234\u2026ef"},
                    // Every character 10: "²³…ö" 40.
                    Text{"ZweiByteZeichen", "\u00B2\u00B3\u00B5\u00B0\u00E4\u00F6", 40, "\u00B2\u00B3\u2026\u00F6"},
                    // "1…😀" 26; "1😀…😀" 36 and "1…3😀" 32 are too wide.
                    Text{"VierByteZeichen", "1\U0001F6002\U0001F6003\U0001F600", 30, "1\u2026\U0001F600"},
                    // "a…" and "…b" are 20: nothing of the text beside "…".
                    Text{"KuerzerAlsDieEllipseMitEinemZeichen", "ab", 15, "\u2026"},
                    Text{"EinZeichenBreiterAlsDerRaum", "a", 5, "\u2026"}, Text{"BreiteNull", "12345", 0, "\u2026"},
                    Text{"LeererText", "", 0, ""}),
    orva::Fallname<Text>);

TEST(MitteGekuerzt, MisstEinenLangenTextNichtGanz) {
    Messung messung;
    std::string ziffern;
    for (int i = 0; i < 100; ++i) ziffern += "0123456789";
    EXPECT_EQ(orva::mitteGekuerzt(ziffern, messung.bei(10), 40), "012\u202689");
    // 40 pixels hold at most 80 characters; a cut text has "…" besides.
    EXPECT_LE(messung.laengster(), 81U);
}

// A one-line label's text in a room of `breite` x `hoehe` pixels, from a font of `grundgroesse` points.
struct Label {
    const char* name;
    std::string text;
    double grundgroesse;
    int breite, hoehe;
    Zeilenbild erwartet;
};
void PrintTo(const Label& fall, std::ostream* os) { *os << fall.name; }

class PasseZeileEin : public testing::TestWithParam<Label> {};

TEST_P(PasseZeileEin, SchrumpftBrichtOderSchneidet) {
    const Label& fall = GetParam();
    Messung messung;
    const Zeilenbild bild = orva::passeZeileEin(fall.text, fall.grundgroesse, fall.breite, fall.hoehe,
                                                [&](double groesse) { return messung.masse(groesse); });
    EXPECT_EQ(bild.groesse, fall.erwartet.groesse);
    EXPECT_EQ(bild.text, fall.erwartet.text);
    EXPECT_EQ(bild.geschnitten, fall.erwartet.geschnitten);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, PasseZeileEin,
    testing::Values(
        Label{"PasstGanz", "123", 10, 100, 30, {10, "123", false}},
        // 60 pixels at 10 points, 3 a half point: 16 half points give 48.
        Label{"EineZeileKleiner", "1234567890", 10, 50, 30, {8, "1234567890", false}},
        // One line needs its 20 pixels, not the 22 to the next baseline.
        Label{"EineZeileOhneZeilenabstand", "123", 10, 100, 21, {10, "123", false}},
        Label{"ZuNiedrigFuerDieSchrift", "123", 10, 100, 19, {9.5, "123", false}},
        // One line is 63 pixels even at 7 points. Two: at 9 points "567.890" is 46 * 18 / 20 = 41, at 8.5 points
        // "1.234." is 44 * 17 / 20 = 37 and "567.890" 39, in 2 * 19 pixels of height.
        Label{"ZweiZeilen", "1.234.567.890", 10, 40, 50, {8.5, "1.234.\n567.890", false}},
        // Two lines at 7 points need 32 pixels. Cut at 7 points: "1.23…890" is 56 * 14 / 20 = 39, "1.234…890" 43.
        Label{"ZweiZeilenZuNiedrig", "1.234.567.890", 10, 40, 20, {7, "1.23\u2026890", true}},
        // No separator: "1234…0123" is 58 * 14 / 20 = 40.
        Label{"OhneTrennerGeschnitten", "1234567890123", 10, 40, 50, {7, "1234\u20260123", true}}),
    orva::Fallname<Label>);

TEST(TipMitText, FolgtDemEigenenTip) {
    EXPECT_EQ(orva::tipMitText("", "1,5"), "1,5");
    EXPECT_EQ(orva::tipMitText("Ergebnis", "1,5"), "Ergebnis\n1,5");
}

// A text field's contents `hoehe` pixels high, its font of `groesse` points 2 pixels a point high, with the padding
// a style gives it.
struct Feld {
    const char* name;
    int hoehe;
    double groesse;
    int oben, unten;
    Feldraum erwartet;
};
void PrintTo(const Feld& fall, std::ostream* os) { *os << fall.name; }

class Feldhoehe : public testing::TestWithParam<Feld> {};

TEST_P(Feldhoehe, GibtDerSchriftIhreHoehe) {
    const Feld& fall = GetParam();
    const Feldraum raum = orva::feldraum(
        fall.hoehe, fall.groesse, [](double groesse) { return halbpunkte(groesse); }, fall.oben, fall.unten);
    EXPECT_EQ(raum.groesse, fall.erwartet.groesse);
    EXPECT_EQ(raum.oben, fall.erwartet.oben);
    EXPECT_EQ(raum.unten, fall.erwartet.unten);
}

// A line of 20 pixels needs 22 with a pixel of air above and below.
INSTANTIATE_TEST_SUITE_P(Tabelle, Feldhoehe,
                         testing::Values(Feld{"RaumGenug", 30, 10, 3, 3, {std::nullopt, 3, 3}},
                                         // (24 - 20) / 2 - 1 = 1 pixel for each padding
                                         Feld{"PolsterWeichtTeilweise", 24, 10, 4, 4, {std::nullopt, 1, 1}},
                                         Feld{"PolsterUngleich", 25, 10, 5, 0, {std::nullopt, 1, 0}},
                                         Feld{"GenauPassend", 22, 10, 2, 2, {std::nullopt, 0, 0}},
                                         // 19 pixels and 2 of air fit 21
                                         Feld{"ZuNiedrigOhnePolster", 21, 10, 0, 0, {9.5, 0, 0}},
                                         Feld{"ZuNiedrigMitPolster", 17, 12, 3, 2, {7.5, 0, 0}},
                                         Feld{"NirgendsNiedrigGenug", 10, 10, 4, 4, {7, 0, 0}}),
                         orva::Fallname<Feld>);

}  // namespace
