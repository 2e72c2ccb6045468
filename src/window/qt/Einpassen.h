#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <functional>

class QFontMetrics;

namespace orva {

// The smallest size a text is shrunk to, in points; below it a text is no longer legible.
inline constexpr double Mindestgroesse = 7.0;

// The largest size from the font's own down to Mindestgroesse, in half points, at which `passt` holds, or
// Mindestgroesse where none does. A text that fits at one size fits at every smaller one, so a bisection of the
// sizes asks `passt` a few times only.
double passendeGroesse(const QFont& schrift, const std::function<bool(const QFont&)>& passt);

// The text as it fits `breite` pixels: whole, or "…" and as much of its end as fits.
QString linksGekuerzt(const QString& text, const QFontMetrics& masse, int breite);

// Whether every text fits in one line of `breite` pixels.
bool passtInZeile(const QStringList& texte, const QFont& schrift, int breite);

// Sets the widget's font: `grundschrift`, shrunk until every text fits in one line of `breite` pixels.
void passeSchriftEin(QWidget& widget, const QFont& grundschrift, const QStringList& texte, int breite);

// A label that keeps the model's whole text as its text (to select, copy and read out) and fits it into its
// rectangle: its font shrinks from the model's, and one line that still does not fit at the smallest size shows
// its end behind "…" — a result is read from its last digit, so its start gives way.
class Beschriftung : public QLabel {
public:
    Beschriftung(const QFont& grundschrift, bool umbrechen, QWidget* eltern);

    // Shows a new text.
    void zeigeText(const QString& text);
    // What is drawn: the text, or its end behind "…".
    const QString& gezeigterText() const noexcept { return gezeigt_; }
    bool gekuerzt() const { return gezeigt_ != text(); }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    void passeEin();

    QFont grundschrift_;
    bool umbrechen_;
    QString gezeigt_;
};

}  // namespace orva
