// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Where the keyboard focus rests: the first focus, Tab, the arrows through the categories, after the check.
#include <algorithm>
#include <vector>
#include "Testfenster.h"

namespace {

using namespace testfenster;

class Fokus : public Fenster {
protected:
    // Roman to decimal with a numeral, as the user does it; the message that asks for the check is recorded.
    void roemischNachDezimal(const char* zahl) {
        form_.Klick(form_.OptRoem);
        form_.Waehle(form_.Combo1, 1);
        form_.Waehle(form_.Combo2, 0);
        form_.Einfuegen(zahl);
        form_.Klick(form_.ComRoem);
        ASSERT_TRUE(w(form_.Pruefung)->isVisible());
    }

    // Where Tab rests, once round the window.
    std::vector<Steuerelement*> tabRunde() {
        std::vector<Steuerelement*> halte;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            halte.push_back(fokus());
        }
        return halte;
    }
};

TEST_F(Fokus, ErsterFokusRichtetDruckEinUndAktivierungKlicktNichtNochmal) {
    EXPECT_EQ(fenster_->windowTitle(), "ORVA V1.6.7");
    EXPECT_EQ(fokus(), &form_.OptDruck);
    EXPECT_TRUE(w<QRadioButton>(form_.OptDruck)->isChecked());
    EXPECT_TRUE(form_.OptDruck.Value());
    auto* combo1 = w<QComboBox>(form_.Combo1);
    EXPECT_EQ(combo1->count(), 18);
    EXPECT_EQ(combo1->currentIndex(), 0);
    EXPECT_EQ(combo1->currentText(), "MegaPascal [MPa]");
    EXPECT_EQ(w<QLabel>(form_.Label3)->text(), "MPa");
    EXPECT_EQ(w<QLabel>(form_.Label4)->text(), "MPa");
    EXPECT_EQ(w<QLabel>(form_.Label8)->text(), QString::fromStdString(form_.Label8.Caption()));
    auto* combo3 = w<QComboBox>(form_.Combo3);
    ASSERT_EQ(combo3->count(), 7);
    EXPECT_EQ(combo3->currentText(), "Extrem (bis 15 Ziffern x 10^3 Stellen)");
    EXPECT_EQ(combo3->itemText(6), "8 Stellen nach dem Komma");
    EXPECT_EQ(feldText(), "1");
    EXPECT_TRUE(w(form_.Command1)->isVisible());
    EXPECT_FALSE(w(form_.ComRoem)->isVisible());
    EXPECT_FALSE(w(form_.Pruefung)->isVisible());
    // Neither the activation nor coming back from another window raises another Click.
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
    fenster_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
    EXPECT_EQ(fokus(), &form_.OptDruck);
    EXPECT_EQ(klicks(form_.OptDruck), 0);
}

TEST_F(Fokus, PfeiltastenLaufenDurchAlleKategorienMitUmlauf) {
    // From top to bottom, each button reached becomes the selected one and sets its category up once.
    const std::vector<Steuerelement*> abwaerts = {
        &form_.OptLeistung, &form_.OptArbeit,   &form_.OptKraft,       &form_.OptLaenge, &form_.OptMasse,
        &form_.OptZeit,     &form_.OptTemp,     &form_.OptBin,         &form_.OptRoem,   &form_.OptFlaeche,
        &form_.OptVolumen,  &form_.OptVolStrom, &form_.OptMassenStrom, &form_.OptDichte, &form_.OptDruck};
    int schritte = 0;
    for (Steuerelement* erwartet : abwaerts) {
        QTest::keyClick(QApplication::focusWidget(), ++schritte % 2 ? Qt::Key_Down : Qt::Key_Right);
        ASSERT_EQ(fokus(), erwartet) << schritte;
        EXPECT_TRUE(erwartet->Value());
        EXPECT_TRUE(w<QRadioButton>(*erwartet)->isChecked()) << erwartet->Name();
        EXPECT_EQ(klicks(*erwartet), 1);
        EXPECT_EQ(klicks(orva::Typ::Optionsfeld), schritte);
    }
    int gewaehlt = 0;
    for (Steuerelement* e : form_.Steuerelemente())
        if (e->typ() == orva::Typ::Optionsfeld) gewaehlt += w<QRadioButton>(*e)->isChecked();
    EXPECT_EQ(gewaehlt, 1);
    // And back up: Druck, Dichte, then Up from Länge wraps round to Kraft.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(fokus(), &form_.OptDichte);
    w(form_.OptLaenge)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form_.OptLaenge.Value());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(fokus(), &form_.OptKraft);
    EXPECT_TRUE(form_.OptKraft.Value());
    EXPECT_EQ(form_.Label3.Caption(), w<QLabel>(form_.Label3)->text().toStdString());
}

