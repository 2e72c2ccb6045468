// The window model shown with real Qt widgets, driven by real key and mouse events.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "MeldungSchliesser.h"
#include "window/Aufzeichnung.h"
#include "window/Form1.h"
#include "window/qt/Einpassen.h"
#include "window/qt/QtDienste.h"
#include "window/qt/QtFenster.h"

namespace {

using orva::Eigenschaft;
using orva::Steuerelement;

// A window on recording services; every property change the model reports is counted on its way to the binding.
class Fenster : public testing::Test {
protected:
    // Without an argument one recording object serves as all five services; a derived fixture can
    // put in its own message service and keep the other four. The conditional picks a reference
    // and copies nothing. aufzeichnung_ is declared before form_, so it exists by the time form_
    // is built.
    explicit Fenster(orva::Meldungen* meldungen = nullptr)
        : form_({meldungen ? *meldungen : aufzeichnung_, aufzeichnung_, aufzeichnung_, aufzeichnung_, aufzeichnung_}) {}

    // The order matters. The window is built on the form before the form loads. The counting
    // observer comes after loading and showing, so captions written during the set-up are not
    // counted. It comes before the wait for the activation, so a Click raised while waiting would
    // show up in the counts.
    void SetUp() override {
        fenster_ = std::make_unique<orva::QtFenster>(form_);
        form_.Laden();
        fenster_->show();
        // Every change is counted, then goes on to the binding.
        form_.setzeBeobachter([this, binding = form_.beobachter()](Steuerelement& element, Eigenschaft eigenschaft) {
            // The previous observer was captured before this one replaced it. Without passing the
            // change on to it, the widgets would no longer follow the model, and the tests would
            // compare against stale widgets.
            ++aenderungen_[{&element, eigenschaft}];
            binding(element, eigenschaft);
        });
        // Key and focus tests need the active window, as QApplication::focusWidget() is null while
        // no window of the application has the focus. A failed ASSERT in SetUp also keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
    }

    // The window goes first, while the form and the counters it reports to still exist. The
    // clipboard belongs to the application, not to the fixture, so text left there would reach the
    // next test.
    void TearDown() override {
        fenster_.reset();
        QApplication::clipboard()->clear();
    }

    // Each handler below shows its Click by writing one caption once: Combo1_Click the given symbol,
    // Combo2_Click the sought symbol, Combo3_Click the emptied result, a category's set-up the explanation.
    int klicks(const Steuerelement& liste) {
        // The three lists have a label each; any other control falls through to Label8. All option
        // buttons therefore share one counter: after two categories have been chosen, klicks gives
        // 2 for either button.
        const Steuerelement* zeuge = &liste == &form_.Combo1   ? &form_.Label3
                                     : &liste == &form_.Combo2 ? &form_.Label4
                                     : &liste == &form_.Combo3 ? &form_.Label7
                                                               : &form_.Label8;
        // operator[] creates a missing entry with 0, so a label not written since the set-up gives
        // 0. Reports are counted, not differences: choosing entry 4 twice writes the same caption
        // twice and gives 2.
        return aenderungen_[{zeuge, Eigenschaft::Caption}];
    }

    // Fetches a control's widget as the wanted Qt class. ASSERT needs a function returning void,
    // so a wrong class is reported with EXPECT and the control's name, and the result is then
    // null.
    template <class W = QWidget>
    W* w(const Steuerelement& element) {
        auto* widget = qobject_cast<W*>(fenster_->widget(element));
        EXPECT_NE(widget, nullptr) << element.Name();
        return widget;
    }

    // Goes from Qt's focus widget back to the model's control, null if the focus is on none of
    // them. An editable list is found too, since its inner text field hands the focus on to the
    // combo box.
    Steuerelement* fokus() {
        for (Steuerelement* e : form_.Steuerelemente())
            if (fenster_->widget(*e) == QApplication::focusWidget()) return e;
        return nullptr;
    }

    QString feldText() { return w<QLineEdit>(form_.Text1)->text(); }

    // The model and the box agree on Text1's text and caret.
    void erwarteText1(const char* text, int caret) {
        // Model and widget are each held against the expected value, not against each other, so a
        // failure tells which side went wrong.
        EXPECT_EQ(form_.Text1.Text(), text);
        EXPECT_EQ(feldText().toStdString(), text);
        EXPECT_EQ(form_.Text1.SelStart(), caret);
        EXPECT_EQ(w<QLineEdit>(form_.Text1)->cursorPosition(), caret);
    }

