// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Widgetklassen.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

#include "window/qt/Einpassen.h"
#include "window/qt/Farben.h"
#include "window/qt/QtText.h"
#include "window/qt/Zugang.h"

namespace orva {

namespace {

// The arrow's button is painted over inside the style's frame around it, which stays.
constexpr int PfeilknopfRand = 2;
// Half the arrow's width at least, in pixels: still a triangle on the smallest button.
constexpr double KleinsterPfeil = 2.0;
// A line edit keeps this many pixels free on either side of its text.
constexpr int ZeilenfeldRand = 2;
// The width of the line an option's circle is drawn again with, in pixels.
constexpr double Umrissbreite = 1.5;
// A frame's etched line: the dark stroke, and the light one this far below and to the right of it.
constexpr int Ritzversatz = 1;

}  // namespace

// The families asked for a layout's font, those installed only: for a family that is not, the font system sorts
// all fonts by likeness to it, once for each style asked for. Neither of the layout's two fonts ships with Debian;
// Liberation Sans, drawn to Arial's metrics, stands in for both, DejaVu Sans after it.
QStringList Schriftwahl::familien(const std::string& name) {
    if (auto gefunden = bekannt_.find(name); gefunden != bekannt_.end()) return gefunden->second;
    QStringList gewuenscht{qs(name)};
    if (name == "MS Sans Serif" || name == "Arial")
        gewuenscht << "Liberation Sans"
                   << "DejaVu Sans";
    // Asked once: the list is built afresh for every call.
    if (!installiert_) installiert_ = QFontDatabase::families();
    QStringList familien;
    for (const QString& familie : gewuenscht)
        if (installiert_->contains(familie, Qt::CaseInsensitive)) familien << familie;
    // Where none is installed the font system chooses, as it would for the names themselves.
    if (familien.isEmpty()) familien = gewuenscht;
    return bekannt_.emplace(name, familien).first->second;
}

QFont Schriftwahl::schrift(const Schrift& s) {
    QFont f;
    f.setFamilies(familien(s.name));
    f.setPointSizeF(s.groesse);
    f.setBold(s.fett);
    return f;
}

void Liste::showPopup() {
    // The font follows the entries, which it was fitted to.
    view()->setPalette(palette());
    view()->setFont(font());
    QComboBox::showPopup();
}

void Liste::keyPressEvent(QKeyEvent* taste) {
    const OhneAbwahl still(lineEdit());
    QComboBox::keyPressEvent(taste);
}

void Liste::paintEvent(QPaintEvent* ereignis) {
    QComboBox::paintEvent(ereignis);
    QStyleOptionComboBox art;
    initStyleOption(&art);
    const QRect knopf = style()
                            ->subControlRect(QStyle::CC_ComboBox, &art, QStyle::SC_ComboBoxArrow, this)
                            .adjusted(PfeilknopfRand, PfeilknopfRand, -PfeilknopfRand, -PfeilknopfRand);
    if (knopf.isEmpty()) return;
    QPainter maler(this);
    maler.fillRect(knopf, palette().color(QPalette::Button));
    // A triangle half as wide as the button, pointing down.
    const QPointF mitte = QRectF(knopf).center();
    const double halb = std::max(KleinsterPfeil, std::min(knopf.width(), knopf.height()) / 4.0);
    const QPointF ecken[] = {{mitte.x() - halb, mitte.y() - halb / 2},
                             {mitte.x() + halb, mitte.y() - halb / 2},
                             {mitte.x(), mitte.y() + halb / 2}};
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    maler.drawPolygon(ecken, 3);
}

int Liste::feldbreite() const {
    QStyleOptionComboBox art;
    art.initFrom(this);
    art.editable = true;
    const QRect feld = style()->subControlRect(QStyle::CC_ComboBox, &art, QStyle::SC_ComboBoxEditField, this);
    return feld.width() - 2 * ZeilenfeldRand;
}

// The style's circle is taller than the button the layout gives; it is drawn no taller than the button, or its
// bottom would be cut off.
void Option::paintEvent(QPaintEvent* /*ereignis*/) {
    QStylePainter maler(this);
    QStyleOptionButton art;
    initStyleOption(&art);
    QStyleOptionButton kreis = art;
    kreis.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &art, this);
    const int seite = std::min({kreis.rect.width(), kreis.rect.height(), height()});
    kreis.rect = QRect(kreis.rect.left(), (height() - seite) / 2, seite, seite);
    maler.drawPrimitive(QStyle::PE_IndicatorRadioButton, kreis);
    // The style's own circle is pale on many themes' windows: its edge drawn again, visible on the window.
    maler.setRenderHint(QPainter::Antialiasing);
    // A pen wider than a pixel: smoothed, a one-pixel circle covers no pixel wholly and lands paler.
    maler.setPen(QPen(umriss(palette(), isEnabled() ? QPalette::Active : QPalette::Disabled), Umrissbreite));
    maler.setBrush(Qt::NoBrush);
    const double halb = Umrissbreite / 2;
    maler.drawEllipse(QRectF(kreis.rect).adjusted(halb, halb, -halb, -halb));
    QStyleOptionButton beschriftung = art;
    beschriftung.rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &art, this);
    maler.drawControl(QStyle::CE_RadioButtonLabel, beschriftung);
    if (art.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect fokus;
        fokus.QStyleOption::operator=(art);
        fokus.rect = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &art, this);
        maler.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
        // The style's ring is faint on many themes: drawn again, visible on the window.
        maler.setRenderHint(QPainter::Antialiasing, false);
        maler.setPen(fokusring(palette(), QPalette::Window));
        maler.drawRect(fokus.rect.adjusted(0, 0, -1, -1));
    }
}

