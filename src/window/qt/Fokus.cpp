// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Fokus.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "window/qt/QtText.h"
#include "window/qt/Widgetklassen.h"

namespace orva {

namespace {

// A caption spelled out letter by letter for looks ("P R Ü F E N") is read out as the word it spells ("Prüfen").
QString vorleseName(const QString& caption) {
    const QStringList teile = caption.split(' ');
    if (teile.size() < 2 || !std::all_of(teile.begin(), teile.end(), [](const QString& t) { return t.size() == 1; }))
        return {};
    const QString wort = teile.join(QString());
    return wort.left(1) + wort.mid(1).toLower();
}

}  // namespace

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
    optionen_.push_back(e);
}

void Fokusordnung::ordne() {
    Form1& form = bindung_.form();
    std::stable_sort(optionen_.begin(), optionen_.end(), [](const Steuerelement* a, const Steuerelement* b) {
        return a->gestalt().top < b->gestalt().top;
    });
    for (Steuerelement* e : form.Steuerelemente())
        if (bindung_.widget(*e)->focusPolicy() & Qt::TabFocus) bedienbar_.push_back(e);
    // Qt leaves a control without focus out of the tab order: the order first, then who takes the focus.
    setzeTabFolge();
    setzeFokusregeln();

    // A label's caption names the field it stands in front of; a frame's caption says what the value in it is, which
    // is read out, and can be selected, as itself.
    for (Steuerelement* e : form.Steuerelemente()) {
        const Steuerelement* feld = form.Beschriftet(*e);
        if (!feld) continue;
        QWidget* w = bindung_.widget(*feld);
        if (e->typ() == Typ::Rahmen) {
            w->setAccessibleDescription(qs(e->Caption()));
            if (auto* wert = qobject_cast<QLabel*>(w)) wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
        } else {
            w->setAccessibleName(qs(e->Caption()));
            if (auto* label = qobject_cast<QLabel*>(bindung_.widget(*e))) label->setBuddy(w);
        }
    }
    for (Steuerelement* e : form.Steuerelemente())
        if (e->typ() == Typ::Schaltflaeche) bindung_.widget(*e)->setAccessibleName(vorleseName(qs(e->Caption())));
    setzeLesefolge();
}

void Fokusordnung::setzeTabFolge() {
    std::vector<Steuerelement*> folge = bedienbar_;
    std::stable_sort(folge.begin(), folge.end(), [](const Steuerelement* a, const Steuerelement* b) {
        return a->gestalt().tabIndex < b->gestalt().tabIndex;
    });
    for (std::size_t i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(bindung_.widget(*folge[i - 1]), bindung_.widget(*folge[i]));
}

void Fokusordnung::setzeFokusregeln() {
    // The group is one stop in the tab order: its selected button, or while none is selected the first one.
    const Steuerelement* halt = nullptr;
    for (const Steuerelement* option : optionen_) {
        if (option->Value()) {
            halt = option;
            break;
        }
        if (!halt || option->gestalt().tabIndex < halt->gestalt().tabIndex) halt = option;
    }
    for (const Steuerelement* e : bedienbar_) {
        Qt::FocusPolicy regel = Qt::StrongFocus;
        if (!bindung_.form().KannFokusHalten(*e))
            regel = Qt::NoFocus;
        else if (e->typ() == Typ::Optionsfeld && e != halt)
            regel = Qt::ClickFocus;
        bindung_.widget(*e)->setFocusPolicy(regel);
    }
}

void Fokusordnung::setzeLesefolge() {
    // Top to bottom, then left to right; a caption comes just before the field it names.
    auto folge = [this](const QWidget* container) {
        std::vector<Steuerelement*> kinder;
        for (Steuerelement* e : bindung_.form().Steuerelemente())
            if (e->typ() != Typ::Fenster && bindung_.widget(*e)->parentWidget() == container) kinder.push_back(e);
        std::stable_sort(kinder.begin(), kinder.end(), [](const Steuerelement* a, const Steuerelement* b) {
            return std::pair(a->gestalt().top, a->gestalt().left) < std::pair(b->gestalt().top, b->gestalt().left);
        });
        std::vector<QWidget*> widgets;
        widgets.reserve(kinder.size());
        for (Steuerelement* e : kinder) widgets.push_back(bindung_.widget(*e));
        for (Steuerelement* e : kinder) {
            auto* label = qobject_cast<QLabel*>(bindung_.widget(*e));
            if (!label || !label->buddy()) continue;
            widgets.erase(std::find(widgets.begin(), widgets.end(), label));
            widgets.insert(std::find(widgets.begin(), widgets.end(), label->buddy()), label);
        }
        return widgets;
    };
    if (auto* fenster = qobject_cast<MitLesefolge*>(&bindung_.fenster()))
        fenster->lesefolge = folge(&bindung_.fenster());
    for (Steuerelement* e : bindung_.form().Steuerelemente())
        if (auto* rahmen = qobject_cast<Rahmen*>(bindung_.widget(*e))) rahmen->lesefolge = folge(rahmen);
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
    // The arrows go round the category buttons from top to bottom, and from the last to the first.
    const int n = static_cast<int>(optionen_.size());
    const auto stelle = std::find(optionen_.begin(), optionen_.end(), &option);
    int i = static_cast<int>(stelle - optionen_.begin());
    for (int versuch = 1; versuch < n; ++versuch) {
        i = (i + schritt + n) % n;
        Steuerelement* naechste = optionen_[static_cast<std::size_t>(i)];
        if (bindung_.form().KannFokusHalten(*naechste)) {
            bindung_.widget(*naechste)->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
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
