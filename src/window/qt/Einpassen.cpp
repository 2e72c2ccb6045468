// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Einpassen.h"

#include <QFontMetrics>
#include <QHash>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <cmath>

namespace orva {

namespace {

// No glyph of a legible font is narrower than half a pixel: a longer text cannot fit, and is not measured whole.
qsizetype hoechstensZeichen(int breite) { return 2 * static_cast<qsizetype>(std::max(breite, 1)); }

// A pixel above and below a field's line of text: at device pixel ratio 2 a glyph's ink reaches into it.
constexpr int Zeilenluft = 1;

}  // namespace

double passendeGroesse(const QFont& schrift, const std::function<bool(const QFont&)>& passt) {
    const double groesse = schrift.pointSizeF();
    if (groesse <= Mindestgroesse || passt(schrift)) return groesse;
    // Size k is Mindestgroesse + k/2 points; `unten` is the answer unless a larger size fits, `oben` does not fit.
    int unten = 0;
    int oben = static_cast<int>(std::ceil((groesse - Mindestgroesse) * 2));
    QFont probe = schrift;
    while (oben - unten > 1) {
        const int mitte = (unten + oben) / 2;
        probe.setPointSizeF(Mindestgroesse + mitte / 2.0);
        if (passt(probe))
            unten = mitte;
        else
            oben = mitte;
    }
    return Mindestgroesse + unten / 2.0;
}

QString mitteGekuerzt(const QString& text, const QFontMetrics& masse, int breite) {
    const qsizetype n = text.size();
    if (n <= hoechstensZeichen(breite) && masse.horizontalAdvance(text) <= breite) return text;
    const QString punkte(QChar(0x2026));
    // `vorn` characters of the start and `hinten` of the end; a character outside the basic plane stays whole.
    auto gekuerzt = [&](qsizetype vorn, qsizetype hinten) {
        if (vorn > 0 && vorn < n && text.at(vorn).isLowSurrogate()) --vorn;
        if (hinten > 0 && hinten < n && text.at(n - hinten).isLowSurrogate()) ++hinten;
        return text.left(vorn) + punkte + text.right(hinten);
    };
    auto passt = [&](qsizetype vorn, qsizetype hinten) {
        return vorn + hinten < n && masse.horizontalAdvance(gekuerzt(vorn, hinten)) <= breite;
    };
    // The most characters, shared evenly, by bisection; then either side takes one more while it fits.
    qsizetype passend = 0;
    qsizetype zuViel = std::min(n, hoechstensZeichen(breite));
    while (zuViel - passend > 1) {
        const qsizetype mitte = (passend + zuViel) / 2;
        if (passt((mitte + 1) / 2, mitte / 2))
            passend = mitte;
        else
            zuViel = mitte;
    }
    qsizetype vorn = (passend + 1) / 2;
    qsizetype hinten = passend / 2;
    for (bool weiter = true; weiter;) {
        weiter = false;
        if (passt(vorn + 1, hinten)) ++vorn, weiter = true;
        if (passt(vorn, hinten + 1)) ++hinten, weiter = true;
    }
    return gekuerzt(vorn, hinten);
}

QString zweiZeilen(const QString& text, const QFontMetrics& masse, int breite) {
    if (text.size() > 2 * hoechstensZeichen(breite)) return {};
    // The last separator after which the first line still fits.
    for (qsizetype i = text.size() - 1; i > 0; --i) {
        if (text.at(i - 1) != '.') continue;
        const QString erste = text.left(i);
        if (masse.horizontalAdvance(erste) > breite) continue;
        const QString zweite = text.mid(i);
        return masse.horizontalAdvance(zweite) <= breite ? erste + '\n' + zweite : QString();
    }
    return {};
}

void gibSchriftRaum(QLineEdit& feld) {
    // A style sets its padding when it polishes the field, which would otherwise come later, over this.
    feld.ensurePolished();
    QStyleOptionFrame art;
    art.initFrom(&feld);
    art.rect = feld.rect();
    art.lineWidth = feld.hasFrame() ? feld.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &art, &feld) : 0;
    const int hoehe = feld.style()->subElementRect(QStyle::SE_LineEditContents, &art, &feld).height();
    auto passt = [hoehe](const QFont& probe) { return QFontMetrics(probe).height() + 2 * Zeilenluft <= hoehe; };
    if (!passt(feld.font())) {
        QFont schrift = feld.font();
        schrift.setPointSizeF(passendeGroesse(schrift, passt));
        feld.setFont(schrift);
    }
    const int frei = std::max(0, (hoehe - feld.fontMetrics().height()) / 2 - Zeilenluft);
    const QMargins rand = feld.textMargins();
    feld.setTextMargins(rand.left(), std::min(rand.top(), frei), rand.right(), std::min(rand.bottom(), frei));
}

