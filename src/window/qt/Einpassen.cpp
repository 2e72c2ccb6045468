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

// Fits texts into widgets by trying font sizes and measuring each with Qt's metrics, while the
// search and the shortening themselves come from the window model's functions. Small adapters turn
// QFont and QString into the sizes and UTF-8 those functions take. Textbreiten remembers measured
// widths across calls. Beschriftung keeps the fitted form of its text in gezeigt_ beside the whole
// text in QLabel, and paints and selects by itself where the two look different.
std::string utf8(const QString& text) { return text.toStdString(); }

QString alsQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The returned function keeps a reference to the metrics, so it must not outlive them.
Textbreite breiteIn(const QFontMetrics& masse) {
    return [&masse](std::string_view text) { return masse.horizontalAdvance(alsQString(text)); };
}

QFont inGroesse(QFont schrift, double groesse) {
    schrift.setPointSizeF(groesse);
    return schrift;
}

}  // namespace

// Each probe is a copy of the font that differs only in its point size.
double passendeGroesse(const QFont& schrift, const std::function<bool(const QFont&)>& passt) {
    return passendeGroesse(schrift.pointSizeF(), [&](double groesse) { return passt(inGroesse(schrift, groesse)); });
}

QString mitteGekuerzt(const QString& text, const QFontMetrics& masse, int breite) {
    return alsQString(mitteGekuerzt(utf8(text), breiteIn(masse), breite));
}

QString zweiZeilen(const QString& text, const QFontMetrics& masse, int breite) {
    return alsQString(zweiZeilen(utf8(text), breiteIn(masse), breite));
}

void gibSchriftRaum(QLineEdit& feld) {
    // A style sets its padding when it polishes the field, which would otherwise come later, over this.
    feld.ensurePolished();
    QStyleOptionFrame art;
    art.initFrom(&feld);
    art.rect = feld.rect();
    art.lineWidth = feld.hasFrame() ? feld.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &art, &feld) : 0;
    // The height the style leaves for the text inside frame and padding, measured with the field's
    // present size and font.
    const int hoehe = feld.style()->subElementRect(QStyle::SE_LineEditContents, &art, &feld).height();
    const QMargins rand = feld.textMargins();
    const Feldraum raum = feldraum(
        hoehe, feld.font().pointSizeF(),
        [&feld](double groesse) { return QFontMetrics(inGroesse(feld.font(), groesse)).height(); }, rand.top(),
        rand.bottom());
    // A size is set only where the margins alone do not give enough room.
    if (raum.groesse) feld.setFont(inGroesse(feld.font(), *raum.groesse));
    feld.setTextMargins(rand.left(), raum.oben, rand.right(), raum.unten);
}

bool Textbreiten::passtInZeile(const QStringList& texte, const QFont& schrift, int breite) {
    return std::all_of(texte.begin(), texte.end(), [&](const QString& text) {
        // The length is checked first: a text with too many characters for the width is refused
        // without being measured or stored. An empty list fits at once.
        return static_cast<std::size_t>(text.size()) <= hoechstensZeichen(breite) &&
               Textbreiten::breite(text, schrift) <= breite;
    });
}

int Textbreiten::breite(const QString& text, const QFont& schrift) {
    // The count runs over all fonts together. Clearing must come before the reference into
    // gemessen_ is taken below, which it would leave dangling.
    if (anzahl_ >= Hoechstens) {
        gemessen_.clear();
        anzahl_ = 0;
    }
    QHash<QString, int>& breiten = gemessen_[schrift];
    auto bekannt = breiten.constFind(text);
    if (bekannt == breiten.constEnd()) {
        bekannt = breiten.insert(text, QFontMetrics(schrift).horizontalAdvance(text));
        ++anzahl_;
    }
    return *bekannt;
}

void passeSchriftEin(QWidget& widget, const QFont& grundschrift, const QStringList& texte, int breite,
                     Textbreiten& breiten) {
    // Starting from grundschrift and not from the widget's present font lets the text grow again
    // when shorter texts or more room come.
    QFont schrift = grundschrift;
    schrift.setPointSizeF(
        passendeGroesse(grundschrift, [&](const QFont& probe) { return breiten.passtInZeile(texte, probe, breite); }));
    widget.setFont(schrift);
}

