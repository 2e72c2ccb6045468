// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Fokus.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

#include "window/Benennung.h"
#include "window/Lesefolge.h"
#include "window/Tastatur.h"
#include "window/qt/QtText.h"
#include "window/qt/Widgetklassen.h"

namespace orva {

void Fokusordnung::richteOptionEin(Steuerelement& element, Option& knopf) {
    knopf.installEventFilter(this);
    Bindung* b = &bindung_;
    Steuerelement* e = &element;
    connect(&knopf, &QRadioButton::clicked, this, [b, e] { b->fuehreAus([e](Form1& form) { form.Klick(*e); }); });
    // A screen reader's "Toggle" checks the button without a click; the model hears it as one. A
    // click checks it between pressed and released, and raises its own.
    connect(&knopf, &QRadioButton::pressed, this, [this, e] { gedrueckt_ = e; });
    connect(&knopf, &QRadioButton::released, this, [this] { gedrueckt_ = nullptr; });
    connect(&knopf, &QRadioButton::toggled, this, [this, b, e](bool an) {
        if (!an || gedrueckt_ == e || e->Value()) return;
        b->fuehreAus([e](Form1& form) { form.Klick(*e); });
    });
}

void Fokusordnung::ordne() {
    Form1& form = bindung_.form();
    bedienbar_ = Tabfolge(form);
    // Qt leaves a control without focus out of the tab order: the order first, then who takes the focus.
    setzeTabFolge();
    setzeFokusregeln();

    // A described value is read out, and can be selected, as itself.
    for (const Benennung& b : Benennungen(form)) {
        QWidget* w = bindung_.widget(*b.element);
        if (b.art == Benennungsart::Beschreibung) {
            w->setAccessibleDescription(qs(b.text));
            if (auto* wert = qobject_cast<QLabel*>(w)) wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
        } else {
            w->setAccessibleName(qs(b.text));
        }
    }
    // A label is the buddy of the field it names, whose mnemonic and focus it passes on.
    for (Steuerelement* e : form.Steuerelemente())
        if (Steuerelement* feld = e->typ() == Typ::Beschriftung ? form.Beschriftet(*e) : nullptr)
            if (auto* label = qobject_cast<QLabel*>(bindung_.widget(*e))) label->setBuddy(bindung_.widget(*feld));
    setzeLesefolge();
}

void Fokusordnung::setzeTabFolge() {
    for (std::size_t i = 1; i < bedienbar_.size(); ++i)
        QWidget::setTabOrder(bindung_.widget(*bedienbar_[i - 1]), bindung_.widget(*bedienbar_[i]));
}

void Fokusordnung::setzeFokusregeln() {
    // A category button off the group's one stop still takes a click.
    const Form1& form = bindung_.form();
    for (const Steuerelement* e : bedienbar_) {
        Qt::FocusPolicy regel = Qt::StrongFocus;
        if (!form.KannFokusHalten(*e))
            regel = Qt::NoFocus;
        else if (!IstTabstopp(form, *e))
            regel = Qt::ClickFocus;
        bindung_.widget(*e)->setFocusPolicy(regel);
    }
}

void Fokusordnung::setzeLesefolge() {
    Form1& form = bindung_.form();
    auto widgets = [this, &form](const Steuerelement& behaelter) {
        std::vector<QWidget*> folge;
        for (Steuerelement* e : Lesefolge(form, behaelter)) folge.push_back(bindung_.widget(*e));
        return folge;
    };
    if (auto* fenster = qobject_cast<MitLesefolge*>(&bindung_.fenster())) fenster->lesefolge = widgets(form.Fenster);
    for (Steuerelement* e : form.Steuerelemente())
        if (auto* rahmen = qobject_cast<Rahmen*>(bindung_.widget(*e))) rahmen->lesefolge = widgets(*e);
}

void Fokusordnung::nachKlick(const Steuerelement& geklickt) {
    // Where the click took the focus from its button, the model says where it goes on.
    Steuerelement* fokus = bindung_.form().Fokussiert();
    if (fokus && fokus != &geklickt) bindung_.widget(*fokus)->setFocus(Qt::OtherFocusReason);
}

bool Fokusordnung::optionTaste(Steuerelement& option, const QKeyEvent& taste) {
    if (taste.modifiers() & ~Qt::KeypadModifier) return false;
    int schritt = 0;
    if (taste.key() == Qt::Key_Down || taste.key() == Qt::Key_Right) schritt = 1;
    if (taste.key() == Qt::Key_Up || taste.key() == Qt::Key_Left) schritt = -1;
    if (schritt == 0) return false;
    if (Steuerelement* naechste = Pfeilziel(bindung_.form(), option, schritt))
        bindung_.widget(*naechste)->setFocus(Qt::OtherFocusReason);
    return true;
}

bool Fokusordnung::eventFilter(QObject* objekt, QEvent* ereignis) {
    Steuerelement* element = bindung_.element(objekt);
    if (!element) return QObject::eventFilter(objekt, ereignis);
    if (ereignis->type() == QEvent::KeyPress) return optionTaste(*element, *static_cast<QKeyEvent*>(ereignis));
    // Focus by keyboard selects the button and raises its Click; a mouse click does that itself.
    if (ereignis->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(ereignis)->reason() != Qt::MouseFocusReason) {
        bindung_.fuehreAus([element](Form1& form) { form.Fokus(*element); });
    }
    return QObject::eventFilter(objekt, ereignis);
}

}  // namespace orva
