// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Aufbau.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolTip>
#include <limits>

#include "window/qt/Eingabe.h"
#include "window/qt/Einpassen.h"
#include "window/qt/Farben.h"
#include "window/qt/Fokus.h"
#include "window/qt/Listen.h"
#include "window/qt/QtText.h"
#include "window/qt/Widgetklassen.h"
#include "window/qt/Zugang.h"
#include "window/qt/desktop/orva_symbol.h"

namespace orva {

namespace {

// Places a control's widget as its layout row says and gives it the control's first state.
void verbinde(Bindung& bindung, Steuerelement& element, QWidget* w) {
    const Gestalt& g = element.gestalt();
    const double dpi = bindung.dpi();
    w->setGeometry(zuPixeln(g.left, dpi), zuPixeln(g.top, dpi), zuPixeln(g.width, dpi), zuPixeln(g.height, dpi));
    w->setFont(bindung.schrift(g.schrift));
    if (g.backColor)
        w->setPalette(feldpalette(w->palette(), QColor(g.backColor->rot, g.backColor->gruen, g.backColor->blau)));
    w->setToolTip(qs(element.ToolTipText()));
    nurEigenerTip(*w);
    w->setHidden(!element.Visible());
    w->setEnabled(element.Enabled());
    bindung.ordneZu(element, w);
}

// What a kind's builder needs: the control, the widget it goes into, and the parts it is wired to.
struct Bauplatz {
    Bindung& bindung;
    Fokusordnung& fokus;
    Steuerelement& element;
    QWidget* eltern;
    Qt::Alignment waagrecht;
};

void baueBeschriftung(const Bauplatz& platz) {
    const Gestalt& g = platz.element.gestalt();
    // A label with room for two lines wraps its text at word boundaries.
    const QFont grundschrift = platz.bindung.schrift(g.schrift);
    const bool umbrechen = umbricht(zuPixeln(g.height, platz.bindung.dpi()), QFontMetrics(grundschrift).lineSpacing());
    auto* label = new Beschriftung(grundschrift, umbrechen, platz.bindung.breiten(), platz.eltern);
    label->setAlignment(platz.waagrecht | Qt::AlignTop);
    verbinde(platz.bindung, platz.element, label);
    label->zeigeText(qs(platz.element.Caption()));
}

void baueSchaltflaeche(const Bauplatz& platz) {
    auto* knopf = new Knopf(qs(platz.element.Caption()), platz.eltern);
    // Return presses the focused button, as Space does.
    knopf->setAutoDefault(true);
    QObject::connect(knopf, &QPushButton::clicked, &platz.bindung.fenster(),
                     [b = &platz.bindung, f = &platz.fokus, e = &platz.element] {
                         b->fuehreAus([f, e](Form1& form) {
                             if (form.Klick(*e)) f->nachKlick(*e);
                         });
                     });
    verbinde(platz.bindung, platz.element, knopf);
}

void baueListe(const Bauplatz& platz) {
    auto* liste = new Liste(platz.eltern);
    richteListeEin(platz.bindung, platz.element, *liste);
    verbinde(platz.bindung, platz.element, liste);
    zeigeEintraege(platz.element, *liste);
}

void baueTextfeld(const Bauplatz& platz) {
    auto* feld = new QLineEdit(qs(platz.element.Text()), platz.eltern);
    feld->setAlignment(platz.waagrecht | Qt::AlignVCenter);
    feld->setMaxLength(std::numeric_limits<int>::max());
    feld->setCursorPosition(zeichenZuIndex(feld->text(), platz.element.SelStart()));
    new Texteingabe(platz.bindung, platz.element, *feld);
    verbinde(platz.bindung, platz.element, feld);
}

void baueOption(const Bauplatz& platz) {
    auto* knopf = new Option(qs(platz.element.Caption()), platz.eltern);
    knopf->setChecked(platz.element.Value());
    platz.fokus.richteOptionEin(platz.element, *knopf);
    verbinde(platz.bindung, platz.element, knopf);
}

// The builder of each kind that stands in a container; the window is there already and the frames come first.
void baueSteuerelement(const Bauplatz& platz) {
    switch (platz.element.typ()) {
        case Typ::Fenster:
        case Typ::Rahmen: break;
        case Typ::Beschriftung: baueBeschriftung(platz); break;
        case Typ::Schaltflaeche: baueSchaltflaeche(platz); break;
        case Typ::Liste: baueListe(platz); break;
        case Typ::Textfeld: baueTextfeld(platz); break;
        case Typ::Optionsfeld: baueOption(platz); break;
    }
}

// The window's colours, title and icon.
void richteFensterEin(Bindung& bindung) {
    QWidget& fenster = bindung.fenster();
    // The theme's colours, each text readable on its background; the fields the layout colours get their own.
    fenster.setPalette(lesbar(fenster.palette()));
    QToolTip::setPalette(lesbar(QToolTip::palette()));
    fenster.setWindowTitle(qs(bindung.form().Fenster.Caption()));
    // The icon's pixels as they are compiled in: nothing to decode.
    const QImage symbol(reinterpret_cast<const uchar*>(Symbol), SymbolGroesse, SymbolGroesse,
                        QImage::Format_ARGB32_Premultiplied);
    fenster.setWindowIcon(QIcon(QPixmap::fromImage(symbol)));
}

// Frames first: they hold other controls, wherever they stand in the window's order.
void baueRahmen(Bindung& bindung) {
    for (Steuerelement* e : bindung.form().Steuerelemente()) {
        if (e->typ() != Typ::Rahmen) continue;
        auto* rahmen = new Rahmen(&bindung.fenster());
        // Titled only once built: a title set while the frame is still a bare QGroupBox would fix Qt's plain
        // accessibility interface for it, without the reading order.
        rahmen->setTitle(qs(e->Caption()));
        verbinde(bindung, *e, rahmen);
    }
}

void baueSteuerelemente(Bindung& bindung, Fokusordnung& fokus) {
    Form1& form = bindung.form();
    for (Steuerelement* e : form.Steuerelemente()) {
        const Gestalt& g = e->gestalt();
        QWidget* eltern = g.container ? bindung.widget(*form.Container(*e)) : &bindung.fenster();
        const Qt::Alignment waagrecht = g.ausrichtung == Ausrichtung::Rechts ? Qt::AlignRight : Qt::AlignLeft;
        baueSteuerelement({bindung, fokus, *e, eltern, waagrecht});
    }
}

void passeAlleEin(Bindung& bindung) {
    for (Steuerelement* e : bindung.form().Steuerelemente())
        passeEin(*bindung.widget(*e), bindung.schrift(e->gestalt().schrift), bindung.breiten());
}

// Later controls lie above earlier ones.
void staple(Bindung& bindung) {
    for (Steuerelement* e : bindung.form().Steuerelemente()) bindung.widget(*e)->raise();
}

// A control that reaches beyond the client area widens the window rather than losing its edge.
void setzeGroesse(Bindung& bindung) {
    const Gestalt& gestalt = bindung.form().Fenster.gestalt();
    QWidget& fenster = bindung.fenster();
    const QRect modell(0, 0, zuPixeln(gestalt.width, bindung.dpi()), zuPixeln(gestalt.height, bindung.dpi()));
    fenster.setFixedSize(modell.united(fenster.childrenRect()).size());
}

}  // namespace

void baue(Bindung& bindung, Fokusordnung& fokus) {
    QWidget& fenster = bindung.fenster();
    fenster.setFont(bindung.schrift(bindung.form().Fenster.gestalt().schrift));
    // Built in the window's font: a text field lays out its first text in the application's font before it takes
    // its own, which would load a font no control shows. The tool tips keep the desktop's font.
    const QFont desktopschrift = QApplication::font();
    QApplication::setFont(fenster.font());
    richteFensterEin(bindung);
    baueRahmen(bindung);
    baueSteuerelemente(bindung, fokus);
    passeAlleEin(bindung);
    fokus.ordne();
    staple(bindung);
    setzeGroesse(bindung);
    QApplication::setFont(desktopschrift);
}

}  // namespace orva
