// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The rules of the window model: nested Click events, the option group, the first focus.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Aufzeichnung.h"
#include "window/Form1.h"

namespace orva {
namespace {

const char* name(Eigenschaft e) {
    switch (e) {
        case Eigenschaft::Caption: return "Caption";
        case Eigenschaft::Text: return "Text";
        case Eigenschaft::SelStart: return "SelStart";
        case Eigenschaft::Visible: return "Visible";
        case Eigenschaft::Enabled: return "Enabled";
        case Eigenschaft::Value: return "Value";
        case Eigenschaft::Eintraege: return "Eintraege";
        case Eigenschaft::ListIndex: return "ListIndex";
        case Eigenschaft::ToolTipText: return "ToolTipText";
    }
    return "?";
}

// A window whose property changes are logged in order, consecutive repeats folded.
struct Fenster : testing::Test {
    std::ostringstream aus;
    Aufzeichnung dienste{aus};
    Form1 form{dienste.dienste()};
    std::vector<std::string> log;

    Fenster() {
        form.setzeBeobachter([this](Steuerelement& e, Eigenschaft p) {
            std::string eintrag = std::string(e.Name()) + "." + name(p);
            if (log.empty() || log.back() != eintrag) log.push_back(eintrag);
        });
    }
};

TEST_F(Fenster, KategorieWirdInDerFestenReihenfolgeEingerichtet) {
    form.Laden();
    log.clear();
    form.Klick(form.OptLaenge);
    // Combo1_Click and Combo2_Click run nested, right after their ListIndex is set.
    const std::vector<std::string> erwartet = {
        "OptLaenge.Value",  "Command1.Visible", "Combo3.Enabled",   "Label6.Enabled",   "ComRoem.Visible",
        "Combo1.Eintraege", "Combo2.Eintraege", "Combo1.Eintraege", "Combo2.Eintraege", "Combo1.ListIndex",
        "Label3.Caption",   "Combo2.ListIndex", "Label7.Caption",   "Label4.Caption",   "Label8.Caption",
    };
    EXPECT_EQ(log, erwartet);
}

TEST_F(Fenster, ListIndexAusDemCodeLoestClickGenauEinmalAus) {
    form.Laden();
    form.Zeigen();
    form.Label7.setCaption("x");
    form.Combo2.setListIndex(3);
    EXPECT_EQ(form.Label4.Caption(), "Pa");
    EXPECT_EQ(form.Label7.Caption(), "");
    // The same index again is no new entry: no Click.
    form.Label7.setCaption("x");
    form.Combo2.setListIndex(3);
    EXPECT_EQ(form.Label7.Caption(), "x");
    // The user's pick of the selected entry raises Click all the same.
    form.Waehle(form.Combo2, 3);
    EXPECT_EQ(form.Label7.Caption(), "");
}

TEST_F(Fenster, HoechstensEinOptionsfeldIstGewaehlt) {
    form.Laden();
    form.Zeigen();
    for (Steuerelement* option : {&form.OptLaenge, &form.OptRoem, &form.OptKraft, &form.OptTemp}) {
        form.Klick(*option);
        int gewaehlt = 0;
        for (Steuerelement* e : form.Steuerelemente())
            if (e->typ() == Typ::Optionsfeld && e->Value()) ++gewaehlt;
        EXPECT_EQ(gewaehlt, 1);
        EXPECT_TRUE(option->Value());
    }
}

TEST_F(Fenster, ErsterFokusGehtAnDenKleinstenTabIndexDerIhnNehmenKann) {
    form.Laden();
    form.OptDruck.setEnabled(false);
    form.Zeigen();
    EXPECT_FALSE(form.OptDruck.Value());
    EXPECT_TRUE(form.OptLeistung.Value());
    EXPECT_EQ(form.Label3.Caption(), "MW");
}

TEST_F(Fenster, NachDemEndeGeschiehtNichtsMehr) {
    form.Laden();
    form.Zeigen();
    form.Klick(form.Command5);
    EXPECT_TRUE(form.Beendet());
    EXPECT_FALSE(form.Klick(form.OptLaenge));
    EXPECT_TRUE(form.OptDruck.Value());
    EXPECT_EQ(aus.str(), "msgbox \"Update unter https://orva.invalid/\" \"feedback an orva@users.invalid\"\nend\n");
}

TEST_F(Fenster, VersionsNummerBehaeltIhrenTextImFormular) {
    form.Laden();
    EXPECT_EQ(form.Versionstext, "1.6.7");
    EXPECT_EQ(form.Fenster.Caption(), "ORVA V" + form.Versionstext);
}

}  // namespace

}  // namespace orva