// The store of widths is held by reference and must outlive the label.
Beschriftung::Beschriftung(const QFont& grundschrift, bool umbrechen, Textbreiten& breiten, QWidget* eltern)
    : QLabel(eltern), grundschrift_(grundschrift), umbrechen_(umbrechen), breiten_(breiten) {
    // Plain text keeps QLabel from reading characters such as "<" as markup.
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
    // Noted for resizeEvent, which fits again only when the room differs from this.
    gepasst_ = flaeche.size();
    const QString text = QLabel::text();
    QFont schrift = grundschrift_;
    if (umbrechen_) {
        schrift.setPointSizeF(passendeGroesse(grundschrift_, [&](const QFont& probe) {
            // The program's own explanations; a text beyond a few lines per pixel row cannot fit.
            if (static_cast<std::size_t>(text.size()) >
                hoechstensZeichen(flaeche.width()) * static_cast<std::size_t>(std::max(flaeche.height(), 1)))
                return false;
            // The rectangle is practically endless downwards, so the result shows the height the
            // wrapped text needs. Its width can still exceed the label's where one long word does
            // not break.
            const QRect noetig =
                QFontMetrics(probe).boundingRect(QRect(0, 0, flaeche.width(), INT_MAX / 2), Qt::TextWordWrap, text);
            return noetig.width() <= flaeche.width() && noetig.height() <= flaeche.height();
        }));
        setFont(schrift);
        gezeigt_ = text;
    } else {
        const std::string ganz = utf8(text);
        // For each size tried the callback gives the line heights and a width function. That
        // function holds its own copy of probe, because it is used after the callback has
        // returned.
        const Zeilenbild bild =
            passeZeileEin(ganz, grundschrift_.pointSizeF(), flaeche.width(), flaeche.height(), [&](double groesse) {
                const QFont probe = inGroesse(grundschrift_, groesse);
                const QFontMetrics masse(probe);
                return Schriftmasse{
                    [this, probe](std::string_view zeile) { return breiten_.breite(alsQString(zeile), probe); },
                    masse.height(), masse.lineSpacing()};
            });
        schrift.setPointSizeF(bild.groesse);
        // An unchanged text is taken over as it is, so gekuerzt() finds both equal.
        gezeigt_ = bild.text == ganz ? text : alsQString(bild.text);
        geschnitten_ = bild.geschnitten;
        setFont(schrift);
    }
    // The drawn form can change while text and font stay the same, so a repaint is asked for.
    update();
}

void Beschriftung::resizeEvent(QResizeEvent* ereignis) {
    QLabel::resizeEvent(ereignis);
    // The first show delivers the size the text was already fitted to.
    if (contentsRect().size() != gepasst_) passeEin();
}

bool Beschriftung::selbstGezeichnet() const {
    // With a model font of 10 points, a line fitted at 8.5 is drawn here even when whole, as is a
    // broken or cut one at any size. Wrapped labels stay with QLabel.
    return !umbrechen_ && (gekuerzt() || font().pointSizeF() < grundschrift_.pointSizeF());
}

bool Beschriftung::event(QEvent* ereignis) {
    // Cut, the whole text follows the tool tip's own.
    if (ereignis->type() == QEvent::ToolTip && geschnitten()) {
        const QString tip = alsQString(tipMitText(utf8(toolTip()), utf8(text())));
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
    // A line broken in two carries its break as '\n' in gezeigt_.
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
    // The selection covers the whole text and not gezeigt_, so a copy never holds the shortened
    // form.
    setSelection(0, static_cast<int>(text().size()));
    update();
    ereignis->accept();
}

void Beschriftung::mouseMoveEvent(QMouseEvent* ereignis) {
    // QLabel would turn a drag into a partial selection by character positions that do not match
    // what is drawn.
    if (!selbstGezeichnet()) return QLabel::mouseMoveEvent(ereignis);
    ereignis->accept();
}

void Beschriftung::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (!selbstGezeichnet()) return QLabel::mouseReleaseEvent(ereignis);
    ereignis->accept();
}

void Beschriftung::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    // QLabel would narrow the selection to one word; the press before has already selected
    // everything.
    if (!selbstGezeichnet()) return QLabel::mouseDoubleClickEvent(ereignis);
    ereignis->accept();
}

}  // namespace orva
