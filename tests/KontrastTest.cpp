// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The contrast rules of the window model. A colour's relative luminance is 0.2126 R + 0.7152 G + 0.0722 B of its
// linear channels (c / 12.92 up to 0.04045, ((c + 0.055) / 1.055)^2.4 above, c from 0 to 1), the contrast
// (L1 + 0.05) / (L2 + 0.05); the values below are worked out from that, outside the program.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Pruefhilfen.h"
#include "window/Kontrast.h"

namespace {

using orva::Farbanteile;
using orva::Farbe;

constexpr Farbe Schwarz{0, 0, 0};
constexpr Farbe Weiss{255, 255, 255};
constexpr Farbe Grau{128, 128, 128};
constexpr Farbe Hellgelb{255, 255, 192};
constexpr Farbe Dunkelgrau{32, 32, 32};

Farbe grau(int stufe) {
    const auto kanal = static_cast<std::uint8_t>(stufe);
    return {kanal, kanal, kanal};
}

struct Paar {
    const char* name;
    Farbe a, b;
    double erwartet;
};
void PrintTo(const Paar& fall, std::ostream* os) { *os << fall.name; }

class Kontrast : public testing::TestWithParam<Paar> {};

TEST_P(Kontrast, WieDieRichtlinienIhnMessen) {
    const Paar& fall = GetParam();
    EXPECT_NEAR(orva::kontrast(fall.a, fall.b), fall.erwartet, 5e-7);
    EXPECT_NEAR(orva::kontrast(fall.b, fall.a), fall.erwartet, 5e-7);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Kontrast,
                         testing::Values(Paar{"SchwarzAufWeiss", Schwarz, Weiss, 21},  // 1.05 / 0.05
                                         Paar{"GleicheFarben", Farbe{0x12, 0x34, 0x56}, Farbe{0x12, 0x34, 0x56}, 1},
                                         Paar{"RotAufSchwarz", Farbe{255, 0, 0}, Schwarz, 5.252},  // 0.2626 / 0.05
                                         Paar{"GruenAufWeiss", Farbe{0, 255, 0}, Weiss, 1.05 / 0.7652},  // 1.372190
                                         Paar{"BlauAufWeiss", Farbe{0, 0, 255}, Weiss, 1.05 / 0.1222},   // 8.592471
                                         Paar{"GrauAufWeiss", Grau, Weiss, 3.949440},                    // L = 0.215861
                                         Paar{"GrauAufSchwarz", Grau, Schwarz, 5.317210},
                                         // 10 / 255 lies below 0.04045: L = 10 / 255 / 12.92
                                         Paar{"FastSchwarzAufSchwarz", grau(10), Schwarz, 1.060705},
                                         Paar{"DunkelblauAufWeiss", Farbe{0x1f, 0x4e, 0x8c}, Weiss, 8.311213}),
                         orva::Fallname<Paar>);

TEST(Leuchtdichte, VonSchwarzBisWeiss) {
    EXPECT_EQ(orva::leuchtdichte(Schwarz), 0.0);
    EXPECT_NEAR(orva::leuchtdichte(Weiss), 1.0, 1e-12);
    EXPECT_NEAR(orva::leuchtdichte(Farbe{0, 255, 0}), 0.7152, 1e-12);
}

// A colour moved in twentieths of the way to black or white, each channel to the nearest of its 256 steps.
struct Annaeherung {
    const char* name;
    Farbe farbe, hintergrund;
    double mindest;
    Farbe erwartet;
};
void PrintTo(const Annaeherung& fall, std::ostream* os) { *os << fall.name; }

class GenugAbstand : public testing::TestWithParam<Annaeherung> {};

TEST_P(GenugAbstand, GehtNurSoWeitWieNoetig) {
    const Annaeherung& fall = GetParam();
    EXPECT_EQ(orva::genugAbstand(fall.farbe, fall.hintergrund, fall.mindest), fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, GenugAbstand,
    testing::Values(Annaeherung{"SchonGenug", Schwarz, Weiss, 4.5, Schwarz},
                    // Grey has 5.32 on black already.
                    Annaeherung{"GrauAufSchwarzSchonGenug", Grau, Schwarz, 4.5, Grau},
                    // 128 - 6.4 = 121.6 is 122, 4.29; 115.2 is 115, 4.74.
                    Annaeherung{"TextAufHellemGrund", Grau, Weiss, 4.5, grau(115)},
                    // 192 - 5 * 9.6 = 144: 3.19.
                    Annaeherung{"UmrissAufHellemGrund", grau(192), Weiss, 3.0, grau(144)},
                    // 64 + 6 * 9.55 = 121.3: 4.82.
                    Annaeherung{"TextAufDunklemGrund", grau(64), Schwarz, 4.5, grau(121)},
                    // 64 + 3 * 9.55 = 92.65: 3.19.
                    Annaeherung{"UmrissAufDunklemGrund", grau(64), Schwarz, 3.0, grau(93)},
                    // Black on dark grey goes to white, 11 steps: 140.25 is 140, 4.85.
                    Annaeherung{"SchwarzAufDunkelgrau", Schwarz, Dunkelgrau, 4.5, grau(140)},
                    // Each channel its own way: 153 - 6 * 7.65 = 107.1, 255 - 6 * 12.75 = 178.5: 4.80.
                    Annaeherung{"BuntAufWeiss", Farbe{153, 153, 255}, Weiss, 4.5, Farbe{107, 107, 179}},
                    // Black lies farther from grey (5.32) than white (3.95): the pale colour goes all the way to 19/20.
                    Annaeherung{"HellAufGrau", Farbe{255, 255, 225}, Grau, 4.5, Farbe{13, 13, 11}},
                    // On grey 118 black has 4.62, white 4.54: towards black, 118 - 13 * 5.9 = 41.3, 3.20.
                    Annaeherung{"MittelgrauEtwasHellerZuSchwarz", grau(118), grau(118), 3.0, grau(41)},
                    // On grey 117 black has 4.56, white 4.61: towards white, 117 + 14 * 6.9 = 213.6, 3.17.
                    Annaeherung{"MittelgrauEtwasDunklerZuWeiss", grau(117), grau(117), 3.0, grau(214)},
                    // Out of reach: the far end itself.
                    Annaeherung{"Unerreichbar", Grau, Grau, 21, Schwarz}),
    orva::Fallname<Annaeherung>);

TEST(GenugAbstand, MisstJedeProbeWieSieGehaltenWird) {
    // Black towards white on dark green for 3:1: 9/20 of the way, 0.45, gives 2.9948 held finely, but 115/255
    // gives 3.0056 held in eight bits.
    const Farbanteile gruen = orva::anteile(Farbe{0, 51, 0});
    const auto fein = [](const Farbanteile& farbe) { return farbe; };
    EXPECT_EQ(orva::genugAbstand(Farbanteile{0, 0, 0}, gruen, 3.0, fein), (Farbanteile{0.5, 0.5, 0.5}));
    EXPECT_EQ(orva::genugAbstand(Farbanteile{0, 0, 0}, gruen, 3.0, orva::achtBit), orva::anteile(grau(115)));
    EXPECT_EQ(orva::genugAbstand(Schwarz, Farbe{0, 51, 0}, 3.0), grau(115));
}

TEST(Feldfarben, DunklerTextAufDemFeld) {
    EXPECT_EQ(orva::feldtext(Hellgelb, true), Schwarz);
    // Grey has 3.82 on pale yellow; 115 has 4.59.
    EXPECT_EQ(orva::feldtext(Hellgelb, false), grau(115));
    EXPECT_EQ(orva::platzhalter(Hellgelb), grau(115));
    // On a dark field black goes to white, and grey the same way: 128 + 2 * 6.35 = 140.7.
    EXPECT_EQ(orva::feldtext(Dunkelgrau, true), grau(140));
    EXPECT_EQ(orva::feldtext(Dunkelgrau, false), grau(141));
}

}  // namespace