    // The order of the members is the order of their dependence: the recorder writes into
    // protokoll_, the form is given the recorder, the window is built on the form. Destruction
    // runs the other way round, so keep this order.
    std::ostringstream protokoll_;
    orva::Aufzeichnung aufzeichnung_{protokoll_};
    orva::Form1 form_;
    std::unique_ptr<orva::QtFenster> fenster_;
    // The key holds the property as well as the control, so a change of visibility does not count
    // as a written caption.
    std::map<std::pair<const Steuerelement*, Eigenschaft>, int> aenderungen_;
};

TEST_F(Fenster, ErsterFokusRichtetDruckEinUndAktivierungKlicktNichtNochmal) {
    EXPECT_EQ(fenster_->windowTitle(), "ORVA V1.6.7");
    // The focus starts on the option that is already selected, with its category set up: 18 units,
    // and both lists at MPa.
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
    // Hidden, not absent: both buttons have their widgets from the start, and other tests show
    // them just by setting Visible in the model.
    EXPECT_FALSE(w(form_.ComRoem)->isVisible());
    EXPECT_FALSE(w(form_.Pruefung)->isVisible());
    // Neither the activation nor coming back from another window raises another Click.
    QWidget anderes;
    // A second window takes the activation away. The two waits make sure that the window really
    // lost it and got it back; otherwise the counts below would say nothing.
    anderes.show();
    anderes.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
    fenster_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
    EXPECT_EQ(fokus(), &form_.OptDruck);
    // This 0 covers the first activation as well, because the counting began before SetUp waited
    // for it.
    EXPECT_EQ(klicks(form_.OptDruck), 0);
}

TEST_F(Fenster, ListIndexAusDemCodeKlicktGenauEinmal) {
    form_.Combo1.setListIndex(3);
    // The counter stands at 1, not 2: the box takes over the new index from the model without
    // reporting it back as a second choice.
    EXPECT_EQ(klicks(form_.Combo1), 1);
    EXPECT_EQ(w<QComboBox>(form_.Combo1)->currentIndex(), 3);
    EXPECT_EQ(w<QComboBox>(form_.Combo1)->currentText().toStdString(), form_.Combo1.List(3));
    EXPECT_EQ(w<QLabel>(form_.Label3)->text().toStdString(), form_.Label3.Caption());
    form_.Combo3.setListIndex(2);
    EXPECT_EQ(klicks(form_.Combo3), 1);
    // Still the 1 from above: a choice in Combo3 leaves Combo1's handler alone.
    EXPECT_EQ(klicks(form_.Combo1), 1);
}

TEST_F(Fenster, WahlMitDerMausKlicktGenauEinmal) {
    auto* combo = w<QComboBox>(form_.Combo2);
    for (int eintrag : {4, 4}) {  // the entry already selected raises Click too
        combo->showPopup();
        QAbstractItemView* liste = combo->view();
        // The rectangle of a row is asked for only once the popup is on the screen, where the
        // click has to hit it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(liste->window()));
        const QRect zeile = liste->visualRect(liste->model()->index(eintrag, 0));
        // Sent to the viewport, the child widget in which an item view receives the mouse and to
        // which visualRect's coordinates refer.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zeile.center());
        EXPECT_FALSE(liste->isVisible());
        EXPECT_EQ(form_.Combo2.ListIndex(), eintrag);
    }
    // One Click per round, 2 in all, although the second round leaves the index at 4. Combo1 next
    // to it must stay at 0.
    EXPECT_EQ(klicks(form_.Combo2), 2);
    EXPECT_EQ(klicks(form_.Combo1), 0);
    EXPECT_EQ(w<QLabel>(form_.Label4)->text().toStdString(), form_.Label4.Caption());
}

TEST_F(Fenster, PfeiltasteInDerGeschlossenenListeWaehltUndKlicktEinmal) {
    auto* combo = w<QComboBox>(form_.Combo1);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    // Combo1 starts at index 0, so one Down in the closed list gives 1, and the handler runs as it
    // does for a choice with the mouse.
    EXPECT_EQ(form_.Combo1.ListIndex(), 1);
    EXPECT_EQ(klicks(form_.Combo1), 1);
    EXPECT_EQ(w<QLabel>(form_.Label3)->text().toStdString(), form_.Label3.Caption());
}

TEST_F(Fenster, TippenInsListenfeldLoeschtDieAuswahlOhneEreignis) {
    auto* combo = w<QComboBox>(form_.Combo1);
    combo->setFocus();
    // With everything selected, the typing replaces "MegaPascal [MPa]" instead of adding to it.
    combo->lineEdit()->selectAll();
    // The text of another entry, typed: still no entry is picked, not even when the field loses the focus.
    QTest::keyClicks(combo, "KiloPascal [kPa]");
    // A precondition of the test: the typed text is exactly entry 1. Only then does the index of
    // -1 show that typing does not pick an entry.
    ASSERT_EQ(combo->findText("KiloPascal [kPa]"), 1);
    EXPECT_EQ(form_.Combo1.ListIndex(), -1);
    EXPECT_EQ(form_.Combo1.Text(), "KiloPascal [kPa]");
    EXPECT_EQ(combo->currentText(), "KiloPascal [kPa]");
    EXPECT_EQ(combo->currentIndex(), -1);
    // The text has 16 characters, so the caret stands at its end: dropping the selection must
    // neither clear the field nor move the caret.
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 16);
    // Return and the loss of the focus are the moments at which an editable QComboBox may look its
    // text up among the entries or insert it. After both, the index must still be -1.
    QTest::keyClick(combo, Qt::Key_Return);
    QTest::keyClick(combo, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), combo);
    EXPECT_EQ(form_.Combo1.ListIndex(), -1);
    EXPECT_EQ(combo->currentIndex(), -1);
    combo->setFocus();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Left);
    QTest::keyClick(combo, Qt::Key_X);
    EXPECT_EQ(form_.Combo1.Text(), "KiloPascal [kPax]");
    // Left takes the caret from 16 to 15, in front of the closing bracket; the x goes in there,
    // and the caret is at 16 of now 17 characters.
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 16);
    EXPECT_EQ(combo->count(), 18);
    EXPECT_EQ(klicks(form_.Combo1), 0);
    // The label keeps the unit of the last real choice, because no handler ran.
    EXPECT_EQ(w<QLabel>(form_.Label3)->text(), "MPa");
}