bool Textbreiten::passtInZeile(const QStringList& texte, const QFont& schrift, int breite) {
    if (anzahl_ >= Hoechstens) {
        gemessen_.clear();
        anzahl_ = 0;
    }
    QHash<QString, int>& breiten = gemessen_[schrift];
    const QFontMetrics masse(schrift);
    return std::all_of(texte.begin(), texte.end(), [&](const QString& text) {
        if (text.size() > hoechstensZeichen(breite)) return false;
        auto bekannt = breiten.constFind(text);
        if (bekannt == breiten.constEnd()) {
            bekannt = breiten.insert(text, masse.horizontalAdvance(text));
            ++anzahl_;
        }
        return *bekannt <= breite;
    });
}

void passeSchriftEin(QWidget& widget, const QFont& grundschrift, const QStringList& texte, int breite,
                     Textbreiten& breiten) {
    QFont schrift = grundschrift;
    schrift.setPointSizeF(
        passendeGroesse(grundschrift, [&](const QFont& probe) { return breiten.passtInZeile(texte, probe, breite); }));
    widget.setFont(schrift);
}

Beschriftung::Beschriftung(const QFont& grundschrift, bool umbrechen, Textbreiten& breiten, QWidget* eltern)
    : QLabel(eltern), grundschrift_(grundschrift), umbrechen_(umbrechen), breiten_(breiten) {
    setTextFormat(Qt::PlainText);
    setWordWrap(umbrechen);
    setFont(grundschrift);
}

void Beschriftung::zeigeText(const QString& text) {
    // QLabel tells screen readers of a new text by one change of its name.
    setText(text);
    passeEin();
}

void Beschriftung::passeEin() {
    const QRect flaeche = contentsRect();
    gepasst_ = flaeche.size();
    const QString text = QLabel::text();
    QFont schrift = grundschrift_;
    if (umbrechen_) {
        schrift.setPointSizeF(passendeGroesse(grundschrift_, [&](const QFont& probe) {
            // The program's own explanations; a text beyond a few lines per pixel row cannot fit.
            if (text.size() > hoechstensZeichen(flaeche.width()) * std::max(flaeche.height(), 1)) return false;
            const QRect noetig =
                QFontMetrics(probe).boundingRect(QRect(0, 0, flaeche.width(), INT_MAX / 2), Qt::TextWordWrap, text);
            return noetig.width() <= flaeche.width() && noetig.height() <= flaeche.height();
        }));
        setFont(schrift);
        gezeigt_ = text;
    } else {
        auto inZeilen = [&](const QFont& probe, int zeilen) {
            const QFontMetrics masse(probe);
            if (zeilen * masse.lineSpacing() > flaeche.height() && (zeilen > 1 || masse.height() > flaeche.height()))
                return false;
            return zeilen == 1 ? breiten_.passtInZeile({text}, probe, flaeche.width())
                               : !zweiZeilen(text, masse, flaeche.width()).isEmpty();
        };
        schrift.setPointSizeF(passendeGroesse(grundschrift_, [&](const QFont& probe) { return inZeilen(probe, 1); }));
        geschnitten_ = false;
        if (inZeilen(schrift, 1)) {
            gezeigt_ = text;
        } else if (schrift.setPointSizeF(
                       passendeGroesse(grundschrift_, [&](const QFont& probe) { return inZeilen(probe, 2); }));
                   inZeilen(schrift, 2)) {
            gezeigt_ = zweiZeilen(text, QFontMetrics(schrift), flaeche.width());
        } else {
            schrift.setPointSizeF(Mindestgroesse);
            gezeigt_ = mitteGekuerzt(text, QFontMetrics(schrift), flaeche.width());
            geschnitten_ = true;
        }
        setFont(schrift);
    }
    update();
}

