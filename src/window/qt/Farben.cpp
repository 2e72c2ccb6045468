// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Farben.h"

#include <algorithm>
#include <cmath>

namespace orva {

namespace {

// A text colour is moved towards black or white in this many steps at most: small ones, so that it goes no farther
// than it must.
constexpr int Annaeherungsschritte = 20;
// A dark blue behind a chosen entry, white on it: readable whatever the theme's own highlight.
constexpr QRgb Markiert = qRgb(0x1f, 0x4e, 0x8c);
// Middle grey, for a disabled field's text and a placeholder: paler than the black of an enabled text, and moved
// only as far as the field's colour needs.
constexpr QRgb Grau = qRgb(0x80, 0x80, 0x80);

double leuchtdichte(const QColor& farbe) {
    auto linear = [](double kanal) {
        return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = farbe.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// The text colour, moved towards black or white (whichever lies farther from the background) in small steps until
// it reaches the least contrast.
QColor genugAbstand(const QColor& text, const QColor& hintergrund, double mindest = Mindestkontrast) {
    if (kontrast(text, hintergrund) >= mindest) return text;
    const QColor ziel =
        kontrast(Qt::black, hintergrund) >= kontrast(Qt::white, hintergrund) ? QColor(Qt::black) : QColor(Qt::white);
    const QColor von = text.toRgb();
    for (int schritt = 1; schritt <= Annaeherungsschritte; ++schritt) {
        const double t = static_cast<double>(schritt) / Annaeherungsschritte;
        const QColor probe = QColor::fromRgbF(static_cast<float>(von.redF() + t * (ziel.redF() - von.redF())),
                                              static_cast<float>(von.greenF() + t * (ziel.greenF() - von.greenF())),
                                              static_cast<float>(von.blueF() + t * (ziel.blueF() - von.blueF())));
        if (kontrast(probe, hintergrund) >= mindest) return probe;
    }
    return ziel;
}

constexpr QPalette::ColorGroup Gruppen[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

}  // namespace

double kontrast(const QColor& a, const QColor& b) {
    const double la = leuchtdichte(a);
    const double lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor umriss(const QPalette& farben, QPalette::ColorGroup gruppe) {
    return genugAbstand(farben.color(gruppe, QPalette::Mid), farben.color(gruppe, QPalette::Window), Umrisskontrast);
}

QColor fokusring(const QPalette& farben, QPalette::ColorRole grund) {
    return genugAbstand(farben.color(QPalette::Active, QPalette::Highlight), farben.color(QPalette::Active, grund));
}

QPalette lesbar(QPalette farben) {
    for (QPalette::ColorGroup gruppe : Gruppen)
        for (const Farbpaar paar : Textfarben)
            farben.setColor(gruppe, paar.text,
                            genugAbstand(farben.color(gruppe, paar.text), farben.color(gruppe, paar.hintergrund)));
    return farben;
}

QPalette feldpalette(QPalette farben, const QColor& hintergrund) {
    for (QPalette::ColorGroup gruppe : Gruppen) {
        const bool aus = gruppe == QPalette::Disabled;
        for (QPalette::ColorRole flaeche :
             {QPalette::Base, QPalette::Window, QPalette::Button, QPalette::AlternateBase})
            farben.setColor(gruppe, flaeche, hintergrund);
        // A disabled field's text is grey, still readable on the field.
        const QColor text = genugAbstand(aus ? QColor(Grau) : QColor(Qt::black), hintergrund);
        for (QPalette::ColorRole schrift : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            farben.setColor(gruppe, schrift, text);
        farben.setColor(gruppe, QPalette::PlaceholderText, genugAbstand(QColor(Grau), hintergrund));
        farben.setColor(gruppe, QPalette::Highlight, QColor(Markiert));
        farben.setColor(gruppe, QPalette::HighlightedText, Qt::white);
    }
    return farben;
}

}  // namespace orva
