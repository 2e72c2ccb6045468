// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <functional>

#include "window/Einpassung.h"

class QFontMetrics;
class QLineEdit;

namespace orva {

// The rules of fitting are the window model's (window/Einpassung.h); these give them Qt's fonts and texts.

// The largest size from the font's own down to Mindestgroesse, in half points, at which `passt` holds, or
// Mindestgroesse where none does.
double passendeGroesse(const QFont& schrift, const std::function<bool(const QFont&)>& passt);

// The text as it fits `breite` pixels: whole, or its start and its end around "…", each as long as fits, the start
// taking the odd one.
QString mitteGekuerzt(const QString& text, const QFontMetrics& masse, int breite);

// The text broken into two lines after a group separator ('.') so that both fit `breite` pixels, the first line as
// long as fits; empty where no break does.
QString zweiZeilen(const QString& text, const QFontMetrics& masse, int breite);

// Widths of texts already measured, per font, for one window: both unit lists hold the same entries, and a category
// chosen again brings its texts back. Results and typed texts are many; the store starts afresh once it holds
// Hoechstens widths.
class Textbreiten {
public:
    // Whether every text fits in one line of `breite` pixels.
    bool passtInZeile(const QStringList& texte, const QFont& schrift, int breite);
    // The text's width in the font, in device pixels.
    int breite(const QString& text, const QFont& schrift);

private:
    // A few thousand: every text of the layout's lists and captions at every size tried, with room for results.
    static constexpr qsizetype Hoechstens = 4096;

    QHash<QFont, QHash<QString, int>> gemessen_;
    qsizetype anzahl_ = 0;
};

// Sets the widget's font: `grundschrift`, shrunk until every text fits in one line of `breite` pixels.
void passeSchriftEin(QWidget& widget, const QFont& grundschrift, const QStringList& texte, int breite,
                     Textbreiten& breiten);

// Gives the field's text its font's whole height: the padding a style sets above and below the text gives way, as
// much as it must (Adwaita's leaves a field of the layout's height too little room and cuts a comma's tail off, so
// that "12,5" reads "12.5"), and where even no padding is not enough the font shrinks.
void gibSchriftRaum(QLineEdit& feld);

// A label that keeps the model's whole text as its text (to select, copy and read out) and fits it into its
// rectangle: its font shrinks from the model's; one line that still does not fit at the smallest size breaks after a
// group separator onto a second line, and only where two lines are not enough is it cut in the middle behind "…"
// — a number keeps its leading digits, which carry its value, and its last ones. A shrunk line stands on the
// baseline of the model's font, as the label beside it does.
class Beschriftung : public QLabel {
    Q_OBJECT

public:
    Beschriftung(const QFont& grundschrift, bool umbrechen, Textbreiten& breiten, QWidget* eltern);

    // Shows a new text.
    void zeigeText(const QString& text);
    // What is drawn: the text, its two lines, or its start and end around "…".
    const QString& gezeigterText() const noexcept { return gezeigt_; }
    // Drawn otherwise than whole in one line.
    bool gekuerzt() const { return gezeigt_ != text(); }
    // Cut in the middle: its tool tip shows the whole text after its own.
    bool geschnitten() const noexcept { return geschnitten_; }

protected:
    bool event(QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    void passeEin();
    // Drawn by the label itself: shrunk, broken or cut; QLabel draws the rest.
    bool selbstGezeichnet() const;

    QFont grundschrift_;
    bool umbrechen_;
    Textbreiten& breiten_;
    QString gezeigt_;
    bool geschnitten_ = false;
    QSize gepasst_;  // the room the text was last fitted to
};

}  // namespace orva
