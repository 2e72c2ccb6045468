// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Keys, an input method, pastes and the mouse at the text box: each character through the model's key filter.
#include <QInputMethodEvent>
#include <QKeyEvent>
#include "Testfenster.h"
#include "window/qt/Eingabe.h"

namespace {

using namespace testfenster;

class Tasten : public Fenster {};

TEST_F(Tasten, ZeichenGehenDurchKeyPress) {
    auto* feld = w<QLineEdit>(form_.Text1);
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_End);
    erwarteText1("1", 1);
    QTest::keyClicks(feld, "2a.5 x-3");
    erwarteText1("12.53", 5);
    QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString("ä"), Qt::NoModifier);
    QTest::keyClick(feld, Qt::Key_Return);
    QTest::keyClick(feld, Qt::Key_Escape);
    erwarteText1("12.53", 5);
    // Keys without a character keep their usual effect and the model learns the caret.
    QTest::keyClick(feld, Qt::Key_Home);
    erwarteText1("12.53", 0);
    QTest::keyClick(feld, Qt::Key_Right);
    QTest::keyClick(feld, Qt::Key_Delete);
    erwarteText1("1.53", 1);
    QTest::keyClick(feld, Qt::Key_Backspace);
    erwarteText1(".53", 0);
    QTest::keyClick(feld, Qt::Key_9);
    erwarteText1("9.53", 1);
    // A typed character replaces the selection; Backspace removes just the selection.
    feld->setSelection(1, 2);
    QTest::keyClick(feld, Qt::Key_7);
    erwarteText1("973", 2);
    feld->setSelection(0, 2);
    QTest::keyClick(feld, Qt::Key_Q);  // discarded: the selection stays
    EXPECT_EQ(feld->selectedText(), "97");
    QTest::keyClick(feld, Qt::Key_Backspace);
    erwarteText1("3", 0);
}

TEST_F(Tasten, ZeichenEinerEingabemethodeGehenEbensoDurchKeyPress) {
    auto* feld = w<QLineEdit>(form_.Text1);
    feld->setFocus();
    feld->setCursorPosition(1);
    QInputMethodEvent zusammengesetzt;
    zusammengesetzt.setCommitString(QString::fromUtf8("5é,2"));
    QApplication::sendEvent(feld, &zusammengesetzt);
    erwarteText1("15,2", 4);
}

TEST_F(Tasten, StrgTastenGebenSteuerzeichenUndWerdenVerworfen) {
    auto* feld = w<QLineEdit>(form_.Text1);
    feld->setFocus();
    feld->selectAll();
    QApplication::clipboard()->setText("777");
    for (Qt::Key taste : {Qt::Key_V, Qt::Key_X, Qt::Key_C, Qt::Key_Z, Qt::Key_A}) {
        QTest::keyClick(feld, taste, Qt::ControlModifier);
        EXPECT_EQ(feldText(), "1") << taste;
        EXPECT_EQ(form_.Text1.Text(), "1");
    }
    EXPECT_EQ(QApplication::clipboard()->text(), "777");
    // Ctrl with a key that gives no character keeps its effect.
    feld->setCursorPosition(0);
    QTest::keyClick(feld, Qt::Key_Right, Qt::ControlModifier);
    erwarteText1("1", 1);
}

TEST_F(Tasten, StrgRueckschrittErreichtDenFilterAls127UndWirdVerworfen) {
    const QKeyEvent strgRueckschritt(QEvent::KeyPress, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(orva::zeichenCodes(strgRueckschritt), std::vector<int>{127});
    auto* feld = w<QLineEdit>(form_.Text1);
    feld->setFocus();
    feld->setText("12");
    feld->setCursorPosition(2);
    erwarteText1("12", 2);
    // As Backspace (8) it would delete the 2; left to the box, the whole word.
    QTest::keyClick(feld, Qt::Key_Backspace, Qt::ControlModifier);
    erwarteText1("12", 2);
}

TEST_F(Tasten, EinfuegenIstNichtGefiltert) {
    auto* feld = w<QLineEdit>(form_.Text1);
    feld->setFocus();
    feld->setCursorPosition(1);
    QApplication::clipboard()->setText("x2");
    QTest::keyClick(feld, Qt::Key_Insert, Qt::ShiftModifier);
    erwarteText1("1x2", 3);
    // What the context menu's "Paste" does.
    feld->setSelection(0, 1);
    QApplication::clipboard()->setText("ab");
    feld->paste();
    erwarteText1("abx2", 2);
    // Typing goes on from there, through the filter again.
    QTest::keyClicks(feld, "b5");
    erwarteText1("ab5x2", 3);
}

TEST_F(Tasten, MausklickInsTextfeldLeertDasErgebnis) {
    form_.Label7.setCaption("123");
    EXPECT_EQ(w<QLabel>(form_.Label7)->text(), "123");
    auto* feld = w<QLineEdit>(form_.Text1);
    QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(feld->width() - 4, feld->height() / 2));
    EXPECT_EQ(form_.Label7.Caption(), "");
    EXPECT_EQ(w<QLabel>(form_.Label7)->text(), "");
    EXPECT_EQ(form_.Text1.SelStart(), 1);
}

}  // namespace
