// What the window tells beyond what it draws: each control's tool tip, and only its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <sstream>

#include "window/Aufzeichnung.h"
#include "window/Form1.h"
#include "window/qt/QtFenster.h"

namespace {

using orva::Steuerelement;

class Zugang : public testing::Test {
protected:
    void SetUp() override {
        fenster_ = std::make_unique<orva::QtFenster>(form_);
        form_.Laden();
        fenster_->show();
        // The first focus selects its category once the window is active; the test goes on from there.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
    }

    std::ostringstream protokoll_;
    orva::Aufzeichnung aufzeichnung_{protokoll_};
    orva::Form1 form_{{aufzeichnung_, aufzeichnung_, aufzeichnung_, aufzeichnung_, aufzeichnung_}};
    std::unique_ptr<orva::QtFenster> fenster_;
};

// A tool-tip request in the middle of every control answers with the layout's tip or with none; Qt would hand an
// unanswered one to the parent, and the option buttons would show their frame's.
TEST_F(Zugang, JedesSteuerelementZeigtNurSeinenEigenenTip) {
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
TEST_F(Zugang, FokusringVonAnfangAn) {
    QWidget* erster = QApplication::focusWidget();
    ASSERT_NE(erster, nullptr);
    EXPECT_TRUE(fenster_->testAttribute(Qt::WA_KeyboardFocusChange));
    QTest::keyClick(erster, Qt::Key_Down);
    ASSERT_NE(QApplication::focusWidget(), erster);
    EXPECT_TRUE(fenster_->testAttribute(Qt::WA_KeyboardFocusChange));
}

}  // namespace
