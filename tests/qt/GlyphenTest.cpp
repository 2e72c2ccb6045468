// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Every glyph whole in the style the process runs with (CTest runs this in every style and theme Debian ships for
// Qt 6, at device pixel ratios 1 and 2): the ink of each control's text, descenders and the comma's tail included,
// lies inside what the style leaves visible. The ink a control shows is found in its own pixels, drawn once with
// black and once with white text: they differ where ink is. It is compared with the same text drawn freely in the
// control's font. The same holds for the wrapped explanation, its lines broken as a label breaks them, for each entry
// of a list's popup as a click on its arrow opens it, and for the message boxes. Screenshots of the window with "12,5"
// typed and with the temperatures' explanation, of an open list and of a message box stay in the working folder,
// named after the theme.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "MeldungSchliesser.h"
#include "Meldungsweg.h"
#include "Ruhebild.h"
#include "Testfenster.h"
#include "window/qt/Einpassen.h"
#include "window/qt/QtDienste.h"

namespace {

using testfenster::Steuerelement;

constexpr QPalette::ColorRole Textrollen[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                              QPalette::HighlightedText, QPalette::PlaceholderText};

// The rectangle of the pixels that differ between two pictures of the same size inside `flaeche` (all of them where
// it is empty), in device pixels.
QRect unterschied(const QImage& a, const QImage& b, QRect flaeche = {}) {
    flaeche = flaeche.isEmpty() ? a.rect() : flaeche.intersected(a.rect());
    QRect r;
    for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
        for (int x = flaeche.left(); x <= flaeche.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

// A rectangle of logical pixels in device pixels.
QRect inPixeln(const QRect& r, double faktor) {
    return QRect(QPoint(int(r.left() * faktor), int(r.top() * faktor)),
                 QPoint(int((r.right() + 1) * faktor) - 1, int((r.bottom() + 1) * faktor) - 1));
}

// The lines a text breaks into at word boundaries in `breite` pixels, as a label with word wrap draws it.
QStringList umbrochen(const QFont& schrift, const QString& text, int breite) {
    QStringList zeilen;
    for (const QString& absatz : text.split('\n')) {
        QTextLayout satz(absatz, schrift);
        QTextOption art;
        art.setWrapMode(QTextOption::WordWrap);
        satz.setTextOption(art);
        satz.beginLayout();
        for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
            zeile.setLineWidth(breite);
            zeilen << absatz.mid(zeile.textStart(), zeile.textLength()).trimmed();
        }
        satz.endLayout();
    }
    return zeilen;
}

// A button's caption as drawn: "&" marks the shortcut's letter, "&&" is one "&".
QString ohneKuerzel(QString text) {
    text.replace("&&", QChar(0x1));
    text.remove('&');
    return text.replace(QChar(0x1), "&");
}

// The whole ink `voll` shown: a text placed between whole pixels across may ink one column less; downwards it stands
// on a whole pixel.
bool ganz(const QRect& gezeigt, const QRect& voll) {
    return gezeigt.height() >= voll.height() && gezeigt.width() >= voll.width() - 1;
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

// The pixels of `w` with every text colour of `traeger`'s palette (the widget itself or the view whose items it shows)
// set to one colour.
QImage mitTextfarbe(QWidget& w, QWidget& traeger, const QColor& farbe) {
    const double faktor = w.devicePixelRatioF();
    const QPalette alt = traeger.palette();
    QPalette farben = alt;
    for (QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole rolle : Textrollen) farben.setColor(gruppe, rolle, farbe);
    traeger.setPalette(farben);
    QImage bild(w.size() * faktor, QImage::Format_RGB32);
    bild.setDevicePixelRatio(faktor);
    bild.fill(Qt::gray);
    w.render(&bild, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    traeger.setPalette(alt);
    return bild;
}

// The ink the control shows: its own pixels with black text against those with white text.
QRect gezeigteTinte(QWidget& w) { return unterschied(mitTextfarbe(w, w, Qt::black), mitTextfarbe(w, w, Qt::white)); }

// The lines of text a control shows, or none where it shows no text.
QStringList zeilen(QWidget& w) {
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        if (label->text().isEmpty()) return {};
        if (label->wordWrap()) return umbrochen(label->font(), label->text(), label->contentsRect().width());
        auto* beschriftung = qobject_cast<orva::Beschriftung*>(label);
        return (beschriftung ? beschriftung->gezeigterText() : label->text()).split('\n');
    }
    QString text;
    if (auto* feld = qobject_cast<QLineEdit*>(&w)) text = feld->text();
    if (auto* liste = qobject_cast<QComboBox*>(&w)) text = liste->currentText();
    if (auto* knopf = qobject_cast<QAbstractButton*>(&w)) text = ohneKuerzel(knopf->text());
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
    // Nor is any of it hidden by the parent's edge or by a control in front.
    const QRect sichtbar = inPixeln(w.visibleRegion().boundingRect(), w.devicePixelRatioF());
    if (ganz(gezeigt, voll) && sichtbar.contains(gezeigt)) return "";
    std::ostringstream grund;
    grund << '"' << text.join('|').toStdString() << "\" shows ink of " << gezeigt.width() << "x" << gezeigt.height()
          << " device pixels of its " << voll.width() << "x" << voll.height() << " in " << w.font().pointSizeF()
          << " points, " << (sichtbar.contains(gezeigt) ? "all" : "not all") << " of it visible";
    return grund.str();
}

// The popup's rows with the text of entry `i` alone in one colour, wherever its ink lands: in its own colour when it is
// not selected, in the highlighted text's when it is.
QImage eintragMitFarbe(QComboBox& liste, int i, const QColor& farbe) {
    QAbstractItemView& sicht = *liste.view();
    QWidget& flaeche = *sicht.viewport();
    liste.setItemData(i, QBrush(farbe), Qt::ForegroundRole);
    const bool gewaehlt = sicht.selectionModel()->isSelected(liste.model()->index(i, liste.modelColumn()));
    const QPalette alt = sicht.palette();
    QPalette farben = alt;
    if (gewaehlt)
        for (QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            farben.setColor(gruppe, QPalette::HighlightedText, farbe);
    sicht.setPalette(farben);
    const double faktor = flaeche.devicePixelRatioF();
    QImage bild(flaeche.size() * faktor, QImage::Format_RGB32);
    bild.setDevicePixelRatio(faktor);
    bild.fill(Qt::gray);
    flaeche.render(&bild, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    sicht.setPalette(alt);
    liste.setItemData(i, QVariant(), Qt::ForegroundRole);
    return bild;
}

// Why an entry of the list's open popup does not show whole inside its row, one reason an entry; the popup opened
// as a user opens it, by a click on the list's arrow. Its picture stays in the working folder as `bild`.
std::vector<std::string> beschnitteneEintraege(QComboBox& liste, const QString& bild = {}) {
    QStyleOptionComboBox art;
    art.initFrom(&liste);
    art.editable = liste.isEditable();
    const QRect pfeil = liste.style()->subControlRect(QStyle::CC_ComboBox, &art, QStyle::SC_ComboBoxArrow, &liste);
    QTest::mouseClick(&liste, Qt::LeftButton, Qt::NoModifier, pfeil.center());
    QAbstractItemView* sicht = liste.view();
    if (!sicht->isVisible()) return {"its popup does not open"};
    if (!bild.isEmpty()) ruhebild::ruhigesBild(*sicht->window()).save(bild);
    const QRect flaeche = sicht->viewport()->rect();
    const double faktor = sicht->viewport()->devicePixelRatioF();
    std::vector<std::string> gruende;
    for (int i = 0; i < liste.count(); ++i) {
        const QModelIndex eintrag = liste.model()->index(i, liste.modelColumn());
        if (!flaeche.contains(sicht->visualRect(eintrag))) sicht->scrollTo(eintrag, QAbstractItemView::PositionAtTop);
        const QRect zeile = inPixeln(sicht->visualRect(eintrag).intersected(flaeche), faktor);
        const QRect gezeigt = unterschied(eintragMitFarbe(liste, i, Qt::black), eintragMitFarbe(liste, i, Qt::white));
        const QRect voll = volleTinte(sicht->font(), {liste.itemText(i)}, faktor);
        if (ganz(gezeigt, voll) && zeile.contains(gezeigt)) continue;
        std::ostringstream grund;
        grund << '"' << liste.itemText(i).toStdString() << "\" shows ink of " << gezeigt.width() << "x"
              << gezeigt.height() << " device pixels of its " << voll.width() << "x" << voll.height() << " at "
              << sicht->font().pointSizeF() << " points, " << (zeile.contains(gezeigt) ? "inside" : "beyond")
              << " its row of " << zeile.width() << "x" << zeile.height();
        gruende.push_back(grund.str());
    }
    liste.hidePopup();
    return gruende;
}

class Glyphen : public testfenster::Fenster {
protected:
    explicit Glyphen(orva::Meldungen* meldungen = nullptr) : Fenster(meldungen) {}

    static QString thema() { return qEnvironmentVariable("ORVA_THEMA", "standard"); }

    void SetUp() override {
        Fenster::SetUp();
        // A theme's name ends in the ratio it is drawn at, where that is 2: a screen that failed to take it fails.
        const bool doppelt = thema().endsWith("_dpr2") || thema().endsWith("_2");
        ASSERT_EQ(fenster_->devicePixelRatioF(), doppelt ? 2.0 : 1.0) << thema().toStdString();
    }

    void pruefeAlle(const std::string& lage) {
        // No caret or focus ring drawn in the text's colour over its ink.
        if (QWidget* fokus = QApplication::focusWidget()) fokus->clearFocus();
        for (Steuerelement* e : form_.Steuerelemente())
            EXPECT_EQ(beschnitten(*fenster_->widget(*e)), "") << e->Name() << " at " << lage;
    }

    // Each entry of each list that takes a click, in its open popup.
    void pruefeListen(const std::string& lage) {
        for (Steuerelement* e : form_.Steuerelemente()) {
            auto* liste = qobject_cast<QComboBox*>(fenster_->widget(*e));
            if (!liste || !liste->isVisible() || !liste->isEnabled()) continue;
            for (const std::string& grund : beschnitteneEintraege(*liste))
                ADD_FAILURE() << e->Name() << "'s popup at " << lage << ": " << grund;
        }
    }
};

TEST_F(Glyphen, JedesZeichenGanz) {
    form_.Klick(form_.OptLaenge);
    // The comma's tail tells "12,5" from "12.5".
    form_.Einfuegen("12,5");
    ruhebild::ruhigesBild(*fenster_).save("glyphen_" + thema() + ".png");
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
        // The longest explanation, wrapped over most of its frame.
        if (e == &form_.OptTemp) ruhebild::ruhigesBild(*fenster_).save("glyphen_erlaeuterung_" + thema() + ".png");
        pruefeAlle(e->Name());
    }
    form_.Einfuegen("MMMDCCCLXXXVIII");
    pruefeAlle("Roman");
}

// Every entry of every list in every category, in the list's open popup.
TEST_F(Glyphen, JederEintragGanz) {
    form_.Klick(form_.OptLaenge);
    const std::vector<std::string> laenge =
        beschnitteneEintraege(*w<QComboBox>(form_.Combo1), "glyphen_liste_" + thema() + ".png");
    for (const std::string& grund : laenge) ADD_FAILURE() << "Combo1's popup at length: " << grund;
    for (Steuerelement* e : form_.Steuerelemente()) {
        if (e->typ() != orva::Typ::Optionsfeld) continue;
        form_.Klick(*e);
        pruefeListen(e->Name());
    }
}

// The message boxes the window shows, real ones, in the window's font: title, prompt and "OK" whole.
class GlyphenMeldung : public Glyphen {
protected:
    GlyphenMeldung() : Glyphen(&meldungen_) {}
    void SetUp() override {
        Glyphen::SetUp();
        meldungen_.zeigeUeber(fenster_.get());
    }
    orva::QtMeldungen meldungen_;
};

// The open box: its title in a title bar as wide as the box, its prompt and its button's caption each whole.
void pruefeMeldung(QMessageBox& box, const QString& bild) {
    const std::string titel = box.windowTitle().toStdString();
    QFont titelschrift = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titelschrift.setBold(true);
    const QFontMetrics titelmasse(titelschrift);
    // Beside the title a title bar holds the window's icon and its buttons, each about a line high.
    EXPECT_GE(box.width(), titelmasse.horizontalAdvance(box.windowTitle()) + 4 * titelmasse.height()) << titel;
    int texte = 0;
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() != box.text()) continue;
        ++texte;
        EXPECT_EQ(beschnitten(*label), "") << titel << "'s prompt";
    }
    EXPECT_EQ(texte, 1) << titel;
    ASSERT_NE(box.button(QMessageBox::Ok), nullptr) << titel;
    EXPECT_EQ(beschnitten(*box.button(QMessageBox::Ok)), "") << titel << "'s button";
    if (!bild.isEmpty()) ruhebild::ruhigesBild(box).save(bild);
}

TEST_F(GlyphenMeldung, JedeMeldungGanz) {
    QString bild = "glyphen_meldung_" + thema() + ".png";
    MeldungSchliesser schliesser([&bild](QMessageBox& box) {
        pruefeMeldung(box, bild);
        bild.clear();
    });
    meldungsweg::zeigeJedeMeldung(form_, aufzeichnung_);
    std::set<std::string> titel;
    for (const auto& meldung : schliesser.meldungen) titel.insert(meldung.titel.toStdString());
    EXPECT_EQ(titel, (std::set<std::string>{"Fehler13 - keine gültige Zahl eingegeben",
                                            "Fehler6 - Ergebnis zu groß oder zu klein",
                                            "RelevanzFehler - absoluter Nullpunkt unterschritten!", "ORVA",
                                            "Update unter https://orva.invalid/"}));
}

}  // namespace