void Knopf::paintEvent(QPaintEvent* ereignis) {
    QPushButton::paintEvent(ereignis);
    if (!hasFocus()) return;
    QStyleOptionButton art;
    initStyleOption(&art);
    QPainter maler(this);
    maler.setPen(fokusring(palette(), QPalette::Button));
    maler.drawRect(style()->subElementRect(QStyle::SE_PushButtonFocusRect, &art, this).adjusted(0, 0, -1, -1));
}

void Rahmen::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter maler(this);
    const QFontMetrics masse(font());
    // A rectangle's outline takes a pixel beyond its right and bottom edge, the light stroke lies further out.
    const QRect linie = rect().adjusted(0, masse.height() / 2, -1 - Ritzversatz, -1 - Ritzversatz);
    maler.setPen(palette().color(QPalette::Mid));
    maler.drawRect(linie);
    maler.setPen(palette().color(QPalette::Light));
    maler.drawRect(linie.translated(Ritzversatz, Ritzversatz));
    if (title().isEmpty()) return;
    const QRect titel(TitelRand, 0, masse.horizontalAdvance(title()) + 2 * TitelLuft, masse.height());
    maler.fillRect(titel, palette().window());
    maler.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // Unclipped: at device pixel ratio 2 a descender reaches a pixel below the font's height.
    maler.drawText(titel, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, title());
}

void passeEin(QWidget& w, const QFont& grundschrift, Textbreiten& breiten) {
    if (auto* rahmen = qobject_cast<Rahmen*>(&w)) {
        passeSchriftEin(*rahmen, grundschrift, {rahmen->title()}, rahmen->titelbreite(), breiten);
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(&w)) {
        QStyleOptionButton art;
        art.initFrom(knopf);
        art.text = knopf->text();
        const QStyle::SubElement inhalt =
            qobject_cast<QRadioButton*>(knopf) ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents;
        passeSchriftEin(*knopf, grundschrift, {knopf->text()},
                        knopf->style()->subElementRect(inhalt, &art, knopf).width(), breiten);
    } else if (auto* liste = qobject_cast<Liste*>(&w)) {
        QStringList eintraege;
        for (int i = 0; i < liste->count(); ++i) eintraege << liste->itemText(i);
        passeSchriftEin(*liste, grundschrift, eintraege, liste->feldbreite(), breiten);
        gibSchriftRaum(*liste->lineEdit());
    } else if (auto* feld = qobject_cast<QLineEdit*>(&w)) {
        gibSchriftRaum(*feld);
    }
}

}  // namespace orva
