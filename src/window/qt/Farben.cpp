// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Farben.h"

namespace orva {

namespace {

// The colour, moved just far enough from the background to reach `mindest`; a colour that does already stays as the
// theme gives it.
// Each colour tried is measured as Qt holds it.
Farbanteile wieQt(const Farbanteile& farbe) { return anteile(alsQColor(farbe)); }

// A colour with enough contrast is returned untouched. Otherwise the search works on colour
// fractions and is given wieQt, which passes a candidate through QColor and back, so rounding on
// storing is part of what is measured.
QColor genugAbstand(const QColor& farbe, const QColor& hintergrund, double mindest = Mindestkontrast) {
    if (kontrast(farbe, hintergrund) >= mindest) return farbe;
    return alsQColor(genugAbstand(anteile(farbe), anteile(hintergrund), mindest, wieQt));
}

constexpr QPalette::ColorGroup Gruppen[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

}  // namespace

// Reduces to 8 bits per channel and drops the alpha value.
Farbe alsFarbe(const QColor& farbe) {
    const QRgb rgb = farbe.rgb();
    return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
            static_cast<std::uint8_t>(qBlue(rgb))};
}

QColor alsQColor(Farbe farbe) { return {farbe.rot, farbe.gruen, farbe.blau}; }

Farbanteile anteile(const QColor& farbe) {
    const QColor rgb = farbe.toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF()};
}

QColor alsQColor(const Farbanteile& farbe) {
    return QColor::fromRgbF(static_cast<float>(farbe.rot), static_cast<float>(farbe.gruen),
                            static_cast<float>(farbe.blau));
}

// Compares fractions and not 8-bit values, so small differences between candidates count.
double kontrast(const QColor& a, const QColor& b) { return kontrastFein(anteile(a), anteile(b)); }

// Measured against the window colour of the same group, with Umrisskontrast in place of the
// default minimum.
QColor umriss(const QPalette& farben, QPalette::ColorGroup gruppe) {
    return genugAbstand(farben.color(gruppe, QPalette::Mid), farben.color(gruppe, QPalette::Window), Umrisskontrast);
}

// The colours come from the active group whatever state the widget is in; grund is the role of the
// surface the ring must stand out from.
QColor fokusring(const QPalette& farben, QPalette::ColorRole grund) {
    return genugAbstand(farben.color(QPalette::Active, QPalette::Highlight), farben.color(QPalette::Active, grund));
}

QPalette lesbar(QPalette farben) {
    // Each group has colours of its own, so a pair readable in one may need moving in another.
    for (QPalette::ColorGroup gruppe : Gruppen)
        for (const Farbpaar paar : Textfarben)
            farben.setColor(gruppe, paar.text,
                            genugAbstand(farben.color(gruppe, paar.text), farben.color(gruppe, paar.hintergrund)));
    return farben;
}

QPalette feldpalette(QPalette farben, const QColor& hintergrund) {
    for (QPalette::ColorGroup gruppe : Gruppen) {
        const bool aus = gruppe == QPalette::Disabled;
        // All four surface roles get the same colour, so the field looks alike whichever of them a
        // style paints with.
        for (QPalette::ColorRole flaeche :
             {QPalette::Base, QPalette::Window, QPalette::Button, QPalette::AlternateBase})
            farben.setColor(gruppe, flaeche, hintergrund);
        // A disabled field's text is grey, still readable on the field.
        const QColor text = alsQColor(feldtext(anteile(hintergrund), !aus, wieQt));
        for (QPalette::ColorRole schrift : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            farben.setColor(gruppe, schrift, text);
        // The placeholder is derived from the background alone, so it is the same in all three
        // groups.
        farben.setColor(gruppe, QPalette::PlaceholderText, alsQColor(platzhalter(anteile(hintergrund), wieQt)));
        // The selection colours are fixed and do not follow the field's background or the theme.
        farben.setColor(gruppe, QPalette::Highlight, alsQColor(Markiert));
        farben.setColor(gruppe, QPalette::HighlightedText, Qt::white);
    }
    return farben;
}

}  // namespace orva
