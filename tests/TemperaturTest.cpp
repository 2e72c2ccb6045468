// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The temperature "GO" of the window: the formula's result as a double, the copy of a scale to itself,
// the absolute-zero report, and the errors.
#include <gtest/gtest.h>

#include <sstream>

#include "Aufzeichnung.h"
#include "Pruefhilfen.h"
#include "Temperaturzellen.h"
#include "window/Form1.h"

namespace orva {
namespace {

constexpr const char* bericht =
    "msgbox \"RelevanzFehler - absoluter Nullpunkt unterschritten!\" \"So so, Sie haben eine Möglichkeit gefunden "
    "Temperaturen unter -273,15°C zu erreichen?\"\n";

class Temperaturwandlung : public testing::Test {
protected:
    Temperaturwandlung() : aufzeichnung_(meldungen_), form_(aufzeichnung_.dienste()) {
        form_.gesucht = Wert("vorher");
        form_.Text1.setText("unverändert");
    }

    void wandle(int gegeben, int gesucht, const char* text) { form_.WandleTemperatur(gegeben, gesucht, Wert(text)); }

    std::ostringstream meldungen_;
    Aufzeichnung aufzeichnung_;
    Form1 form_;
};

class Formel : public Temperaturwandlung, public testing::WithParamInterface<Zelle> {};

TEST_P(Formel, RechnetInDerGeschriebenenReihenfolge) {
    const Zelle& z = GetParam();
    wandle(z.gegeben, z.gesucht, z.text);
    ASSERT_EQ(form_.gesucht.art(), Art::Double);
    EXPECT_EQ(form_.gesucht.alsZahl(), z.erwartet);
    EXPECT_EQ(meldungen_.str(), "");
    EXPECT_EQ(form_.Text1.Text(), "unverändert");
}

// Every off-diagonal cell at 0, at 100 and at the lowest value its given scale accepts.
INSTANTIATE_TEST_SUITE_P(AlleZellen, Formel, testing::ValuesIn(AlleTemperaturzellen), NachBeschreibung());

// A text typed on a scale.
struct Eingabe {
    int skala;
    const char* text;
};

std::string Beschreibung(const Eingabe& e) { return std::string(Skalenname(e.skala)) + " " + e.text; }
void PrintTo(const Eingabe& e, std::ostream* os) { *os << Skalenname(e.skala) << " \"" << e.text << '"'; }

class Diagonale : public Temperaturwandlung, public testing::WithParamInterface<Eingabe> {};

TEST_P(Diagonale, BehaeltDenGetipptenText) {
    wandle(GetParam().skala, GetParam().skala, GetParam().text);
    EXPECT_EQ(form_.gesucht, Wert(GetParam().text));
    EXPECT_EQ(meldungen_.str(), "");
}

const Eingabe DiagonaleEingaben[] = {
    // a leading zero stays on every scale
    Eingabe{C, "020"},
    Eingabe{K, "020"},
    Eingabe{F, "020"},
    Eingabe{R, "020"},
    Eingabe{Re, "020"},
    // absolute zero, and a point that stays a point
    Eingabe{C, "-273,15"},
    Eingabe{K, "0"},
    Eingabe{R, "1.000"},
};
INSTANTIATE_TEST_SUITE_P(AlleSkalen, Diagonale, testing::ValuesIn(DiagonaleEingaben), NachBeschreibung());

class Nullpunkt : public Temperaturwandlung, public testing::WithParamInterface<Eingabe> {};

TEST_P(Nullpunkt, WirdGemeldetStattUmgerechnet) {
    // Also a scale converted to itself is refused first.
    for (int gesucht : {C, K, F, R, Re}) {
        SCOPED_TRACE(gesucht);
        meldungen_.str("");
        form_.Text1.setText(GetParam().text);
        wandle(GetParam().skala, gesucht, GetParam().text);
        EXPECT_EQ(meldungen_.str(), bericht);
        EXPECT_EQ(form_.Text1.Text(), "1");
        EXPECT_EQ(form_.gesucht, Wert("vorher"));
    }
}

// Just below each bound; Rankine refuses its bound itself, and the Réaumur bound is one step above -218.52.
const Eingabe UnterDemNullpunkt[] = {
    // Celsius and Kelvin, just below the bound and far below
    Eingabe{C, "-273,16"},
    Eingabe{C, "-273,15000000001"},
    Eingabe{K, "-0,01"},
    Eingabe{K, "-1E-300"},
    // Fahrenheit, Rankine at its bound and below, Réaumur
    Eingabe{F, "-459,68"},
    Eingabe{R, "0"},
    Eingabe{R, "-0,01"},
    Eingabe{Re, "-218,52"},
    Eingabe{Re, "-1000"},
};
INSTANTIATE_TEST_SUITE_P(JedeSkala, Nullpunkt, testing::ValuesIn(UnterDemNullpunkt), NachBeschreibung());

TEST_F(Temperaturwandlung, TextOhneZahlIstFehler13AuchBeimKopieren) {
    for (int gesucht : {C, F}) {
        EXPECT_EQ(Fehlernummer([&] { wandle(C, gesucht, "abc"); }), 13) << gesucht;
    }
    EXPECT_EQ(form_.gesucht, Wert("vorher"));
    EXPECT_EQ(meldungen_.str(), "");
}

TEST_F(Temperaturwandlung, ErgebnisJenseitsDesDoubleBereichsIstFehler6) {
    EXPECT_EQ(Fehlernummer([&] { wandle(C, F, "1E308"); }), 6);
    EXPECT_EQ(form_.gesucht, Wert("vorher"));
    // The same number converted by an offset only stays in range.
    wandle(C, K, "1E308");
    EXPECT_EQ(form_.gesucht.alsZahl(), 1e308);
}

TEST_F(Temperaturwandlung, IndexAusserhalbDerTabelle) {
    // A given index outside the table does not even read the text.
    wandle(-1, C, "abc");
    wandle(5, C, "abc");
    EXPECT_EQ(form_.gesucht, Wert("vorher"));
    // A sought index outside it still checks the bound, then leaves gesucht.
    wandle(C, -1, "50");
    wandle(C, 5, "50");
    EXPECT_EQ(form_.gesucht, Wert("vorher"));
    EXPECT_EQ(meldungen_.str(), "");
    wandle(C, -1, "-300");
    EXPECT_EQ(meldungen_.str(), bericht);
}

}  // namespace
}  // namespace orva
