// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The rules every binding takes from the window model and does not decide itself: the spoken name of a spelt-out
// caption, a control's description, a label's line breaks, twips on a screen, and how a changed list is shown. The
// reading order, the tab stops and the arrows are pinned by scenarios of the window.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Aufzeichnung.h"
#include "window/Benennung.h"
#include "window/Einpassung.h"
#include "window/Form1.h"
#include "window/Listenbild.h"
#include "window/Twips.h"

namespace orva {
namespace {

struct Namensfall {
    const char* name;
    const char* caption;
    const char* gelesen;
};

class Vorlesen : public testing::TestWithParam<Namensfall> {};

TEST_P(Vorlesen, Name) { EXPECT_EQ(Vorlesename(GetParam().caption), GetParam().gelesen); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fensterregeln, Vorlesen, testing::Values(
    Namensfall{"gesperrt",          "P R \u00DC F E N",   "Pr\u00FCfen"},
    Namensfall{"blank_am_ende",     "P R \u00DC F E N ",  "Pr\u00FCfen"},
    Namensfall{"blank_am_anfang",   " P R \u00DC F E N",  "Pr\u00FCfen"},
    Namensfall{"blanks_beidseits",  "  G O  ",            "Go"},
    Namensfall{"zwei_buchstaben",   "G O",                "Go"},
    Namensfall{"umlaut_klein",      "\u00C4 \u00D6 \u00DC", "\u00C4\u00F6\u00FC"},
    Namensfall{"mal_bleibt",        "A \u00D7 B",         "A\u00D7b"},
    Namensfall{"wort",              "GO",                 ""},
    Namensfall{"woerter",           "Protokoll drucken",  ""},
    Namensfall{"ein_buchstabe",     "X",                  ""},
    Namensfall{"ein_buchstabe_blanks", " X ",             ""},
    Namensfall{"doppelte_luecke",   "A  B",               ""},
    Namensfall{"nur_blanks",        "   ",                ""},
    Namensfall{"leer",              "",                   ""}),
    [](const testing::TestParamInfo<Namensfall>& i) { return std::string(i.param.name); });
// clang-format on

struct Pixelfall {
    const char* name;
    int twips;
    double dpi;
    int pixel;
};

class Twips : public testing::TestWithParam<Pixelfall> {};

TEST_P(Twips, ZuPixeln) { EXPECT_EQ(zuPixeln(GetParam().twips, GetParam().dpi), GetParam().pixel); }

// 1440 twips are an inch: at 96 dpi 15 twips a pixel, at 144 dpi 10, at 192 dpi 7.5.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Fensterregeln, Twips, testing::Values(
    Pixelfall{"zoll_100",          1440,  96,   96},
    Pixelfall{"fensterbreite_100", 8400,  96,  560},
    Pixelfall{"fensterbreite_150", 8400, 144,  840},
    Pixelfall{"fensterbreite_200", 8400, 192, 1120},
    Pixelfall{"option_100",         195,  96,   13},
    Pixelfall{"halb_rundet_auf",    285, 144,   29},
    Pixelfall{"knapp_darunter",     284, 144,   28},
    Pixelfall{"viertel_200",         82, 192,   11},
    Pixelfall{"krumme_dpi",        1000, 120.5, 84},
    Pixelfall{"null",                 0, 192,    0}),
    [](const testing::TestParamInfo<Pixelfall>& i) { return std::string(i.param.name); });
// clang-format on

TEST(Fensterregeln, UmbruchWoZweiZeilenPlatzHaben) {
    EXPECT_TRUE(umbricht(40, 20));
    EXPECT_TRUE(umbricht(145, 16));
    EXPECT_FALSE(umbricht(39, 20));
    EXPECT_FALSE(umbricht(25, 17));
}

// What a screen reader is told each control is: the caption that says what its value is, then the tool tip of a
// control the keyboard comes to; nothing of a label's or frame's tip.
class Beschreibung : public testing::Test {
protected:
    // Shown, the first focus on "Druck [p]" selects it: the unit beside the value reads "MPa".
    Beschreibung() {
        form.Laden();
        form.Zeigen();
    }
    std::ostringstream out;
    Aufzeichnung dienste{out};
    Form1 form{dienste.dienste()};
};

TEST_F(Beschreibung, TipDesKnopfs) {
    EXPECT_EQ(Beschreibungstext(form, form.ComRoem), "Berechne");
    EXPECT_EQ(Beschreibungstext(form, form.Command5), "Schlu\u00DF mit lustig");
    EXPECT_EQ(Beschreibungstext(form, form.Combo1), "w\u00E4hlen Sie die gegebene Ma\u00DFeinheit aus");
}

TEST_F(Beschreibung, EinheitVorDemTip) {
    EXPECT_EQ(Beschreibungstext(form, form.Text1), "MPa. Bitte Wert (Zahl) eingeben [ab V 1.5 mit Punkt oder Komma]");
    form.Text1.setToolTipText("");
    EXPECT_EQ(Beschreibungstext(form, form.Text1), "MPa");
    form.Text1.setToolTipText("Zahl");
    form.Label3.setCaption("");
    EXPECT_EQ(Beschreibungstext(form, form.Text1), "Zahl");
}

