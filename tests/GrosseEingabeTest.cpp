// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// A megabyte pasted into Text1 and "GO" pressed answers at once with a result or the program's own message,
// in the unit, temperature and Roman categories. Each text is read in one pass: work that grew with the
// square of the length would take hours on these texts and end the test by its CTest TIMEOUT.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Aufzeichnung.h"
#include "window/Form1.h"

namespace orva {
namespace {

constexpr std::size_t Megabyte = std::size_t{1} << 20;

std::string mal(const std::string& stueck, std::size_t n = Megabyte) {
    std::string text;
    text.reserve(stueck.size() * n);
    for (std::size_t i = 0; i < n; ++i) text += stueck;
    return text;
}

const std::string meldung6 =
    "msgbox \"Fehler6 - Ergebnis zu groß oder zu klein\" \"Bitte nutzen Sie ein anderes Ausgabeformat\"\n";
const std::string meldung13 =
    "msgbox \"Fehler13 - keine gültige Zahl eingegeben\" \"Bitte eine gültige Zahl eingeben\"\n";
const std::string pruefen = "msgbox \"ORVA\" \"P R Ü F E N Sie Ihr Ergebnis!\"\n";

struct Fall {
    const char* name;
    Steuerelement Form1::*kategorie;
    int gegeben, gesucht;
    std::string (*text)();  // made only when the case runs
    std::string meldungen;  // as the recording writes them
    const char* label7;     // empty: the previous result, which is empty here; nullptr: the pasted text
    const char* text1;      // nullptr: the pasted text stays
};

void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.name; }

class GrosseEingabe : public testing::TestWithParam<Fall> {
protected:
    std::ostringstream aufgezeichnet;
    Aufzeichnung dienste{aufgezeichnet};
    Form1 form{dienste.dienste()};
};

TEST_P(GrosseEingabe, AntwortetSofort) {
    const Fall& fall = GetParam();
    form.Laden();
    form.Zeigen();
    form.Klick(form.*fall.kategorie);
    form.Waehle(form.Combo1, fall.gegeben);
    form.Waehle(form.Combo2, fall.gesucht);
    aufgezeichnet.str("");
    const std::string text = fall.text();
    form.Einfuegen(text);
    form.Klick(form.Command1.Visible() ? form.Command1 : form.ComRoem);

    EXPECT_EQ(aufgezeichnet.str(), fall.meldungen);
    EXPECT_TRUE(form.Label7.Caption() == (fall.label7 ? fall.label7 : text)) << form.Label7.Caption().substr(0, 100);
    if (fall.text1) {
        EXPECT_EQ(form.Text1.Text(), fall.text1);
    } else {
        // The text stays, apart from a first point that became the decimal comma.
        EXPECT_EQ(form.Text1.Text().size(), text.size());
    }
    if (fall.meldungen == meldung6) {
        EXPECT_EQ(form.Combo3.ListIndex(), 0);
    }

    // Printing the window with the megabyte in it is just as quick.
    aufgezeichnet.str("");
    form.Klick(form.CommandProtdruck);
    EXPECT_NE(aufgezeichnet.str().find("print end"), std::string::npos);
}

std::string ziffern() { return mal("9"); }

INSTANTIATE_TEST_SUITE_P(
    Einheiten, GrosseEingabe,
    testing::Values(
        // Length, km to m.
        Fall{"Ziffern", &Form1::OptLaenge, 0, 1, [] { return ziffern(); }, meldung6, "", nullptr},
        Fall{"PunktAmEnde", &Form1::OptLaenge, 0, 1, [] { return ziffern() + "."; }, meldung6, "", nullptr},
        Fall{"Punkte", &Form1::OptLaenge, 0, 1, [] { return mal("."); }, meldung13, "", "1"},
        Fall{"Buchstaben", &Form1::OptLaenge, 0, 1, [] { return mal("x"); }, meldung13, "", "1"},
        Fall{"Unicode", &Form1::OptLaenge, 0, 1, [] { return mal("😀\x01ä"); }, meldung13, "", "1"},
        Fall{"LangerExponent", &Form1::OptLaenge, 0, 1, [] { return "1e" + ziffern(); }, meldung6, "", nullptr},
        Fall{"Leerzeichen", &Form1::OptLaenge, 0, 1, [] { return mal(" ") + "2,5" + mal(" "); }, "", "2500", nullptr},
        Fall{"Nullen", &Form1::OptLaenge, 0, 1, [] { return mal("0") + ",5"; }, "", "500", nullptr},
        Fall{"WinzigerBruch", &Form1::OptLaenge, 0, 1, [] { return "0," + mal("0") + "1"; }, "", "0", nullptr},
        Fall{"LangerBruch", &Form1::OptLaenge, 0, 1, [] { return "1," + mal("5"); }, "", "1555,55555555556", nullptr}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Temperatur, GrosseEingabe,
    testing::Values(
        // Celsius to Kelvin, and Celsius to Celsius, which keeps the typed text.
        Fall{"Ziffern", &Form1::OptTemp, 0, 1, [] { return ziffern(); }, meldung6, "", nullptr},
        Fall{"NegativeZiffern", &Form1::OptTemp, 0, 1, [] { return "-" + ziffern(); }, meldung6, "", nullptr},
        Fall{"Buchstaben", &Form1::OptTemp, 0, 1, [] { return mal("x"); }, meldung13, "", "1"},
        Fall{"Nullen", &Form1::OptTemp, 0, 1, [] { return mal("0"); }, "", "273,15", nullptr},
        Fall{"Kopie", &Form1::OptTemp, 0, 0, [] { return "0," + mal("0") + "1"; }, "", nullptr, nullptr}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Roemisch, GrosseEingabe,
    testing::Values(
        // Decimal to Roman: an overflow ends the click without a report.
        Fall{"Ziffern", &Form1::OptRoem, 0, 1, [] { return ziffern(); }, "", "", nullptr},
        Fall{"Buchstaben", &Form1::OptRoem, 0, 1, [] { return mal("x"); }, meldung13, "", "1"},
        Fall{"NullenVorZahl", &Form1::OptRoem, 0, 1, [] { return mal("0") + "14"; }, "", "XIV", "14"},
        // Roman to decimal: more than 15 characters are not evaluated.
        Fall{"Zahlzeichen", &Form1::OptRoem, 1, 0, [] { return mal("M"); }, pruefen + meldung13, "", "1"},
        Fall{"Umlaute", &Form1::OptRoem, 1, 0, [] { return mal("Ä"); }, pruefen + meldung13, "", "1"},
        Fall{"Leerzeichen", &Form1::OptRoem, 1, 0, [] { return mal(" ") + "XIV" + mal(" "); }, pruefen, "14", nullptr}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orva
