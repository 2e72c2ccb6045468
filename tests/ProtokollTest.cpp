// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Printing the protocol: what the window keeps, and how printing ends when the printer goes away.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "Aufzeichnung.h"
#include "values/Wert.h"
#include "window/Form1.h"

namespace orva {
namespace {

// The recording printer, except that the page can be abandoned only so many times.
class VerschwindenderDrucker : public Aufzeichnung {
public:
    VerschwindenderDrucker(std::ostream& aus, int abbrueche) : Aufzeichnung(aus), aus_(aus), abbrueche_(abbrueche) {}
    bool Abbrechen() override {
        if (abbrueche_-- > 0) return Aufzeichnung::Abbrechen();
        aus_ << "print failed abort\n";
        return false;
    }

private:
    std::ostream& aus_;
    int abbrueche_;
};

struct Drucken : testing::Test {
    std::ostringstream aus;
    VerschwindenderDrucker dienste{aus, 1};
    Form1 form{dienste.dienste()};
    int aenderungen = 0;

    Drucken() {
        form.Laden();
        form.Zeigen();
        form.Klick(form.OptLaenge);
        form.Waehle(form.Combo2, 1);
        form.Einfuegen("1");
        form.Klick(form.Command1);
        form.setzeBeobachter([this](Steuerelement&, Eigenschaft) { ++aenderungen; });
        aus.str("");
    }
};

constexpr const char* Meldung = "msgbox \"ORVA\" \"Das Ergebnis kann leider nicht gedruckt werden\"\n";

TEST_F(Drucken, AendertNichtsImFenster) {
    const std::string gegeben = WertAlsText(form.gegeben), gesucht = WertAlsText(form.gesucht);
    for (auto zustand : {Aufzeichnung::DruckerZustand::Bereit, Aufzeichnung::DruckerZustand::Keiner}) {
        dienste.setzeDrucker(zustand);
        form.Klick(form.CommandProtdruck);
    }
    dienste.setzeDrucker(Aufzeichnung::DruckerZustand::Fehler, {3, 4, 5, 6, 7, 8, 9, 10, 11});
    form.Klick(form.CommandProtdruck);
    EXPECT_EQ(aenderungen, 0);
    EXPECT_EQ(WertAlsText(form.gegeben), gegeben);
    EXPECT_EQ(WertAlsText(form.gesucht), gesucht);
}

// A printer that vanishes after one failing step: the second failure cannot abandon its page either,
// so printing ends there with the pointer back to normal.
TEST_F(Drucken, EndetWennDerDruckerUnterwegsVerschwindet) {
    dienste.setzeDrucker(Aufzeichnung::DruckerZustand::Fehler, {5, 8, 10});
    form.Klick(form.CommandProtdruck);
    EXPECT_EQ(aus.str(), std::string("pointer busy\n"
                                     "print font 12\n"
                                     "print line \"\"\n"
                                     "print failed line\n") +
                             Meldung +
                             "print abort\n"
                             "print line \"\"\n"
                             "print line \"\"\n"
                             "print failed line\n" +
                             Meldung +
                             "print failed abort\n"
                             "pointer normal\n");
}

}  // namespace
}  // namespace orva
