// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Every text the window draws is readable in the theme it runs with (CTest runs this in the default, in dark and in
// high-contrast themes): the colour a text is drawn with reaches 4.5 : 1 against its own background, in every state.
// A screenshot of the window stays in the working folder, named after the theme, to be looked at.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <sstream>
#include <vector>

#include "Testfenster.h"
#include "window/qt/Farben.h"

namespace {

using testfenster::Steuerelement;

// The roles a widget of each kind draws its texts with; a list also its arrow, on its button.
std::vector<orva::Farbpaar> gezeichnet(const QWidget& w) {
    if (qobject_cast<const QComboBox*>(&w))
        return {{QPalette::Text, QPalette::Base},
                {QPalette::ButtonText, QPalette::Button},
                {QPalette::HighlightedText, QPalette::Highlight}};
    if (qobject_cast<const QLineEdit*>(&w))
        return {{QPalette::Text, QPalette::Base}, {QPalette::HighlightedText, QPalette::Highlight}};
    if (qobject_cast<const QPushButton*>(&w)) return {{QPalette::ButtonText, QPalette::Button}};
    return {{QPalette::WindowText, QPalette::Window}};
}

std::string lesbarkeit(const QPalette& farben, const std::vector<orva::Farbpaar>& paare) {
    std::ostringstream fehler;
    for (QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const orva::Farbpaar paar : paare) {
            const double k = orva::kontrast(farben.color(gruppe, paar.text), farben.color(gruppe, paar.hintergrund));
            if (k < orva::Mindestkontrast)
                fehler << " group " << gruppe << " role " << paar.text << " "
                       << farben.color(gruppe, paar.text).name().toStdString() << " on "
                       << farben.color(gruppe, paar.hintergrund).name().toStdString() << ": " << k << ";";
        }
    return fehler.str();
}

class Farben : public testfenster::Fenster {
protected:
    void pruefeAlle(const std::string& lage) {
        for (Steuerelement* e : form_.Steuerelemente()) {
            QWidget* w = fenster_->widget(*e);
            EXPECT_EQ(lesbarkeit(w->palette(), gezeichnet(*w)), "") << e->Name() << " " << lage;
            if (auto* liste = qobject_cast<QComboBox*>(w)) {
                // The open list takes the list's colours.
                liste->showPopup();
                EXPECT_EQ(lesbarkeit(liste->view()->palette(), gezeichnet(*liste)), "") << e->Name() << " open";
                liste->hidePopup();
            }
        }
    }

    void klicke(const Steuerelement& e) { qobject_cast<QAbstractButton*>(fenster_->widget(e))->click(); }
};

TEST_F(Farben, JederTextLesbarAufSeinemHintergrund) {
    const QString thema = qEnvironmentVariable("ORVA_THEMA", "standard");
    klicke(form_.OptLaenge);
    form_.Einfuegen("1");
    form_.Klick(form_.Command1);
    // Looked at before the lists open: a list closing hands the focus back, which selects its category.
    fenster_->grab().save("farben_" + thema + ".png");
    pruefeAlle("length");
    // Roman numerals disable the output format and its caption.
    klicke(form_.OptRoem);
    fenster_->grab().save("farben_" + thema + "_roemisch.png");
    pruefeAlle("Roman");
}

}  // namespace
