// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once
// A window of real Qt widgets on recording services, for the tests of the binding: driven by real key and mouse
// events, with what it shows read back from its widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <map>
#include <memory>
#include <sstream>

#include "Aufzeichnung.h"
#include "window/Form1.h"
#include "window/qt/QtFenster.h"

namespace testfenster {

using orva::Form1;
using orva::Steuerelement;

// A window on recording services; every Click the model raises is counted.
class Fenster : public testing::Test {
protected:
    explicit Fenster(orva::Meldungen* meldungen = nullptr)
        : form_({meldungen ? *meldungen : aufzeichnung_, aufzeichnung_, aufzeichnung_, aufzeichnung_, aufzeichnung_}) {}

    void SetUp() override {
        fenster_ = std::make_unique<orva::QtFenster>(form_);
        form_.Laden();
        fenster_->show();
        // Counted from here on, as the model raises them: what a test's actions raise, not what loading did.
        form_.setzeEreignisbeobachter([this](Steuerelement& element, orva::Ereignis ereignis) {
            if (ereignis == orva::Ereignis::Click) ++klicks_[&element];
        });
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
    }

    void TearDown() override {
        fenster_.reset();
        QApplication::clipboard()->clear();
    }

    // The Clicks the model raised on a control.
    int klicks(const Steuerelement& element) const {
        const auto gezaehlt = klicks_.find(&element);
        return gezaehlt == klicks_.end() ? 0 : gezaehlt->second;
    }

    // The Clicks on all controls of a kind, e.g. the category set-ups the option buttons ran.
    int klicks(orva::Typ typ) const {
        int summe = 0;
        for (const auto& [element, anzahl] : klicks_)
            if (element->typ() == typ) summe += anzahl;
        return summe;
    }

    template <class W = QWidget>
    W* w(const Steuerelement& element) {
        auto* widget = qobject_cast<W*>(fenster_->widget(element));
        EXPECT_NE(widget, nullptr) << element.Name();
        return widget;
    }

    Steuerelement* fokus() {
        for (Steuerelement* e : form_.Steuerelemente())
            if (fenster_->widget(*e) == QApplication::focusWidget()) return e;
        return nullptr;
    }

    QString feldText() { return w<QLineEdit>(form_.Text1)->text(); }

    // The model and the box agree on Text1's text and caret.
    void erwarteText1(const char* text, int caret) {
        EXPECT_EQ(form_.Text1.Text(), text);
        EXPECT_EQ(feldText().toStdString(), text);
        EXPECT_EQ(form_.Text1.SelStart(), caret);
        EXPECT_EQ(w<QLineEdit>(form_.Text1)->cursorPosition(), caret);
    }

    std::ostringstream protokoll_;
    orva::Aufzeichnung aufzeichnung_{protokoll_};
    orva::Form1 form_;
    std::unique_ptr<orva::QtFenster> fenster_;
    std::map<const Steuerelement*, int> klicks_;
};

}  // namespace testfenster