TEST_F(Fenster, MausklickAufOptionKlicktEinmal) {
    auto* laenge = w<QRadioButton>(form_.OptLaenge);
    QTest::mouseClick(laenge, Qt::LeftButton, {}, QPoint(8, laenge->height() / 2));
    EXPECT_TRUE(form_.OptLaenge.Value());
    EXPECT_FALSE(form_.OptDruck.Value());
    EXPECT_TRUE(laenge->isChecked());
    EXPECT_FALSE(w<QRadioButton>(form_.OptDruck)->isChecked());
    // Two buttons change, but the count is 1: OptDruck losing its selection raises no Click. Both
    // would have been counted in the same label.
    EXPECT_EQ(klicks(form_.OptLaenge), 1);
    EXPECT_EQ(form_.Label3.Caption(), "km");
    EXPECT_EQ(w<QLabel>(form_.Label3)->text(), "km");
    EXPECT_EQ(w<QComboBox>(form_.Combo1)->count(), form_.Combo1.ListCount());
}

TEST_F(Fenster, PfeiltastenLaufenDurchAlleKategorienMitUmlauf) {
    // From top to bottom, each button reached becomes the selected one and sets its category up once.
    const std::vector<Steuerelement*> abwaerts = {
        &form_.OptLeistung, &form_.OptArbeit,   &form_.OptKraft,       &form_.OptLaenge, &form_.OptMasse,
        &form_.OptZeit,     &form_.OptTemp,     &form_.OptBin,         &form_.OptRoem,   &form_.OptFlaeche,
        &form_.OptVolumen,  &form_.OptVolStrom, &form_.OptMassenStrom, &form_.OptDichte, &form_.OptDruck};
    // The walk starts at OptDruck, in the middle of the column. It wraps at the fourth step, from
    // OptKraft at the bottom to OptLaenge at the top, and after 15 steps is back at OptDruck.
    int schritte = 0;
    for (Steuerelement* erwartet : abwaerts) {
        // Odd steps press Down, even ones Right, as both go forward. The key is sent to the widget
        // that has the focus at that moment, since each step moves it.
        QTest::keyClick(QApplication::focusWidget(), ++schritte % 2 ? Qt::Key_Down : Qt::Key_Right);
        ASSERT_EQ(fokus(), erwartet) << schritte;
        EXPECT_TRUE(erwartet->Value());
        EXPECT_TRUE(w<QRadioButton>(*erwartet)->isChecked()) << erwartet->Name();
        // The counter is shared by the categories, so it grows with the walk: 3 after the third
        // step, not 1. A step that set its category up twice would put it ahead of schritte.
        EXPECT_EQ(klicks(*erwartet), schritte);
    }
    // The options are counted over the whole window, since a button left checked would not show in
    // the checks of the single steps.
    int gewaehlt = 0;
    for (Steuerelement* e : form_.Steuerelemente())
        if (e->typ() == orva::Typ::Optionsfeld) gewaehlt += w<QRadioButton>(*e)->isChecked();
    EXPECT_EQ(gewaehlt, 1);
    // And back up: Druck, Dichte, then Up from Länge wraps round to Kraft.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(fokus(), &form_.OptDichte);
    // Focus given with the Tab reason also selects the option, which the next line makes sure of
    // before the key is pressed.
    w(form_.OptLaenge)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form_.OptLaenge.Value());
    // Left steps back just as Up does, here across the upper end of the column.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(fokus(), &form_.OptKraft);
    EXPECT_TRUE(form_.OptKraft.Value());
    EXPECT_EQ(form_.Label3.Caption(), w<QLabel>(form_.Label3)->text().toStdString());
}

TEST_F(Fenster, TabFolgeNachTabIndexMitDerGruppeAlsEinemHalt) {
    // Hidden buttons (ComRoem, Pruefung) are left out; the category group is its selected button only.
    const std::vector<Steuerelement*> folge = {&form_.Combo1,   &form_.Combo2,   &form_.Text1,
                                               &form_.Combo3,   &form_.Command1, &form_.CommandProtdruck,
                                               &form_.Command5, &form_.OptDruck};
    // Eight Tabs lead from OptDruck once round the window and back to it. The other 14 options are
    // not stops, being reached with the arrow keys.
    for (Steuerelement* erwartet : folge) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(fokus(), erwartet) << erwartet->Name();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Backtab from the group leads to the stop before it; going round and back leaves the selected
    // option without a further Click.
    EXPECT_EQ(fokus(), &form_.Command5);
    EXPECT_EQ(klicks(form_.OptDruck), 0);
    // Shown again, the Roman GO takes its place in the order; the check button, shown under Command1, takes none,
    // as it takes no click there.
    form_.ComRoem.setVisible(true);
    form_.Pruefung.setVisible(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Pruefung's place is between Command5 and OptDruck, as the end of this test shows. Tab passes
    // it over here, although it is visible, because Command1 covers it.
    EXPECT_EQ(fokus(), &form_.OptDruck);
    w(form_.Command1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), &form_.ComRoem);
    // Uncovered, it is a stop again.
    form_.Command1.setVisible(false);
    // Command5 is the stop just before Pruefung, so the next Tab tells whether hiding Command1 has
    // made it reachable.
    w(form_.Command5)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), &form_.Pruefung);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), &form_.OptDruck);
}

