// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The two Roman routines of the window with the status they leave for their caller.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Aufzeichnung.h"
#include "Pruefhilfen.h"
#include "roman/Roemerzahlen.h"
#include "window/Form1.h"

namespace orva {
namespace {

// Calls the two Roman conversion routines of a Form1 directly, without going through clicks. The
// fixture connects the form to a recorder that writes messages into meldungen_, and seeds gesucht
// with "vorher" so that an untouched result can be recognised. Decimal to Roman takes its input
// from gegeben, Roman to decimal from Text1; the tests then read gesucht and Fehlerstatus, and
// where it matters Text1.
class RoemischeRoutinen : public testing::Test {
protected:
    RoemischeRoutinen() : aufzeichnung_(meldungen_), form_(aufzeichnung_.dienste()) { form_.gesucht = Wert("vorher"); }
    // The three members stand in the order they depend on each other, because members are
    // initialised in order of declaration: the recorder takes the stream, the form takes the
    // recorder's services.
    std::ostringstream meldungen_;
    Aufzeichnung aufzeichnung_;
    Form1 form_;
};

TEST_F(RoemischeRoutinen, DezimalZuRoemischSchreibtDieGanzeZahlVorDerBereichspruefungZurueck) {
    const struct {
        const char* gegeben;
        const char* text1;
        const char* gesucht;
        int status;
    } faelle[] = {
        // within the range: the whole part, without its sign
        {"12,7", "12", "XII", 0},
        {"-12", "12", "XII", 0},
        {"1999", "1999", "MCMXCIX", 0},
        // outside it: the whole part is written back all the same
        {"0,5", "0", "", 13},
        {"4000", "4000", "", 13},
        {"1E+20", "1E+20", "", 13},
    };
    for (const auto& f : faelle) {
        // All rows share one form, so a 13 left by an earlier row must not pass for this row's
        // status.
        form_.Fehlerstatus = 0;
        form_.gegeben = Wert(f.gegeben);
        form_.DezimalZuRoemisch();
        EXPECT_EQ(form_.Text1.Text(), f.text1) << f.gegeben;
        EXPECT_EQ(form_.gesucht, Wert(f.gesucht)) << f.gegeben;
        EXPECT_EQ(form_.Fehlerstatus, f.status) << f.gegeben;
    }
}

TEST_F(RoemischeRoutinen, DezimalZuRoemischOhneZahlIstEinFehlerDerNichtsSchreibt) {
    for (const char* gegeben : {"", "XIV", "1,2,3"}) {
        form_.Text1.setText("unverändert");
        form_.gegeben = Wert(gegeben);
        EXPECT_EQ(Fehlernummer([&] { form_.DezimalZuRoemisch(); }), 13) << gegeben;
        EXPECT_EQ(form_.Text1.Text(), "unverändert");
        EXPECT_EQ(form_.gesucht, Wert("vorher"));
        EXPECT_EQ(form_.Fehlerstatus, 0);
    }
}

TEST_F(RoemischeRoutinen, RoemischZuDezimalLiestText1UndLaesstZuLangesStehen) {
    // A decoy: the expected 14 shows that the numeral came from Text1.
    form_.gegeben = Wert("MMMM");
    form_.Text1.setText(" XIV");
    form_.RoemischZuDezimal();
    EXPECT_EQ(form_.gesucht, Wert(std::int16_t{14}));
    EXPECT_EQ(form_.Fehlerstatus, 0);

    form_.Text1.setText("XC");
    form_.RoemischZuDezimal();
    form_.Text1.setText("X");
    form_.RoemischZuDezimal();
    EXPECT_EQ(form_.gesucht, Wert(std::int16_t{10}));

    // 1,048,576 letters; the 10 still expected below is the result of the "X" before.
    form_.Text1.setText(std::string(1 << 20, 'X'));
    form_.RoemischZuDezimal();
    EXPECT_EQ(form_.gesucht, Wert(std::int16_t{10}));
    EXPECT_EQ(form_.Fehlerstatus, 13);
    EXPECT_EQ(meldungen_.str(), "");
}

}  // namespace
}  // namespace orva
