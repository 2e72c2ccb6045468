// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The lists, the option buttons and the buttons under the mouse and the keyboard: each action raises its event once.
#include <QAbstractItemView>
#include "Testfenster.h"

namespace {

using namespace testfenster;

// Adds nothing to the shared fixture; the class of its own gives these tests their own suite name,
// so a test filter can pick them out.
class Bedienung : public Fenster {};

TEST_F(Bedienung, ListIndexAusDemCodeKlicktGenauEinmal) {
    // The index is set by code, yet it counts as a choice: the box, its text and the label the
    // handler writes have to follow within this one call.
    form_.Combo1.setListIndex(3);
    EXPECT_EQ(klicks(form_.Combo1), 1);
    EXPECT_EQ(w<QComboBox>(form_.Combo1)->currentIndex(), 3);
    EXPECT_EQ(w<QComboBox>(form_.Combo1)->currentText().toStdString(), form_.Combo1.List(3));
    EXPECT_EQ(w<QLabel>(form_.Label3)->text().toStdString(), form_.Label3.Caption());
    form_.Combo3.setListIndex(2);
    EXPECT_EQ(klicks(form_.Combo3), 1);
    // Combo1 stays at its one Click from above: setting Combo3 must not run another list's
    // handler.
    EXPECT_EQ(klicks(form_.Combo1), 1);
}

TEST_F(Bedienung, WahlMitDerMausKlicktGenauEinmal) {
    auto* combo = w<QComboBox>(form_.Combo2);
    for (int eintrag : {4, 4}) {  // the entry already selected raises Click too
        combo->showPopup();
        QAbstractItemView* liste = combo->view();
        // The list opens as a window of its own; the row's rectangle and the click on it need that
        // window to be on the screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(liste->window()));
        const QRect zeile = liste->visualRect(liste->model()->index(eintrag, 0));
        // An item view takes its mouse events in the viewport, and visualRect gives viewport
        // coordinates, so the row and the click match.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zeile.center());
        EXPECT_FALSE(liste->isVisible());
        EXPECT_EQ(form_.Combo2.ListIndex(), eintrag);
    }
    // Two rounds with entry 4 give two Clicks: the second counts although the index stays at 4.
    EXPECT_EQ(klicks(form_.Combo2), 2);
    EXPECT_EQ(klicks(form_.Combo1), 0);
    EXPECT_EQ(w<QLabel>(form_.Label4)->text().toStdString(), form_.Label4.Caption());
}

TEST_F(Bedienung, PfeiltasteInDerGeschlossenenListeWaehltUndKlicktEinmal) {
    auto* combo = w<QComboBox>(form_.Combo1);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(form_.Combo1.ListIndex(), 1);
    EXPECT_EQ(klicks(form_.Combo1), 1);
    EXPECT_EQ(w<QLabel>(form_.Label3)->text().toStdString(), form_.Label3.Caption());
}

TEST_F(Bedienung, TippenInsListenfeldLoeschtDieAuswahlOhneEreignis) {
    auto* combo = w<QComboBox>(form_.Combo1);
    combo->setFocus();
    combo->lineEdit()->selectAll();
    // The text of another entry, typed: still no entry is picked, not even when the field loses the focus.
    QTest::keyClicks(combo, "KiloPascal [kPa]");
    // The typed text really equals entry 1; without this check the -1 expected below would prove
    // nothing.
    ASSERT_EQ(combo->findText("KiloPascal [kPa]"), 1);
    EXPECT_EQ(form_.Combo1.ListIndex(), -1);
    EXPECT_EQ(form_.Combo1.Text(), "KiloPascal [kPa]");
    EXPECT_EQ(combo->currentText(), "KiloPascal [kPa]");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 16);
    QTest::keyClick(combo, Qt::Key_Return);
    QTest::keyClick(combo, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), combo);
    EXPECT_EQ(form_.Combo1.ListIndex(), -1);
    EXPECT_EQ(combo->currentIndex(), -1);
    combo->setFocus();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Left);
    // Left has moved the caret from 16 to 15, in front of the closing bracket, so the x lands
    // there and the caret is back at 16.
    QTest::keyClick(combo, Qt::Key_X);
    EXPECT_EQ(form_.Combo1.Text(), "KiloPascal [kPax]");
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 16);
    // Return must not add the typed text as a new entry: the list keeps its 18.
    EXPECT_EQ(combo->count(), 18);
    EXPECT_EQ(klicks(form_.Combo1), 0);
    EXPECT_EQ(w<QLabel>(form_.Label3)->text(), "MPa");
}