TEST_F(Beschreibung, RahmenOhneTipDerBeschriftung) {
    EXPECT_EQ(Wertbeschreiber(form, form.Label7), &form.Frame3);
    EXPECT_EQ(Beschreibungstext(form, form.Label7), "Ergebnis");
    EXPECT_TRUE(WirdBeschrieben(form, form.Label7));
}

TEST_F(Beschreibung, OhneTipNichts) {
    EXPECT_EQ(Beschreibungstext(form, form.OptLaenge), "");
    EXPECT_TRUE(WirdBeschrieben(form, form.OptLaenge));
    EXPECT_EQ(Wertbeschreiber(form, form.OptLaenge), nullptr);
    form.OptLaenge.setToolTipText("Meter");
    EXPECT_EQ(Beschreibungstext(form, form.OptLaenge), "Meter");
}

TEST_F(Beschreibung, BeschriftungUndRahmenNicht) {
    for (Steuerelement* e : {&form.Label3, &form.Label8, &form.Frame1, &form.Frame2, &form.Fenster}) {
        EXPECT_EQ(Beschreibungstext(form, *e), "") << e->Name();
        EXPECT_FALSE(WirdBeschrieben(form, *e)) << e->Name();
    }
}

// A list of the window model, filled and selected as a handler does it.
class Listenabgleich : public testing::Test {
protected:
    Listenabgleich() { form.Laden(); }
    Steuerelement& fuelle(std::vector<std::string> eintraege, int index) {
        form.Combo1.Clear();
        for (std::string& e : eintraege) form.Combo1.AddItem(std::move(e));
        if (index >= 0) form.Combo1.setListIndex(index);
        return form.Combo1;
    }
    std::ostringstream out;
    Aufzeichnung dienste{out};
    Form1 form{dienste.dienste()};
};

struct Eintragsfall {
    const char* name;
    std::vector<std::string> gezeigt;
    std::vector<std::string> modell;
    bool leeren;
    std::size_t anhaengenAb;
};

class Eintraege : public Listenabgleich, public testing::WithParamInterface<Eintragsfall> {};

TEST_P(Eintraege, Schritte) {
    const Eintragsfall& f = GetParam();
    const Eintragsschritte s = Eintragsabgleich(f.gezeigt, fuelle(f.modell, -1));
    EXPECT_EQ(s.leeren, f.leeren);
    EXPECT_EQ(s.anhaengenAb, f.anhaengenAb);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fensterregeln, Eintraege, testing::Values(
    Eintragsfall{"eins_angehaengt",  {"m", "km"},       {"m", "km", "cm"},  false, 2},
    Eintragsfall{"drei_angehaengt",  {"m"},             {"m", "km", "cm", "mm"}, false, 1},
    Eintragsfall{"in_leere_liste",   {},                {"m", "km"},        false, 0},
    Eintragsfall{"dieselben",        {"m", "km"},       {"m", "km"},        false, 2},
    Eintragsfall{"geleert",          {"m", "km"},       {},                 true,  0},
    Eintragsfall{"andere_liste",     {"m", "km"},       {"kg", "g", "t"},   true,  0},
    Eintragsfall{"erster_anders",    {"m", "km"},       {"mm", "km", "cm"}, true,  0},
    Eintragsfall{"kuerzer",          {"m", "km", "cm"}, {"m", "km"},        true,  0}),
    [](const testing::TestParamInfo<Eintragsfall>& i) { return std::string(i.param.name); });
// clang-format on

struct Auswahlfall {
    const char* name;
    int gezeigt;          // the entry the screen shows selected
    std::string feld;     // the text of the field on the screen
    int modell;           // the model's ListIndex; -1 after the user typed `getippt`
    const char* getippt;  // the user's text in the model's field, where none is selected
    bool waehlen, textSetzen, caretBehalten;
};

class Auswahl : public Listenabgleich, public testing::WithParamInterface<Auswahlfall> {};

TEST_P(Auswahl, Schritte) {
    const Auswahlfall& f = GetParam();
    Steuerelement& liste = fuelle({"Meter [m]", "Kilometer [km]", "Zentimeter [cm]"}, f.modell < 0 ? 0 : f.modell);
    if (f.modell < 0) liste.tippeInListenfeld(f.getippt);
    const Auswahlschritte s = Auswahlabgleich(f.gezeigt, f.feld, liste);
    EXPECT_EQ(s.waehlen, f.waehlen);
    EXPECT_EQ(s.textSetzen, f.textSetzen);
    EXPECT_EQ(s.caretBehalten, f.caretBehalten);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fensterregeln, Auswahl, testing::Values(
    Auswahlfall{"neuer_eintrag",         0, "Meter [m]",       2, "",      true,  false, false},
    Auswahlfall{"erster_nach_fuellen",  -1, "",                0, "",      true,  false, false},
    Auswahlfall{"derselbe",              1, "Kilometer [km]",  1, "",      false, false, false},
    Auswahlfall{"getippt_behaelt_caret", 0, "Meterx",         -1, "Meterx", true, true,  true},
    Auswahlfall{"getippt_schon_gezeigt", -1, "Meterx",        -1, "Meterx", false, false, false},
    Auswahlfall{"text_anders_gezeigt",  -1, "Mete",           -1, "Meterx", false, true,  false}),
    [](const testing::TestParamInfo<Auswahlfall>& i) { return std::string(i.param.name); });
// clang-format on

}  // namespace
}  // namespace orva
