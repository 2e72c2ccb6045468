// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Every glyph whole in the style the process runs with (CTest runs this in every style and theme Debian ships for
// Qt 6, at device pixel ratios 1 and 2): the ink of each control's text, descenders and the comma's tail included,
// lies inside what the style leaves visible. The ink a control shows is found in its own pixels, drawn once with
// black and once with white text: they differ where ink is. It is compared with the same text drawn freely in the
// control's font. A screenshot of the window with "12,5" typed stays in the working folder, named after the theme.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <sstream>
#include <string>

#include "Testfenster.h"
#include "window/qt/Einpassen.h"

namespace {

using testfenster::Steuerelement;

constexpr QPalette::ColorRole Textrollen[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                              QPalette::HighlightedText, QPalette::PlaceholderText};

// The rectangle of the pixels that differ between two pictures of the same size, in device pixels.
QRect unterschied(const QImage& a, const QImage& b) {
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

// The text's lines drawn freely in a font, one line spacing apart: the rectangle its whole ink covers.
QRect volleTinte(const QFont& schrift, const QStringList& zeilen, double faktor) {
    const QFontMetrics masse(schrift);
    int breite = 0;
    for (const QString& zeile : zeilen) breite = std::max(breite, masse.horizontalAdvance(zeile));
    const QSize groesse(breite + 4 * masse.height(), (static_cast<int>(zeilen.size()) + 4) * masse.lineSpacing());
    auto zeichne = [&](const QColor& farbe) {
        QImage bild(groesse * faktor, QImage::Format_RGB32);
        bild.setDevicePixelRatio(faktor);
        bild.fill(Qt::gray);
        QPainter maler(&bild);
        maler.setFont(schrift);
        maler.setPen(farbe);
        int grundlinie = 2 * masse.lineSpacing();
        for (const QString& zeile : zeilen) {
            maler.drawText(QPoint(2 * masse.height(), grundlinie), zeile);
            grundlinie += masse.lineSpacing();
        }
        return bild;
    };
    return unterschied(zeichne(Qt::black), zeichne(Qt::white));
}

// The ink the control shows: its own pixels with black text against those with white text.
QRect gezeigteTinte(QWidget& w) {
    const double faktor = w.devicePixelRatioF();
    auto zeichne = [&](const QColor& farbe) {
        const QPalette alt = w.palette();
        QPalette farben = alt;
        for (QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (QPalette::ColorRole rolle : Textrollen) farben.setColor(gruppe, rolle, farbe);
        w.setPalette(farben);
        QImage bild(w.size() * faktor, QImage::Format_RGB32);
        bild.setDevicePixelRatio(faktor);
        bild.fill(Qt::gray);
        w.render(&bild, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        w.setPalette(alt);
        return bild;
    };
    return unterschied(zeichne(Qt::black), zeichne(Qt::white));
}

// The lines of text a control shows, or none where it shows no text or wraps it itself.
QStringList zeilen(QWidget& w) {
    if (auto* label = qobject_cast<orva::Beschriftung*>(&w))
        return label->wordWrap() || label->text().isEmpty() ? QStringList() : label->gezeigterText().split('\n');
    QString text;
    if (auto* feld = qobject_cast<QLineEdit*>(&w)) text = feld->text();
    if (auto* liste = qobject_cast<QComboBox*>(&w)) text = liste->currentText();
    if (auto* knopf = qobject_cast<QAbstractButton*>(&w)) text = knopf->text();
    if (auto* rahmen = qobject_cast<QGroupBox*>(&w)) text = rahmen->title();
    return text.isEmpty() ? QStringList() : QStringList{text};
}

// Why the control does not show its text's whole ink, or empty.
std::string beschnitten(QWidget& w) {
    const QStringList text = zeilen(w);
    if (text.isEmpty() || !w.isVisible()) return "";
    const QRect voll = volleTinte(w.font(), text, w.devicePixelRatioF());
    // A list's entry shows in its text field.
    auto* liste = qobject_cast<QComboBox*>(&w);
    const QRect gezeigt = gezeigteTinte(liste ? *liste->lineEdit() : w);
    // A text placed between whole pixels across may ink one column less; downwards it stands on a whole pixel.
    if (gezeigt.height() >= voll.height() && gezeigt.width() >= voll.width() - 1) return "";
    std::ostringstream grund;
    grund << '"' << text.join('|').toStdString() << "\" shows ink of " << gezeigt.width() << "x" << gezeigt.height()
          << " device pixels of its " << voll.width() << "x" << voll.height() << " in " << w.font().pointSizeF()
          << " points";
    return grund.str();
}

class Glyphen : public testfenster::Fenster {
protected:
    void pruefeAlle(const std::string& lage) {
        // No caret or focus ring drawn in the text's colour over its ink.
        if (QWidget* fokus = QApplication::focusWidget()) fokus->clearFocus();
        for (Steuerelement* e : form_.Steuerelemente())
            EXPECT_EQ(beschnitten(*fenster_->widget(*e)), "") << e->Name() << " at " << lage;
    }
};

TEST_F(Glyphen, JedesZeichenGanz) {
    const QString thema = qEnvironmentVariable("ORVA_THEMA", "standard");
    form_.Klick(form_.OptLaenge);
    // The comma's tail tells "12,5" from "12.5".
    form_.Einfuegen("12,5");
    fenster_->grab().save("glyphen_" + thema + ".png");
    pruefeAlle("12,5 typed");
    form_.Klick(form_.Command1);
    pruefeAlle("12,5 converted");
    for (const char* wert : {"-1,5E-300", "1234567,89"}) {
        form_.Einfuegen(wert);
        form_.Klick(form_.Command1);
        pruefeAlle(wert);
    }
    for (Steuerelement* e : form_.Steuerelemente()) {
        if (e->typ() != orva::Typ::Optionsfeld) continue;
        form_.Klick(*e);
        pruefeAlle(e->Name());
    }
    form_.Einfuegen("MMMDCCCLXXXVIII");
    pruefeAlle("Roman");
}

}  // namespace
