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
    const double dpi = bindung.dpi;
    w->setGeometry(zuPixeln(g.left, dpi), zuPixeln(g.top, dpi), zuPixeln(g.width, dpi), zuPixeln(g.height, dpi));
    w->setFont(schrift(g.schrift));
    if (g.backColor)
        w->setPalette(feldpalette(w->palette(), QColor(g.backColor->rot, g.backColor->gruen, g.backColor->blau)));
    w->setToolTip(qs(element.ToolTipText()));
    nurEigenerTip(*w);
    w->setHidden(!element.Visible());
    w->setEnabled(element.Enabled());
    bindung.ordneZu(element, w);
}

}  // namespace

void baue(Bindung& bindung, Fokusordnung& fokus) {
    Form1& form = bindung.form;
    QWidget& fenster = bindung.fenster;
    const Gestalt& gestalt = form.Fenster.gestalt();
    fenster.setFont(schrift(gestalt.schrift));
    // Built in the window's font: a text field lays out its first text in the application's font before it takes
    // its own, which would load a font no control shows. The tool tips keep the desktop's font.
    const QFont desktopschrift = QApplication::font();
    QApplication::setFont(fenster.font());
    // The theme's colours, each text readable on its background; the fields the layout colours get their own.
    fenster.setPalette(lesbar(fenster.palette()));
    QToolTip::setPalette(lesbar(QToolTip::palette()));
    fenster.setWindowTitle(qs(form.Fenster.Caption()));
    // The icon's pixels as they are compiled in: nothing to decode.
    const QImage symbol(reinterpret_cast<const uchar*>(Symbol), SymbolGroesse, SymbolGroesse,
                        QImage::Format_ARGB32_Premultiplied);
    fenster.setWindowIcon(QIcon(QPixmap::fromImage(symbol)));

    // Frames first: they hold other controls, wherever they stand in the window's order.
    for (Steuerelement* e : form.Steuerelemente()) {
        if (e->typ() != Typ::Rahmen) continue;
        auto* rahmen = new Rahmen(&fenster);
        // Titled only once built: a title set while the frame is still a bare QGroupBox would fix Qt's plain
        // accessibility interface for it, without the reading order.
        rahmen->setTitle(qs(e->Caption()));
        verbinde(bindung, *e, rahmen);
    }

    for (Steuerelement* e : form.Steuerelemente()) {
        const Gestalt& g = e->gestalt();
        QWidget* eltern = g.container ? bindung.widget(*form.Container(*e)) : &fenster;
        const Qt::Alignment waagrecht = g.ausrichtung == Ausrichtung::Rechts ? Qt::AlignRight : Qt::AlignLeft;
        switch (g.typ) {
            case Typ::Fenster:
            case Typ::Rahmen: break;
            case Typ::Beschriftung: {
                // A label with room for two lines wraps its text at word boundaries.
                const QFont grundschrift = schrift(g.schrift);
                const bool umbrechen = zuPixeln(g.height, bindung.dpi) >= 2 * QFontMetrics(grundschrift).lineSpacing();
                auto* label = new Beschriftung(grundschrift, umbrechen, eltern);
                label->setAlignment(waagrecht | Qt::AlignTop);
                verbinde(bindung, *e, label);
                label->zeigeText(qs(e->Caption()));
                break;
            }
            case Typ::Schaltflaeche: {
                auto* knopf = new QPushButton(qs(e->Caption()), eltern);
                // Return presses the focused button, as Space does.
                knopf->setAutoDefault(true);
                QObject::connect(knopf, &QPushButton::clicked, &fenster, [&bindung, &fokus, e] {
                    if (bindung.form.Klick(*e)) fokus.nachKlick(*e);
                    bindung.nachAktion();
                });
                verbinde(bindung, *e, knopf);
                break;
            }
            case Typ::Liste: {
                auto* liste = new Liste(eltern);
                richteListeEin(bindung, *e, *liste);
                verbinde(bindung, *e, liste);
                zeigeEintraege(*e, *liste);
                break;
            }
            case Typ::Textfeld: {
                auto* feld = new QLineEdit(qs(e->Text()), eltern);
                feld->setAlignment(waagrecht | Qt::AlignVCenter);
                feld->setMaxLength(std::numeric_limits<int>::max());
                feld->setCursorPosition(zeichenZuIndex(feld->text(), e->SelStart()));
                new Texteingabe(bindung, *e, *feld);
                verbinde(bindung, *e, feld);
                break;
            }
            case Typ::Optionsfeld: {
                auto* knopf = new Option(qs(e->Caption()), eltern);
                knopf->setChecked(e->Value());
                fokus.richteOptionEin(*e, *knopf);
                verbinde(bindung, *e, knopf);
                break;
            }
        }
    }
    for (Steuerelement* e : form.Steuerelemente()) passeEin(*bindung.widget(*e), schrift(e->gestalt().schrift));
    fokus.ordne();

    // Later controls lie above earlier ones.
    for (Steuerelement* e : form.Steuerelemente()) bindung.widget(*e)->raise();

    // A control that reaches beyond the client area widens the window rather than losing its edge.
    const QRect modell(0, 0, zuPixeln(gestalt.width, bindung.dpi), zuPixeln(gestalt.height, bindung.dpi));
    fenster.setFixedSize(modell.united(fenster.childrenRect()).size());
    QApplication::setFont(desktopschrift);
}

}  // namespace orva