TEST_F(Fenster, TabAufEineNichtGewaehlteOptionWaehltSieUndKlickt) {
    // While no button of the group is selected, Tab stops at its first one, which becomes selected.
    form_.OptDruck.setValue(false);
    // Starting at the last stop before the group makes the group the next one.
    w(form_.Command5)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), &form_.OptDruck);
    EXPECT_TRUE(form_.OptDruck.Value());
    EXPECT_TRUE(w<QRadioButton>(form_.OptDruck)->isChecked());
    EXPECT_EQ(klicks(form_.OptDruck), 1);
    // Tabbing round once more reaches it again, now selected: no further Click.
    for (int i = 0; i < 8; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Eight Tabs are exactly one round: the seven stops outside the group, then the group itself.
    EXPECT_EQ(fokus(), &form_.OptDruck);
    EXPECT_EQ(klicks(form_.OptDruck), 1);
    EXPECT_EQ(w<QComboBox>(form_.Combo1)->count(), form_.Combo1.ListCount());
}

TEST_F(Fenster, ZeichenGehenDurchKeyPress) {
    auto* feld = w<QLineEdit>(form_.Text1);
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_End);
    erwarteText1("1", 1);
    // Only 2, the point, 5 and 3 get through; the a, the space, the x and the minus are dropped.
    // From "1" this makes "12.53", with the caret behind its 5 characters.
    QTest::keyClicks(feld, "2a.5 x-3");
    erwarteText1("12.53", 5);
    // The letter is sent as an event with a text but no known key, so it has to be dropped by its
    // character. Return and Escape below carry a character as well and change nothing.
    QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString("ä"), Qt::NoModifier);
    QTest::keyClick(feld, Qt::Key_Return);
    QTest::keyClick(feld, Qt::Key_Escape);
    erwarteText1("12.53", 5);
    // Keys without a character keep their usual effect and the model learns the caret.
    QTest::keyClick(feld, Qt::Key_Home);
    erwarteText1("12.53", 0);
    QTest::keyClick(feld, Qt::Key_Right);
    // The caret stands behind the 1, so Delete takes the 2 away and "12.53" becomes "1.53". The
    // Backspace after it takes the 1.
    QTest::keyClick(feld, Qt::Key_Delete);
    erwarteText1("1.53", 1);
    QTest::keyClick(feld, Qt::Key_Backspace);
    erwarteText1(".53", 0);
    QTest::keyClick(feld, Qt::Key_9);
    erwarteText1("9.53", 1);
    // A typed character replaces the selection; Backspace removes just the selection.
    feld->setSelection(1, 2);
    // The two selected characters ".5" of "9.53" give way to the 7: "973", with the caret behind
    // the 7.
    QTest::keyClick(feld, Qt::Key_7);
    erwarteText1("973", 2);
    feld->setSelection(0, 2);
    QTest::keyClick(feld, Qt::Key_Q);  // discarded: the selection stays
    EXPECT_EQ(feld->selectedText(), "97");
    QTest::keyClick(feld, Qt::Key_Backspace);
    // Backspace takes the selected "97" in one go and leaves the 3. Had the Q cleared the
    // selection, a single character at most would have gone.
    erwarteText1("3", 0);
}

TEST_F(Fenster, ZeichenEinerEingabemethodeGehenEbensoDurchKeyPress) {
    auto* feld = w<QLineEdit>(form_.Text1);
    feld->setFocus();
    feld->setCursorPosition(1);
    QInputMethodEvent zusammengesetzt;
    // An input method delivers several characters in one event and without key presses. The é
    // drops out and the rest goes in at the caret, so "1" becomes "15,2".
    zusammengesetzt.setCommitString(QString::fromUtf8("5é,2"));
    QApplication::sendEvent(feld, &zusammengesetzt);
    erwarteText1("15,2", 4);
}

TEST_F(Fenster, StrgTastenGebenSteuerzeichenUndWerdenVerworfen) {
    auto* feld = w<QLineEdit>(form_.Text1);
    feld->setFocus();
    // Everything is selected, so that a paste or a cut getting through would change the text at
    // once.
    feld->selectAll();
    QApplication::clipboard()->setText("777");
    for (Qt::Key taste : {Qt::Key_V, Qt::Key_X, Qt::Key_C, Qt::Key_Z, Qt::Key_A}) {
        QTest::keyClick(feld, taste, Qt::ControlModifier);
        EXPECT_EQ(feldText(), "1") << taste;
        EXPECT_EQ(form_.Text1.Text(), "1");
    }
    // The clipboard is unchanged too, so neither Ctrl+C nor Ctrl+X has copied the selected 1 into
    // it.
    EXPECT_EQ(QApplication::clipboard()->text(), "777");
    // Ctrl with a key that gives no character keeps its effect.
    feld->setCursorPosition(0);
    QTest::keyClick(feld, Qt::Key_Right, Qt::ControlModifier);
    erwarteText1("1", 1);
}

