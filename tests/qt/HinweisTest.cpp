// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// What the window shows beyond its texts: each control's own tool tip only, and the keyboard focus from the start.
#include <QHelpEvent>
#include <QToolTip>

#include "Testfenster.h"

namespace {

using Hinweis = testfenster::Fenster;
using orva::Steuerelement;

// A tool-tip request in the middle of every control answers with the layout's tip or with none; Qt would hand an
// unanswered one to the parent, and the option buttons would show their frame's.
TEST_F(Hinweis, JedesSteuerelementZeigtNurSeinenEigenenTip) {
    const QString vorher = "(kein Tip)";
    for (Steuerelement* e : form_.Steuerelemente()) {
        QWidget* w = fenster_->widget(*e);
        if (e == &form_.Fenster || !w->isVisible()) continue;
        // Whatever the request leaves is seen against a tip shown before it.
        QToolTip::showText(w->mapToGlobal(QPoint(0, 0)), vorher, w);
        const QPoint mitte = w->rect().center();
        QHelpEvent anfrage(QEvent::ToolTip, mitte, w->mapToGlobal(mitte));
        QApplication::sendEvent(w, &anfrage);
        QString gezeigt = QToolTip::isVisible() ? QToolTip::text() : QString();
        if (gezeigt == vorher) gezeigt.clear();
        EXPECT_EQ(gezeigt.toStdString(), e->ToolTipText()) << e->Name();
    }
    QToolTip::hideText();
}

// The keyboard focus is drawn from the first focus on, and after the arrow keys move it through the categories.
TEST_F(Hinweis, FokusringVonAnfangAn) {
    QWidget* erster = QApplication::focusWidget();
    ASSERT_NE(erster, nullptr);
    EXPECT_TRUE(fenster_->testAttribute(Qt::WA_KeyboardFocusChange));
    QTest::keyClick(erster, Qt::Key_Down);
    ASSERT_NE(QApplication::focusWidget(), erster);
    EXPECT_TRUE(fenster_->testAttribute(Qt::WA_KeyboardFocusChange));
}

}  // namespace