void Beschriftung::resizeEvent(QResizeEvent* ereignis) {
    QLabel::resizeEvent(ereignis);
    // The first show delivers the size the text was already fitted to.
    if (contentsRect().size() != gepasst_) passeEin();
}

bool Beschriftung::selbstGezeichnet() const {
    return !umbrechen_ && (gekuerzt() || font().pointSizeF() < grundschrift_.pointSizeF());
}

bool Beschriftung::event(QEvent* ereignis) {
    // Cut, the whole text follows the tool tip's own.
    if (ereignis->type() == QEvent::ToolTip && geschnitten()) {
        const QString tip = toolTip().isEmpty() ? text() : toolTip() + '\n' + text();
        QToolTip::showText(static_cast<QHelpEvent*>(ereignis)->globalPos(), tip, this);
        return true;
    }
    return QLabel::event(ereignis);
}

void Beschriftung::paintEvent(QPaintEvent* ereignis) {
    if (!selbstGezeichnet()) {
        QLabel::paintEvent(ereignis);
        return;
    }
    QPainter maler(this);
    maler.setFont(font());
    const QRect flaeche = contentsRect();
    const QFontMetrics masse = fontMetrics();
    const QStringList zeilen = gezeigt_.split('\n');
    // One line on the baseline of the model's font; two from the top.
    int grundlinie =
        zeilen.size() == 1 ? flaeche.top() + QFontMetrics(grundschrift_).ascent() : flaeche.top() + masse.ascent();
    const bool rechts = alignment() & Qt::AlignRight;
    for (const QString& zeile : zeilen) {
        const int breite = masse.horizontalAdvance(zeile);
        const int x = rechts ? flaeche.right() + 1 - breite : flaeche.left();
        if (hasSelectedText()) {
            // Drawn otherwise than whole, the text is only ever selected whole.
            maler.fillRect(QRect(x, grundlinie - masse.ascent(), breite, masse.height()), palette().highlight());
            maler.setPen(palette().color(QPalette::HighlightedText));
        } else {
            maler.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        }
        maler.drawText(QPoint(x, grundlinie), zeile);
        grundlinie += masse.lineSpacing();
    }
}

// Drawn by the label, the characters do not stand where QLabel would look for them: a click selects the whole text,
// to copy it.
void Beschriftung::mousePressEvent(QMouseEvent* ereignis) {
    if (!selbstGezeichnet() || !(textInteractionFlags() & Qt::TextSelectableByMouse))
        return QLabel::mousePressEvent(ereignis);
    setSelection(0, static_cast<int>(text().size()));
    update();
    ereignis->accept();
}

void Beschriftung::mouseMoveEvent(QMouseEvent* ereignis) {
    if (!selbstGezeichnet()) return QLabel::mouseMoveEvent(ereignis);
    ereignis->accept();
}

void Beschriftung::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (!selbstGezeichnet()) return QLabel::mouseReleaseEvent(ereignis);
    ereignis->accept();
}

void Beschriftung::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    if (!selbstGezeichnet()) return QLabel::mouseDoubleClickEvent(ereignis);
    ereignis->accept();
}

}  // namespace orva