TEST_F(Fenster, EinfuegenIstNichtGefiltert) {
    auto* feld = w<QLineEdit>(form_.Text1);
    feld->setFocus();
    feld->setCursorPosition(1);
    QApplication::clipboard()->setText("x2");
    // Shift+Insert pastes without passing the character filter, unlike Ctrl+V: the x, which could
    // not be typed, arrives with the 2.
    QTest::keyClick(feld, Qt::Key_Insert, Qt::ShiftModifier);
    erwarteText1("1x2", 3);
    // What the context menu's "Paste" does.
    feld->setSelection(0, 1);
    QApplication::clipboard()->setText("ab");
    // The selected 1 of "1x2" is replaced by "ab", and the caret goes behind the pasted text, to
    // 2.
    feld->paste();
    erwarteText1("abx2", 2);
    // Typing goes on from there, through the filter again.
    QTest::keyClicks(feld, "b5");
    // The b is dropped and the 5 goes in at the caret: "abx2" becomes "ab5x2". The letters pasted
    // before stay, as the filter looks at new characters, not at the whole text.
    erwarteText1("ab5x2", 3);
}

TEST_F(Fenster, MausklickInsTextfeldLeertDasErgebnis) {
    form_.Label7.setCaption("123");
    EXPECT_EQ(w<QLabel>(form_.Label7)->text(), "123");
    auto* feld = w<QLineEdit>(form_.Text1);
    // The click lands 4 pixels from the right edge, where the right-aligned text ends, so the
    // caret goes behind the 1 and SelStart is 1.
    QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(feld->width() - 4, feld->height() / 2));
    EXPECT_EQ(form_.Label7.Caption(), "");
    EXPECT_EQ(w<QLabel>(form_.Label7)->text(), "");
    EXPECT_EQ(form_.Text1.SelStart(), 1);
}

TEST_F(Fenster, GoRechnetUndZeigtDasErgebnis) {
    // Megapascal to kilopascal: the handler's result reaches the result label.
    auto* combo2 = w<QComboBox>(form_.Combo2);
    combo2->setFocus();
    // One Down moves the sought unit from entry 0 to entry 1, so GO has a factor to apply.
    QTest::keyClick(combo2, Qt::Key_Down);
    auto* feld = w<QLineEdit>(form_.Text1);
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, "2.5");
    QTest::mouseClick(w(form_.Command1), Qt::LeftButton);
    // GO also rewrites the input: the point typed by the user now stands as a comma.
    EXPECT_EQ(feldText(), "2,5");
    EXPECT_FALSE(form_.Label7.Caption().empty());
    EXPECT_EQ(w<QLabel>(form_.Label7)->text().toStdString(), form_.Label7.Caption());
}

TEST_F(Fenster, BeendenZeigtDieMeldungUndEndet) {
    QTest::mouseClick(w(form_.Command5), Qt::LeftButton);
    // The recorder writes the title before the text, and the end comes after the message, so the
    // user has seen the message by the time the program ends.
    EXPECT_EQ(protokoll_.str(),
              "msgbox \"Update unter https://orva.invalid/\" \"feedback an orva@users.invalid\"\nend\n");
    EXPECT_TRUE(form_.Beendet());
    EXPECT_FALSE(fenster_->isVisible());
}

TEST_F(Fenster, SchliessfeldEndetOhneMeldung) {
    // close() returns true when the window accepts the event. The form learns of the end without
    // Command5's handler, so no message is recorded.
    EXPECT_TRUE(fenster_->close());
    EXPECT_EQ(protokoll_.str(), "end\n");
    EXPECT_TRUE(form_.Beendet());
}

TEST_F(Fenster, Command1LiegtUeberPruefung) {
    form_.Pruefung.setVisible(true);
    QWidget* pruefung = w(form_.Pruefung);
    // childAt returns the topmost visible child at a point. The same point gives Command1 while it
    // is shown and Pruefung once it is hidden, so the two overlap and Command1 lies on top.
    EXPECT_EQ(fenster_->childAt(pruefung->geometry().center()), w(form_.Command1));
    form_.Command1.setVisible(false);
    EXPECT_EQ(fenster_->childAt(pruefung->geometry().center()), pruefung);
}