TEST_F(Fokus, TabFolgeNachTabIndexMitDerGruppeAlsEinemHalt) {
    // Hidden buttons (ComRoem, Pruefung) are left out; the category group is its selected button only.
    const std::vector<Steuerelement*> folge = {&form_.Combo1,   &form_.Combo2,   &form_.Text1,
                                               &form_.Combo3,   &form_.Command1, &form_.CommandProtdruck,
                                               &form_.Command5, &form_.OptDruck};
    for (Steuerelement* erwartet : folge) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(fokus(), erwartet) << erwartet->Name();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(fokus(), &form_.Command5);
    EXPECT_EQ(klicks(form_.OptDruck), 0);
    // Shown again, the Roman GO takes its place in the order; the check button, shown under Command1, takes none,
    // as it takes no click there.
    form_.ComRoem.setVisible(true);
    form_.Pruefung.setVisible(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), &form_.OptDruck);
    w(form_.Command1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), &form_.ComRoem);
    // Uncovered, it is a stop again.
    form_.Command1.setVisible(false);
    w(form_.Command5)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), &form_.Pruefung);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), &form_.OptDruck);
}

TEST_F(Fokus, TabAufEineNichtGewaehlteOptionWaehltSieUndKlickt) {
    // While no button of the group is selected, Tab stops at its first one, which becomes selected.
    form_.OptDruck.setValue(false);
    w(form_.Command5)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), &form_.OptDruck);
    EXPECT_TRUE(form_.OptDruck.Value());
    EXPECT_TRUE(w<QRadioButton>(form_.OptDruck)->isChecked());
    EXPECT_EQ(klicks(form_.OptDruck), 1);
    // Tabbing round once more reaches it again, now selected: no further Click.
    for (int i = 0; i < 8; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), &form_.OptDruck);
    EXPECT_EQ(klicks(form_.OptDruck), 1);
    EXPECT_EQ(w<QComboBox>(form_.Combo1)->count(), form_.Combo1.ListCount());
}

TEST_F(Fokus, TabRuhtNieAufEinemVerdecktenKnopf) {
    // A Roman numeral converted but not checked: leaving the category leaves the check button under GO.
    roemischNachDezimal("XIV");
    form_.Klick(form_.OptLaenge);
    ASSERT_TRUE(w(form_.Pruefung)->isVisible());
    ASSERT_TRUE(w(form_.Command1)->isVisible());
    w(form_.OptLaenge)->setFocus(Qt::TabFocusReason);
    const std::vector<Steuerelement*> halte = tabRunde();
    EXPECT_EQ(std::count(halte.begin(), halte.end(), &form_.Pruefung), 0);
    EXPECT_NE(std::find(halte.begin(), halte.end(), &form_.Command1), halte.end());
    for (Steuerelement* halt : halte) EXPECT_TRUE(form_.KannFokusHalten(*halt)) << halt->Name();
    // Space on GO, where the check button lies underneath, presses GO.
    w(form_.Command1)->setFocus(Qt::TabFocusReason);
    form_.Einfuegen("2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(form_.Label7.Caption(), "2");
    EXPECT_TRUE(w(form_.Pruefung)->isVisible());
}

TEST_F(Fokus, NachDerPruefungRuhtDerFokusAufGo) {
    // The check hides its own button; with the mouse as with the keyboard, the focus goes on at the GO shown
    // (ComRoem in the Roman category, where Command1 is hidden), not into a list's text field.
    for (bool mitMaus : {true, false}) {
        SCOPED_TRACE(mitMaus ? "mouse" : "keyboard");
        roemischNachDezimal("XIV");
        QWidget* pruefung = w(form_.Pruefung);
        if (mitMaus) {
            QTest::mouseClick(pruefung, Qt::LeftButton);
        } else {
            pruefung->setFocus(Qt::TabFocusReason);
            QTest::keyClick(pruefung, Qt::Key_Space);
        }
        EXPECT_FALSE(pruefung->isVisible());
        EXPECT_EQ(form_.Label7.Caption(), "XIV");
        EXPECT_EQ(fokus(), &form_.ComRoem);
        EXPECT_TRUE(form_.KannFokusHalten(form_.ComRoem));
    }
}

}  // namespace