TEST_F(Bedienung, MausklickAufOptionKlicktEinmal) {
    auto* laenge = w<QRadioButton>(form_.OptLaenge);
    QTest::mouseClick(laenge, Qt::LeftButton, {}, QPoint(8, laenge->height() / 2));
    EXPECT_TRUE(form_.OptLaenge.Value());
    // The choice has to take the old option back in the model as well as in the widget, so both
    // buttons are checked on both sides.
    EXPECT_FALSE(form_.OptDruck.Value());
    EXPECT_TRUE(laenge->isChecked());
    EXPECT_FALSE(w<QRadioButton>(form_.OptDruck)->isChecked());
    EXPECT_EQ(klicks(form_.OptLaenge), 1);
    EXPECT_EQ(form_.Label3.Caption(), "km");
    EXPECT_EQ(w<QLabel>(form_.Label3)->text(), "km");
    EXPECT_EQ(w<QComboBox>(form_.Combo1)->count(), form_.Combo1.ListCount());
}

TEST_F(Bedienung, KlickIrgendwoImRechteckWaehltDieOption) {
    struct Fall {
        const char* name;
        Steuerelement Form1::*option;
        QPoint (*punkt)(const QRect&);
    };
    // Each case picks another option, so a true Value can come from that click alone. The corners
    // still lie inside: QRect's right and bottom name the last pixel, not the one after it.
    const Fall faelle[] = {
        {"rechts vom Text", &Form1::OptLaenge, [](const QRect& r) { return QPoint(r.right() - 2, r.center().y()); }},
        {"obere rechte Ecke", &Form1::OptKraft, [](const QRect& r) { return r.topRight(); }},
        {"untere linke Ecke", &Form1::OptBin, [](const QRect& r) { return r.bottomLeft(); }},
        {"unter dem Kreis", &Form1::OptRoem, [](const QRect& r) { return QPoint(r.left() + 6, r.bottom()); }},
        {"Mitte", &Form1::OptZeit, [](const QRect& r) { return r.center(); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Steuerelement& option = form_.*fall.option;
        auto* knopf = w<QRadioButton>(option);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, fall.punkt(knopf->rect()));
        EXPECT_TRUE(option.Value()) << option.Name();
        EXPECT_TRUE(knopf->isChecked());
    }
}

TEST_F(Bedienung, GoRechnetUndZeigtDasErgebnis) {
    // Megapascal to kilopascal: the handler's result reaches the result label.
    auto* combo2 = w<QComboBox>(form_.Combo2);
    combo2->setFocus();
    // One Down goes from the first unit to the second, so GO has a real conversion to do.
    QTest::keyClick(combo2, Qt::Key_Down);
    auto* feld = w<QLineEdit>(form_.Text1);
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, "2.5");
    QTest::mouseClick(w(form_.Command1), Qt::LeftButton);
    // The point typed by the user stands as a comma in the field after GO.
    EXPECT_EQ(feldText(), "2,5");
    EXPECT_FALSE(form_.Label7.Caption().empty());
    EXPECT_EQ(w<QLabel>(form_.Label7)->text().toStdString(), form_.Label7.Caption());
}

TEST_F(Bedienung, BeendenZeigtDieMeldungUndEndet) {
    QTest::mouseClick(w(form_.Command5), Qt::LeftButton);
    EXPECT_EQ(protokoll_.str(),
              "msgbox \"Update unter https://orva.invalid/\" \"feedback an orva@users.invalid\"\nend\n");
    EXPECT_TRUE(form_.Beendet());
    EXPECT_FALSE(fenster_->isVisible());
}

TEST_F(Bedienung, SchliessfeldEndetOhneMeldung) {
    // Closing the window goes past the button's handler, so the log holds the end alone, with no
    // message before it.
    EXPECT_TRUE(fenster_->close());
    EXPECT_EQ(protokoll_.str(), "end\n");
    EXPECT_TRUE(form_.Beendet());
}

}  // namespace