TEST_F(Fenster, GeometrieSchriftenFarbenUndTipsWieImModell) {
    const double dpi = fenster_->screen()->logicalDotsPerInch();
    ASSERT_EQ(dpi, 96.0) << "the offscreen platform has 96 dots per inch";
    // 1440 twips are one inch: 15 twips to the pixel here. The lists reach one pixel beyond the client area's
    // right edge, and the window grows by that much.
    EXPECT_EQ(fenster_->size(), QSize(561, 424));
    // Equal limits fix the size: the user cannot resize the window.
    EXPECT_EQ(fenster_->minimumSize(), fenster_->maximumSize());
    for (Steuerelement* e : form_.Steuerelemente()) {
        SCOPED_TRACE(e->Name());
        const orva::Gestalt& g = e->gestalt();
        QWidget* widget = w(*e);
        // The model's positions count from the container, as a child widget's do in Qt, so they
        // are converted without adding the frame's own position. The four values are rounded one
        // by one.
        EXPECT_EQ(widget->geometry(), QRect(orva::zuPixeln(g.left, dpi), orva::zuPixeln(g.top, dpi),
                                            orva::zuPixeln(g.width, dpi), orva::zuPixeln(g.height, dpi)));
        QWidget* eltern = g.container ? w(*form_.finde(g.container)) : fenster_.get();
        EXPECT_EQ(widget->parentWidget(), eltern);
        // Nothing may reach beyond its parent, which would cut it off; this is why the window is
        // one pixel wider than the client area.
        EXPECT_TRUE(eltern->rect().contains(widget->geometry()));
        EXPECT_EQ(widget->toolTip().toStdString(), e->ToolTipText());
        // The model's font comes first in the list of families, and Liberation Sans stands in it
        // for systems that lack that font.
        EXPECT_EQ(widget->font().families().value(0).toStdString(), g.schrift.name);
        EXPECT_TRUE(widget->font().families().contains("Liberation Sans"));
        // A font shrinks only where the text needs it.
        EXPECT_LE(widget->font().pointSizeF(), g.schrift.groesse);
        // Together with the line above this gives a range: never larger than the model's size,
        // never below Mindestgroesse.
        EXPECT_GE(widget->font().pointSizeF(), orva::Mindestgroesse);
        EXPECT_EQ(widget->font().bold(), g.schrift.fett);
        // The comparison works both ways: a control with its own background colour in the model
        // must have the pale yellow, and one without must not.
        EXPECT_EQ(widget->palette().color(QPalette::Base) == QColor(255, 255, 192), g.backColor.has_value());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(bool(label->alignment() & Qt::AlignRight), g.ausrichtung == orva::Ausrichtung::Rechts);
        }
    }
    // The mask cuts the vertical bits out of the alignment, so the comparison looks at the
    // horizontal ones alone.
    EXPECT_EQ(w<QLineEdit>(form_.Text1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(w<QGroupBox>(form_.Frame2)->title(), "Erläuterung zu Kategorie");
    EXPECT_EQ(w(form_.Label3)->toolTip(), "= gegebene Maßeinheit");
    EXPECT_EQ(w(form_.Label4)->toolTip(), "=gesuchte Maßeinheit");
    EXPECT_FALSE(fenster_->windowIcon().isNull());
    EXPECT_TRUE(fenster_->windowIcon().availableSizes().contains(QSize(32, 32)));
}

TEST(Mauszeiger, BeschaeftigtUndWiederNormal) {
    orva::QtMauszeiger zeiger;
    zeiger.Beschaeftigt();
    // Qt keeps override cursors on a stack. Two calls in a row must still be undone by a single
    // Normal, so calls of the pair need not match in number.
    zeiger.Beschaeftigt();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    zeiger.Normal();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Normal without a preceding Beschaeftigt must do no harm.
    zeiger.Normal();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Twips, ZuPixelnBeiFesterAufloesung) {
    struct Fall {
        int twips;
        double dpi;
        int pixel;
    };
    // Pixels are twips * dpi / 1440, rounded to the nearest. At 96 dpi, 7 twips are 0.47 and give
    // 0, while 8 are 0.53 and give 1; 4215 at 120 dpi are 351.25 and give 351; 2412 at 192 dpi are
    // 321.6 and give 322.
    for (const Fall f : {Fall{1440, 96, 96}, Fall{8400, 96, 560}, Fall{15, 96, 1}, Fall{7, 96, 0}, Fall{8, 96, 1},
                         Fall{4215, 96, 281}, Fall{4215, 120, 351}, Fall{1440, 144, 144}, Fall{2412, 192, 322}})
        EXPECT_EQ(orva::zuPixeln(f.twips, f.dpi), f.pixel) << f.twips << " twips at " << f.dpi;
}

TEST_F(Fenster, NamenFuerBildschirmleserUndDasErgebnisIstMarkierbar) {
    EXPECT_EQ(w(form_.Combo1)->accessibleName(), "gegebene Maßeinheit");
    EXPECT_EQ(w(form_.Combo2)->accessibleName(), "gesuchte Maßeinheit");
    EXPECT_EQ(w(form_.Text1)->accessibleName(), "Ausgangswert");
    EXPECT_EQ(w(form_.Combo3)->accessibleName(), "Ausgabeformat");
    // For the result, "Ergebnis" is the description, not the name: the name has to stay free for
    // the value that is read out.
    EXPECT_EQ(w(form_.Label7)->accessibleDescription(), "Ergebnis");
    auto* ergebnis = w<QLabel>(form_.Label7);
    EXPECT_TRUE(ergebnis->textInteractionFlags() & Qt::TextSelectableByMouse);
    form_.Label7.setCaption("0,333333333333333");
    // A drag across the whole width, one pixel inside either edge, selects the complete number
    // wherever it stands in the label.
    QTest::mousePress(ergebnis, Qt::LeftButton, {}, QPoint(1, ergebnis->height() / 2));
    QTest::mouseMove(ergebnis, QPoint(ergebnis->width() - 1, ergebnis->height() / 2));
    QTest::mouseRelease(ergebnis, Qt::LeftButton, {}, QPoint(ergebnis->width() - 1, ergebnis->height() / 2));
    EXPECT_EQ(ergebnis->selectedText(), "0,333333333333333");
    EXPECT_TRUE(w<QLabel>(form_.Label8)->wordWrap());
}

// Runs the same window with Qt's own message boxes; the other four services go on recording.
class EchteMeldung : public Fenster {
protected:
    // The base class is built before meldungen_, so the constructor can hand on its address but
    // must not use the object yet.
    EchteMeldung() : Fenster(&meldungen_) {}
    // The window exists only after the base's SetUp, so it can be given to the message service
    // only then.
    void SetUp() override {
        Fenster::SetUp();
        meldungen_.zeigeUeber(fenster_.get());
    }
    orva::QtMeldungen meldungen_;
};

TEST_F(EchteMeldung, BeendenZeigtEineModaleMeldungMitOk) {
    // This has to exist before the click: a modal message keeps mouseClick from returning until
    // something closes it.
    MeldungSchliesser schliesser;
    QTest::mouseClick(w(form_.Command5), Qt::LeftButton);
    ASSERT_EQ(schliesser.meldungen.size(), 1u);
    const auto& m = schliesser.meldungen[0];
    EXPECT_EQ(m.titel, "Update unter https://orva.invalid/");
    EXPECT_EQ(m.text, "feedback an orva@users.invalid");
    EXPECT_EQ(m.symbol, QMessageBox::NoIcon);
    EXPECT_EQ(m.knoepfe, 1);
    EXPECT_EQ(m.knopf, QMessageBox::Ok);
    // The message is missing from the log because it went to the real service; the end alone is
    // recorded.
    EXPECT_EQ(protokoll_.str(), "end\n");
    EXPECT_FALSE(fenster_->isVisible());
}

TEST_F(EchteMeldung, OhneTitelZeigtSieDenAnwendungstitel) {
    MeldungSchliesser schliesser;
    // Called on the service itself, not through the form. The box is headed "ORVA", without the
    // version that the window's title carries.
    meldungen_.MsgBox("Bitte eine gültige Zahl eingeben", "");
    ASSERT_EQ(schliesser.meldungen.size(), 1u);
    EXPECT_EQ(schliesser.meldungen[0].titel, "ORVA");
    EXPECT_EQ(schliesser.meldungen[0].text, "Bitte eine gültige Zahl eingeben");
}

}  // namespace

