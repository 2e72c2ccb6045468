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

using orva::Eigenschaft;
using orva::Form1;
using orva::Steuerelement;

// A window on recording services; every property change the model reports is counted on its way to the binding.
class Fenster : public testing::Test {
protected:
    explicit Fenster(orva::Meldungen* meldungen = nullptr)
        : form_({meldungen ? *meldungen : aufzeichnung_, aufzeichnung_, aufzeichnung_, aufzeichnung_, aufzeichnung_}) {}

    void SetUp() override {
        fenster_ = std::make_unique<orva::QtFenster>(form_);
        form_.Laden();
        fenster_->show();
        // Every change is counted, then goes on to the binding.
        form_.setzeBeobachter([this, binding = form_.beobachter()](Steuerelement& element, Eigenschaft eigenschaft) {
            ++aenderungen_[{&element, eigenschaft}];
            binding(element, eigenschaft);
        });
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
    }

    void TearDown() override {
        fenster_.reset();
        QApplication::clipboard()->clear();
    }

    // Each handler below shows its Click by writing one caption once: Combo1_Click the given symbol,
    // Combo2_Click the sought symbol, Combo3_Click the emptied result, a category's set-up the explanation.
    int klicks(const Steuerelement& liste) {
        const Steuerelement* zeuge = &liste == &form_.Combo1   ? &form_.Label3
                                     : &liste == &form_.Combo2 ? &form_.Label4
                                     : &liste == &form_.Combo3 ? &form_.Label7
                                                               : &form_.Label8;
        return aenderungen_[{zeuge, Eigenschaft::Caption}];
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
    std::map<std::pair<const Steuerelement*, Eigenschaft>, int> aenderungen_;
};

}  // namespace testfenster
