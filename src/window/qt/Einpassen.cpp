#include "window/qt/Einpassen.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <climits>
#include <cmath>

namespace orva {

namespace {

// No glyph of a legible font is narrower than half a pixel: a longer text cannot fit, and is not measured whole.
qsizetype hoechstensZeichen(int breite) { return 2 * static_cast<qsizetype>(std::max(breite, 1)); }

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

QString linksGekuerzt(const QString& text, const QFontMetrics& masse, int breite) {
    const qsizetype n = text.size();
    const qsizetype grenze = hoechstensZeichen(breite);
    if (n <= grenze && masse.horizontalAdvance(text) <= breite) return text;
    const QString punkte(QChar(0x2026));
    auto ende = [&](qsizetype ab) {
        // A character outside the basic plane keeps both of its halves.
        if (ab < n && text.at(ab).isLowSurrogate()) ++ab;
        return punkte + text.mid(ab);
    };
    auto passt = [&](qsizetype ab) { return masse.horizontalAdvance(ende(ab)) <= breite; };
    // The shortest end that still fits, by bisection over where it starts.
    qsizetype passend = n;
    qsizetype zuLang = std::max<qsizetype>(0, n - grenze);
    if (passt(zuLang)) return ende(zuLang);
    while (passend - zuLang > 1) {
        const qsizetype mitte = (passend + zuLang) / 2;
        if (passt(mitte))
            passend = mitte;
        else
            zuLang = mitte;
    }
    return ende(passend);
}

bool passtInZeile(const QStringList& texte, const QFont& schrift, int breite) {
    const QFontMetrics masse(schrift);
    return std::all_of(texte.begin(), texte.end(), [&](const QString& text) {
        return text.size() <= hoechstensZeichen(breite) && masse.horizontalAdvance(text) <= breite;
    });
}

void passeSchriftEin(QWidget& widget, const QFont& grundschrift, const QStringList& texte, int breite) {
    QFont schrift = grundschrift;
    schrift.setPointSizeF(
        passendeGroesse(grundschrift, [&](const QFont& probe) { return passtInZeile(texte, probe, breite); }));
    widget.setFont(schrift);
}

Beschriftung::Beschriftung(const QFont& grundschrift, bool umbrechen, QWidget* eltern)
    : QLabel(eltern), grundschrift_(grundschrift), umbrechen_(umbrechen) {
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
        schrift.setPointSizeF(passendeGroesse(grundschrift_, [&](const QFont& probe) {
            return QFontMetrics(probe).height() <= flaeche.height() && passtInZeile({text}, probe, flaeche.width());
        }));
        setFont(schrift);
        gezeigt_ = linksGekuerzt(text, fontMetrics(), flaeche.width());
    }
    update();
}

void Beschriftung::resizeEvent(QResizeEvent* ereignis) {
    QLabel::resizeEvent(ereignis);
    passeEin();
}

void Beschriftung::paintEvent(QPaintEvent* ereignis) {
    if (!gekuerzt()) {
        QLabel::paintEvent(ereignis);
        return;
    }
    QPainter maler(this);
    maler.setFont(font());
    const QRect flaeche = contentsRect();
    const int ausrichtung = static_cast<int>(alignment().toInt());
    if (hasSelectedText()) {
        // Shortened, the text is only ever selected whole.
        const QRect markiert = style()->itemTextRect(fontMetrics(), flaeche, ausrichtung, true, gezeigt_);
        maler.fillRect(markiert, palette().brush(QPalette::Highlight));
        style()->drawItemText(&maler, flaeche, ausrichtung, palette(), true, gezeigt_, QPalette::HighlightedText);
    } else {
        style()->drawItemText(&maler, flaeche, ausrichtung, palette(), isEnabled(), gezeigt_, foregroundRole());
    }
}

// Shortened, the drawn characters are not the text's: a click selects the whole text, to copy it.
void Beschriftung::mousePressEvent(QMouseEvent* ereignis) {
    if (!gekuerzt() || !(textInteractionFlags() & Qt::TextSelectableByMouse)) return QLabel::mousePressEvent(ereignis);
    setSelection(0, static_cast<int>(text().size()));
    update();
    ereignis->accept();
}

void Beschriftung::mouseMoveEvent(QMouseEvent* ereignis) {
    if (!gekuerzt()) return QLabel::mouseMoveEvent(ereignis);
    ereignis->accept();
}

void Beschriftung::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (!gekuerzt()) return QLabel::mouseReleaseEvent(ereignis);
    ereignis->accept();
}

void Beschriftung::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    if (!gekuerzt()) return QLabel::mouseDoubleClickEvent(ereignis);
    ereignis->accept();
}

}  // namespace orva
