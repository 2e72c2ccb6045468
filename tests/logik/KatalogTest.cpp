// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Checks on the factor tables that catch a mistyped literal, a dropped digit or a swapped row
// without restating the tables: every table is square with 1 on its diagonal, the two directions
// of a pair multiply to 1, and a path through a third unit agrees with the direct cell.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalogue/Kategorie.h"

namespace orva {
namespace {

struct Benannt {
    const char* name;
    const Kategorie* kategorie;
};

void PrintTo(const Benannt& b, std::ostream* os) { *os << b.name; }

const Benannt mitFaktoren[] = {
    {"Laenge", &Laenge},
    {"Masse", &Masse},
    {"Zeit", &Zeit},
    {"Datengroessen", &Datengroessen},
    {"Flaeche", &Flaeche},
    {"Volumen", &Volumen},
    {"Volumenstrom", &Volumenstrom},
    {"Massenstrom", &Massenstrom},
    {"Dichte", &Dichte},
    {"Druck", &Druck},
    {"Leistung", &Leistung},
    {"Arbeit", &Arbeit},
    {"Kraft", &Kraft},
};

class Faktortabelle : public testing::TestWithParam<Benannt> {
protected:
    // The cell as the set-up stores it: the number of sought units in one given unit.
    double zelle(int gegeben, int gesucht) const {
        const Kategorie& k = *GetParam().kategorie;
        const BerechneteZelle* b = k.berechnet;
        if (b && b->gegeben == gegeben && b->gesucht == gesucht)
            return zelle(b->quelleGegeben, b->quelleGesucht) / b->divisor;
        return k.faktoren[gegeben * k.anzahl() + gesucht];
    }
    static int n() { return GetParam().kategorie->anzahl(); }
};

TEST_P(Faktortabelle, HatEinsAufDerDiagonalen) {
    for (int i = 0; i < n(); ++i) EXPECT_EQ(zelle(i, i), 1.0) << "unit " << i;
}

TEST_P(Faktortabelle, BeideRichtungenEinesPaaresPassenZueinander) {
    for (int g = 0; g < n(); ++g)
        for (int s = 0; s < n(); ++s) {
            ASSERT_GT(zelle(g, s), 0.0) << g << " -> " << s;
            EXPECT_NEAR(zelle(g, s) * zelle(s, g), 1.0, 0.01) << g << " <-> " << s;
        }
}

TEST_P(Faktortabelle, UmwegUeberDritteEinheitStimmt) {
    for (int g = 0; g < n(); ++g)
        for (int s = 0; s < n(); ++s)
            for (int m = 0; m < n(); ++m)
                EXPECT_NEAR(zelle(g, m) * zelle(m, s) / zelle(g, s), 1.0, 0.01) << g << " -> " << m << " -> " << s;
}

TEST_P(Faktortabelle, ListenUndSymboleSindVollstaendig) {
    const Kategorie& k = *GetParam().kategorie;
    ASSERT_GE(k.anzahl(), 2);
    ASSERT_LE(k.anzahl(), 18);
    for (const Einheit& e : k.einheiten) {
        EXPECT_STRNE(e.gegebenText, "");
        EXPECT_STRNE(e.gesuchtText, "");
        EXPECT_STRNE(e.gegebenSymbol, "");
        EXPECT_STRNE(e.gesuchtSymbol, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Kategorien, Faktortabelle, testing::ValuesIn(mitFaktoren),
                         [](const testing::TestParamInfo<Benannt>& info) { return std::string(info.param.name); });

TEST(Kategorien, OhneFaktortabelleSindNurTemperaturUndRoemisch) {
    int ohne = 0;
    for (const Kategorie* k : alleKategorien)
        if (!k->faktoren) ++ohne;
    EXPECT_EQ(ohne, 2);
    EXPECT_EQ(Temperatur.faktoren, nullptr);
    EXPECT_EQ(Roemisch.faktoren, nullptr);
}

}  // namespace
}  // namespace orva
