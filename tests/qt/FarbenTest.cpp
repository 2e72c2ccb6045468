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

#include "Kontrast.h"
#include "Ruhebild.h"
#include "Testfenster.h"

namespace {

using kontrast::kontrast;
using kontrast::TextKontrast;
using testfenster::Steuerelement;

struct Paar {
    QPalette::ColorRole text;
    QPalette::ColorRole hintergrund;
};

// The roles a widget of each kind draws its texts with; a list also its arrow, on its button.
std::vector<Paar> gezeichnet(const QWidget& w) {
    if (qobject_cast<const QComboBox*>(&w))
        return {{QPalette::Text, QPalette::Base},
                {QPalette::ButtonText, QPalette::Button},
                {QPalette::HighlightedText, QPalette::Highlight}};
    if (qobject_cast<const QLineEdit*>(&w))
        return {{QPalette::Text, QPalette::Base}, {QPalette::HighlightedText, QPalette::Highlight}};
    if (qobject_cast<const QPushButton*>(&w)) return {{QPalette::ButtonText, QPalette::Button}};
    return {{QPalette::WindowText, QPalette::Window}};
}

std::string lesbarkeit(const QPalette& farben, const std::vector<Paar>& paare) {
    std::ostringstream fehler;
    for (QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const Paar paar : paare) {
            const double k = kontrast(farben.color(gruppe, paar.text), farben.color(gruppe, paar.hintergrund));
            if (k < TextKontrast)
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
    ruhebild::ruhigesBild(*fenster_).save("farben_" + thema + ".png");
    pruefeAlle("length");
    // Roman numerals disable the output format and its caption.
    klicke(form_.OptRoem);
    ruhebild::ruhigesBild(*fenster_).save("farben_" + thema + "_roemisch.png");
    pruefeAlle("Roman");
}

// The pale fields have dark text when enabled; the output format, disabled for Roman numerals, is paler, closer to
// its background than the text of an enabled field, yet readable.
TEST_F(Farben, AbgeschalteteListeBlasserAlsEingeschaltete) {
    klicke(form_.OptRoem);
    QWidget* format = fenster_->widget(form_.Combo3);
    ASSERT_FALSE(format->isEnabled());
    const QPalette aus = format->palette();
    const double blass =
        kontrast(aus.color(QPalette::Disabled, QPalette::Text), aus.color(QPalette::Disabled, QPalette::Base));
    for (const Steuerelement* e : {&form_.Text1, &form_.Combo1, &form_.Combo2}) {
        QWidget* feld = fenster_->widget(*e);
        ASSERT_TRUE(feld->isEnabled());
        const QPalette an = feld->palette();
        for (QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive}) {
            const double k = kontrast(an.color(gruppe, QPalette::Text), an.color(gruppe, QPalette::Base));
            // Black on the pale yellow: about 20 : 1; the middle grey of a disabled text would be about 4.
            EXPECT_GE(k, 15.0) << e->Name() << " group " << gruppe;
            EXPECT_LT(blass, k / 2) << e->Name() << " group " << gruppe;
        }
    }
    EXPECT_GE(blass, TextKontrast);
}

}  // namespace
