// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// What shows a control's bounds and state is visible in the style and theme the process runs with (CTest runs this
// in every style and theme Debian ships for Qt 6): the option circles, the lists' arrows, the focus ring and a
// disabled caption reach 3 : 1 against what surrounds them, measured in the pixels drawn, at device pixel ratios 1
// and 2.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <algorithm>
#include <string>

#include "Kontrast.h"
#include "Ruhebild.h"
#include "Testfenster.h"

namespace {

using kontrast::kontrast;
using kontrast::UmrissKontrast;
using testfenster::Steuerelement;

// The colour most pixels of a rectangle have: the ground a mark is drawn on.
QRgb grund(const QImage& bild, const QRect& flaeche) {
    QHash<QRgb, int> anzahl;
    for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
        for (int x = flaeche.left(); x <= flaeche.right(); ++x) ++anzahl[bild.pixel(x, y) | 0xff000000];
    QRgb meist = 0;
    int hoechste = 0;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.value() > hoechste) meist = it.key(), hoechste = it.value();
    return meist;
}

// The strongest contrast of a pixel of `flaeche` against the ground `gegen`: the mark's darkest or lightest part.
double staerkster(const QImage& bild, const QRect& flaeche, QRgb gegen) {
    double k = 1;
    for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
        for (int x = flaeche.left(); x <= flaeche.right(); ++x)
            k = std::max(k, kontrast(QColor(bild.pixel(x, y)), QColor(gegen)));
    return k;
}

class Umrisse : public testfenster::Fenster {
protected:
    void SetUp() override {
        Fenster::SetUp();
        // A theme's name ends in the ratio it is drawn at, where that is 2: a screen that failed to take it fails.
        const QString thema = qEnvironmentVariable("ORVA_THEMA", "standard");
        const bool doppelt = thema.endsWith("_dpr2") || thema.endsWith("_2");
        ASSERT_EQ(fenster_->devicePixelRatioF(), doppelt ? 2.0 : 1.0) << thema.toStdString();
    }

    void klicke(const Steuerelement& e) { qobject_cast<QAbstractButton*>(fenster_->widget(e))->click(); }

    // The window as drawn once the style's animations are over, and a widget's rectangle in its pixels.
    QImage bild() { return ruhebild::ruhigesBild(*fenster_).convertToFormat(QImage::Format_RGB32); }
    QRect imBild(const QWidget& w, const QRect& r, const QImage& b) {
        const double faktor = b.devicePixelRatio();
        const QRect imFenster = r.translated(w.mapTo(fenster_.get(), QPoint(0, 0)));
        return QRect(QPoint(int(imFenster.left() * faktor), int(imFenster.top() * faktor)),
                     QPoint(int((imFenster.right() + 1) * faktor) - 1, int((imFenster.bottom() + 1) * faktor) - 1));
    }

    // Each unselected option's circle against the frame it stands in.
    void pruefeKreise(const std::string& lage) {
        const QImage b = bild();
        for (Steuerelement* e : form_.Steuerelemente()) {
            auto* knopf = qobject_cast<QRadioButton*>(fenster_->widget(*e));
            if (!knopf || knopf->isChecked() || !knopf->isVisible()) continue;
            QStyleOptionButton art;
            art.initFrom(knopf);
            const QRect kreis =
                knopf->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &art, knopf).intersected(knopf->rect());
            const QRgb boden = grund(b, imBild(*knopf, knopf->rect(), b));
            EXPECT_GE(staerkster(b, imBild(*knopf, kreis, b), boden), UmrissKontrast)
                << e->Name() << "'s circle on " << QColor(boden).name().toStdString() << " " << lage;
        }
    }

    // Each list's arrow against its button.
    void pruefePfeile(const std::string& lage) {
        const QImage b = bild();
        for (Steuerelement* e : form_.Steuerelemente()) {
            auto* liste = qobject_cast<QComboBox*>(fenster_->widget(*e));
            if (!liste || !liste->isVisible()) continue;
            QStyleOptionComboBox art;
            art.initFrom(liste);
            art.editable = liste->isEditable();
            const QRect knopf = imBild(
                *liste, liste->style()->subControlRect(QStyle::CC_ComboBox, &art, QStyle::SC_ComboBoxArrow, liste), b);
            const QRgb boden = grund(b, knopf);
            EXPECT_GE(staerkster(b, knopf, boden), UmrissKontrast)
                << e->Name() << "'s arrow on " << QColor(boden).name().toStdString() << " " << lage;
        }
    }

    // A caption, enabled or not, against the window around it: its strongest pixels, the stems of its letters.
    void pruefeBeschriftung(const Steuerelement& e, const std::string& lage) {
        const QImage b = bild();
        QWidget* label = fenster_->widget(e);
        const QRect flaeche = imBild(*label, label->rect(), b);
        const QRgb boden = grund(b, flaeche);
        EXPECT_GE(staerkster(b, flaeche, boden), UmrissKontrast)
            << e.Name() << " on " << QColor(boden).name().toStdString() << " " << lage;
    }
    // The focus ring of a control: the pixels its focus changes, the strongest change against the unfocused pixel.
    void pruefeFokus(const Steuerelement& e) {
        QWidget* w = fenster_->widget(e);
        w->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(w->hasFocus() || w->isAncestorOf(QApplication::focusWidget())) << e.Name();
        const QImage mit = bild();
        QApplication::focusWidget()->clearFocus();
        const QImage ohne = bild();
        const QRect flaeche = imBild(*w, w->rect(), mit);
        double k = 1;
        for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
            for (int x = flaeche.left(); x <= flaeche.right(); ++x)
                k = std::max(k, kontrast(QColor(mit.pixel(x, y)), QColor(ohne.pixel(x, y))));
        EXPECT_GE(k, UmrissKontrast) << e.Name() << "'s focus ring";
    }
};

// The option circles, the lists' arrows and the output format's caption, disabled for Roman numerals, as drawn.
TEST_F(Umrisse, KreisePfeileBeschriftung) {
    klicke(form_.OptLaenge);
    pruefeKreise("length");
    pruefePfeile("length");
    pruefeBeschriftung(form_.Label6, "enabled");
    klicke(form_.OptRoem);
    pruefeKreise("Roman");
    ASSERT_FALSE(fenster_->widget(form_.Label6)->isEnabled());
    pruefeBeschriftung(form_.Label6, "disabled");
}

// The focus ring of each kind of control that takes the focus.
TEST_F(Umrisse, Fokusring) {
    for (const Steuerelement* e : {&form_.OptMasse, &form_.Combo1, &form_.Text1, &form_.Command1}) pruefeFokus(*e);
}

}  // namespace
