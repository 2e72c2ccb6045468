// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The format stage and the error flow of the unit "GO".
#include <gtest/gtest.h>

#include <cfloat>
#include <sstream>
#include <string>

#include "Aufzeichnung.h"
#include "Pruefhilfen.h"
#include "values/Fehler.h"
#include "values/Wert.h"
#include "window/Form1.h"

namespace orva {
namespace {

// Gives the tests a Form1 whose messages land in a string stream, and uses it at two levels. The
// format tests set gesucht and call FormatiereErgebnis on a form that was never loaded; the Go
// tests load and show the window, choose kilometres to metres and click Command1, so that errors
// pass through the window's own handling. The members are declared in the order in which each
// needs the one before.
class FormatStufe : public testing::Test {
protected:
    std::ostringstream meldungen;
    Aufzeichnung dienste{meldungen};
    Form1 form{dienste.dienste()};
};

// A value that the given format refuses, with the error number it must raise.
struct Scheitert {
    Wert gesucht;
    int format;
    int fehler;
};

std::string Beschreibung(const Scheitert& s) {
    return WertBeschreibung(s.gesucht) + " Format" + std::to_string(s.format);
}
void PrintTo(const Scheitert& s, std::ostream* os) {
    *os << WertBeschreibung(s.gesucht) << " in format " << s.format << " -> error " << s.fehler;
}

class FormatFehler : public FormatStufe, public testing::WithParamInterface<Scheitert> {};

TEST_P(FormatFehler, LaesstDasErgebnisStehen) {
    const Scheitert& fall = GetParam();
    form.gesucht = fall.gesucht;
    EXPECT_EQ(Fehlernummer([&] { form.FormatiereErgebnis(fall.format); }), fall.fehler);
    EXPECT_EQ(form.gesucht, fall.gesucht);
}

// The first rows sit on the edge: 0x1.ffffffp127 lies halfway between the largest float and 2^128
// and rounds up out of range. 2147483647.5 rounds to 2147483648, one above the 32-bit maximum, and
// -2147483648.51 to -2147483649, one below the minimum.
const Scheitert Formatfehler[] = {
    Scheitert{0x1.ffffffp127, 1, 6},
    Scheitert{-0x1.ffffffp127, 1, 6},
    Scheitert{1e39, 1, 6},
    Scheitert{DBL_MAX, 1, 6},
    Scheitert{"1e39", 1, 6},
    Scheitert{"abc", 1, 13},
    Scheitert{"", 1, 13},
    Scheitert{2147483647.5, 2, 6},
    Scheitert{-2147483648.51, 2, 6},
    Scheitert{-2147483649.5, 2, 6},
    Scheitert{149598000000.0, 2, 6},
    Scheitert{9.4605e15, 2, 6},
    Scheitert{1e300, 2, 6},
    Scheitert{"abc", 2, 13},
    Scheitert{"", 2, 13},
    Scheitert{"1e309", 2, 6},
};
INSTANTIATE_TEST_SUITE_P(Tabelle, FormatFehler, testing::ValuesIn(Formatfehler), NachBeschreibung());

// ---- the unit "GO" ----

class Go : public FormatStufe {
protected:
    void SetUp() override {
        form.Laden();
        form.Zeigen();
        form.Klick(form.OptLaenge);
        form.Waehle(form.Combo2, 1);  // km in m
        // Drops whatever the set-up reported, so that the tests see only their own messages.
        meldungen.str("");
    }
};

TEST_F(Go, EinPunktJenseitsVon32767ZeichenIstEinUeberlauf) {
    // The point's position is held in 16 bits; the text is left as it was.
    const std::string zuLang = std::string(32767, '1') + ".5";
    // Any entry other than 0 will do: the error must be seen to set the list back to 0.
    form.Waehle(form.Combo3, 4);
    form.Einfuegen(zuLang);
    form.Klick(form.Command1);
    EXPECT_EQ(meldungen.str(),
              "msgbox \"Fehler6 - Ergebnis zu groß oder zu klein\" \"Bitte nutzen Sie ein anderes Ausgabeformat\"\n");
    EXPECT_EQ(form.Text1.Text(), zuLang);
    EXPECT_EQ(form.Combo3.ListIndex(), 0);
    EXPECT_TRUE(form.gegeben.leer());
    EXPECT_TRUE(form.gesucht.leer());
}

TEST_F(Go, EinPunktAufStelle32767WirdNochErsetzt) {
    // The point is character 32767, the last position that fits; 0,5 km then gives 500 m.
    form.Einfuegen(std::string(32766, '0') + ".5");
    form.Klick(form.Command1);
    EXPECT_EQ(meldungen.str(), "");
    EXPECT_EQ(form.Text1.Text(), std::string(32766, '0') + ",5");
    EXPECT_EQ(form.Text1.SelStart(), 32766);
    EXPECT_EQ(form.Label7.Caption(), "500");
}

TEST_F(Go, EinAndererFehlerAlsSechsOderDreizehnBleibtStumm) {
    // The unit lists hold no selection, so the lookup fails with error 9 before the text is read.
    form.Combo1.tippeInListenfeld("x");
    form.Einfuegen("keine Zahl");
    // Seeded so that Label7 proves the result is displayed even after the silent error.
    form.gesucht = Wert("vorher");
    form.Klick(form.Command1);
    EXPECT_EQ(meldungen.str(), "");
    EXPECT_EQ(form.Text1.Text(), "keine Zahl");
    EXPECT_EQ(form.Label7.Caption(), "vorher");
}

TEST_F(Go, EineRiesigeEingabeWirdAbgewiesenOhneZuHaengen) {
    form.Einfuegen(std::string(1 << 20, '9'));
    form.Klick(form.Command1);
    EXPECT_EQ(form.Combo3.ListIndex(), 0);
    EXPECT_NE(meldungen.str().find("Fehler6"), std::string::npos);
    // Many decimals are no overflow: 1,555... km is shown in metres with 15 significant digits.
    form.Einfuegen("1," + std::string(1 << 20, '5'));
    form.Klick(form.Command1);
    EXPECT_EQ(form.Label7.Caption(), "1555,55555555556");
}

}  // namespace
}  // namespace orva
