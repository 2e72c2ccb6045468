// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The temperature formula and the absolute-zero bound, without a window.
#include <gtest/gtest.h>

#include "Pruefhilfen.h"
#include "Temperaturzellen.h"
#include "catalogue/Temperaturformel.h"
#include "values/Wert.h"

namespace orva {
namespace {

class Formelzelle : public testing::TestWithParam<Zelle> {};

TEST_P(Formelzelle, RechnetInDerGeschriebenenReihenfolge) {
    const Zelle& z = GetParam();
    const double t = TextAlsZahl(z.text);
    EXPECT_FALSE(UnterNullpunkt(z.gegeben, t));
    EXPECT_EQ(Temperaturformel(z.gegeben, z.gesucht, t), z.erwartet);
}

INSTANTIATE_TEST_SUITE_P(AlleZellen, Formelzelle, testing::ValuesIn(AlleTemperaturzellen), NachBeschreibung());

TEST(Nullpunkt, JedeSkalaHatIhreGrenze) {
    const struct {
        int skala;
        double darueber, darunter;
    } grenzen[] = {
        // scale, at or above the bound, just below it
        {C, -273.15, -273.16},
        {K, 0, -0.01},
        {F, -459.67, -459.68},
        // Rankine refuses its bound itself
        {R, 0.01, 0},
        {Re, -218.5199, -218.52},
    };
    for (const auto& g : grenzen) {
        EXPECT_FALSE(UnterNullpunkt(g.skala, g.darueber)) << g.skala;
        EXPECT_TRUE(UnterNullpunkt(g.skala, g.darunter)) << g.skala;
    }
}

}  // namespace
}  // namespace orva