namespace {

using orva::Form1;

// These tests reach their starting state through the model's own actions and use real events for
// the step under test.
class Tastatur : public Fenster {
protected:
    // Roman to decimal with a numeral, as the user does it; the message that asks for the check is recorded.
    void roemischNachDezimal(const char* zahl) {
        // The category comes first, since choosing one sets the units anew; picks made in the
        // lists before it would not stand.
        form_.Klick(form_.OptRoem);
        form_.Waehle(form_.Combo1, 1);
        form_.Waehle(form_.Combo2, 0);
        form_.Einfuegen(zahl);
        form_.Klick(form_.ComRoem);
        // This ASSERT ends just this helper, not the calling test, and it needs the helper to
        // return void.
        ASSERT_TRUE(w(form_.Pruefung)->isVisible());
    }

    // Where Tab rests, once round the window.
    std::vector<Steuerelement*> tabRunde() {
        std::vector<Steuerelement*> halte;
        // Twelve Tabs are more than one round, so some stops come up twice. The caller may check
        // whether a control is among them, but not how often.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            halte.push_back(fokus());
        }
        return halte;
    }
};

TEST_F(Tastatur, TabRuhtNieAufEinemVerdecktenKnopf) {
    // A Roman numeral converted but not checked: leaving the category leaves the check button under GO.
    roemischNachDezimal("XIV");
    // Leaving the Roman category brings Command1 back and does not hide Pruefung; the two ASSERTs
    // below confirm that both are visible, or the test would check nothing.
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
    // The input 2 comes back as 2 in the units the category starts with, so the Space has run GO's
    // handler.
    EXPECT_EQ(form_.Label7.Caption(), "2");
    // Pruefung's own handler hides its button, so finding it still visible proves that the Space
    // did not get through to it.
    EXPECT_TRUE(w(form_.Pruefung)->isVisible());
}

TEST_F(Tastatur, NachDerPruefungRuhtDerFokusAufGo) {
    // The check hides its own button; with the mouse as with the keyboard, the focus goes on at the GO shown
    // (ComRoem in the Roman category, where Command1 is hidden), not into a list's text field.
    for (bool mitMaus : {true, false}) {
        // The second pass goes on in the same window, with the Roman category already selected;
        // the new conversion shows the check button again.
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
        // The check puts the numeral back into the result field, which shows that its handler ran
        // and did not just hide the button.
        EXPECT_EQ(form_.Label7.Caption(), "XIV");
        // A hidden widget loses the focus, and Qt alone would pass it to another one in the tab
        // order. It has to be placed on the visible GO on purpose.
        EXPECT_EQ(fokus(), &form_.ComRoem);
        EXPECT_TRUE(form_.KannFokusHalten(form_.ComRoem));
    }
}

TEST_F(Tastatur, KlickIrgendwoImRechteckWaehltDieOption) {
    struct Fall {
        const char* name;
        Steuerelement Form1::*option;
        QPoint (*punkt)(const QRect&);
    };
    // Qt's radio button by itself takes clicks on the circle and the text area its style reports;
    // these points try the rest of the rectangle. Plain function pointers are enough, as the
    // lambdas capture nothing, and each point is worked out from the button's real size.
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
        // OptDruck is selected at the start and no option comes up twice, so a click that missed
        // would leave this Value false.
        EXPECT_TRUE(option.Value()) << option.Name();
        EXPECT_TRUE(knopf->isChecked());
    }
}

TEST_F(Fenster, QtsEigeneTexteSindDeutsch) {
    // Qt leaves the menu to the caller, so the unique_ptr has to delete it.
    std::unique_ptr<QMenu> menue(w<QLineEdit>(form_.Text1)->createStandardContextMenu());
    QStringList texte;
    // An entry's text may hold a mnemonic sign and, behind a tab, its shortcut. Both are taken out
    // so that the bare word can be compared.
    for (QAction* aktion : menue->actions()) texte << aktion->text().remove('&').section('\t', 0, 0);
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Einfügen"))) << texte.join(", ").toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Alles auswählen"))) << texte.join(", ").toStdString();
    // Qt builds this menu itself, so an English entry here would mean that its translation was not
    // loaded.
    EXPECT_FALSE(texte.contains("Paste"));
}

TEST_F(Fenster, BildschirmleserFindenFensterReihenfolgeUndErgebnis) {
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(fenster_.get());
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->role(), QAccessible::Window);
    EXPECT_EQ(fenster->text(QAccessible::Name), "ORVA V1.6.7");
    // Top to bottom, left to right, each caption just before its field.
    const std::vector<Steuerelement*> lesefolge = {
        &form_.Frame1,  &form_.Label1, &form_.Combo1, &form_.Label2,           &form_.Combo2,   &form_.Label5,
        &form_.Text1,   &form_.Label3, &form_.Label6, &form_.Combo3,           &form_.Pruefung, &form_.Command1,
        &form_.ComRoem, &form_.Frame3, &form_.Frame2, &form_.CommandProtdruck, &form_.Command5};
    // The count is an ASSERT because the loop uses it as an index into lesefolge. The hidden
    // buttons Pruefung and ComRoem count too; controls inside a frame are children of that frame
    // and are left out.
    ASSERT_EQ(fenster->childCount(), static_cast<int>(lesefolge.size()));
    for (int i = 0; i < fenster->childCount(); ++i) {
        EXPECT_EQ(fenster->child(i)->object(), w(*lesefolge[static_cast<std::size_t>(i)]))
            << i << " " << lesefolge[static_cast<std::size_t>(i)]->Name();
        // The way back has to agree with the way down: child, indexOfChild and parent must
        // describe the same tree, or a screen reader would lose its place.
        EXPECT_EQ(fenster->indexOfChild(fenster->child(i)), i);
        EXPECT_EQ(fenster->child(i)->parent()->object(), fenster_.get());
    }
    QAccessibleInterface* kategorie = QAccessible::queryAccessibleInterface(w(form_.Frame1));
    EXPECT_EQ(kategorie->text(QAccessible::Name), "Kategorie");
    EXPECT_EQ(kategorie->child(0)->text(QAccessible::Name), QString::fromUtf8("Länge [l]"));
    // The frame keeps a reading order of its own: it begins with the length option at the top, and
    // Label9 comes last.
    EXPECT_EQ(kategorie->child(kategorie->childCount() - 1)->object(), w(form_.Label9));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w(form_.Pruefung))->text(QAccessible::Name),
              QString::fromUtf8("Prüfen"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w(form_.Command1))->text(QAccessible::Name), "GO");
    // A list's name is its text on Linux; its caption labels it.
    const auto beschriftungen = QAccessible::queryAccessibleInterface(w(form_.Combo1))->relations(QAccessible::Label);
    // The relation is a pair of the labelling object and its kind. There must be exactly one, or
    // the field would be announced with two captions.
    ASSERT_EQ(beschriftungen.size(), 1);
    EXPECT_EQ(beschriftungen[0].first->text(QAccessible::Name), QString::fromUtf8("gegebene Maßeinheit"));

    // A result longer than its field: read out whole, as name and as text.
    form_.Combo3.setListIndex(6);
    // Format 6 gives 8 places after the comma, so 1E300 is written out in full, with 301 digits
    // before the comma. That is far more than the field can show.
    form_.Einfuegen("1E300");
    form_.Klick(form_.Command1);
    const QString ergebnis = QString::fromStdString(form_.Label7.Caption());
    ASSERT_GT(ergebnis.size(), 400);
    // The cast is not checked at run time: it relies on Label7's widget being an
    // orva::Beschriftung. The line makes sure that the display is cut short, so the checks below
    // compare the whole result with a shortened one.
    EXPECT_TRUE(static_cast<orva::Beschriftung*>(w(form_.Label7))->gekuerzt());
    QAccessibleInterface* anzeige = QAccessible::queryAccessibleInterface(w(form_.Label7));
    EXPECT_EQ(anzeige->role(), QAccessible::StaticText);
    EXPECT_EQ(anzeige->text(QAccessible::Name), ergebnis);
    EXPECT_EQ(anzeige->text(QAccessible::Description), "Ergebnis");
    ASSERT_NE(anzeige->textInterface(), nullptr);
    // Read from 0 to characterCount(), the text interface must give the whole result too, as
    // screen readers may use it instead of the name.
    EXPECT_EQ(anzeige->textInterface()->text(0, anzeige->textInterface()->characterCount()), ergebnis);
}

}  // namespace
