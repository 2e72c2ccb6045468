// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Bindung.h"

#include <QScreen>

#include "window/qt/Ansage.h"
#include "window/qt/QtText.h"

namespace orva {

// Leads from a control to its widget and back through two maps, which ordneZu fills as a pair; a
// lookup of something never entered gives nullptr. The model's window needs no entry, since
// widget() answers it from fenster_.
Bindung::Bindung(Form1& modell, QWidget& fensterWidget)
    : Modellbindung(modell),
      fenster_(fensterWidget),
      dpi_(fensterWidget.screen()->logicalDotsPerInch()),
      ansage_(new Ansage(fensterWidget)) {}

QWidget* Bindung::widget(const Steuerelement& element) const {
    if (element.typ() == Typ::Fenster) return &fenster_;
    auto w = widgets_.find(&element);
    return w == widgets_.end() ? nullptr : w->second;
}

Steuerelement* Bindung::element(const QObject* objekt) const {
    auto e = elemente_.find(objekt);
    return e == elemente_.end() ? nullptr : e->second;
}

void Bindung::ordneZu(Steuerelement& element, QWidget* w) {
    // Both maps hold bare pointers and own neither side.
    widgets_[&element] = w;
    elemente_[w] = &element;
}

void Bindung::verbirgFenster() {
    if (fenster_.isVisible()) fenster_.hide();
}

void Bindung::sageErgebnis(const std::string& ansage) { ansage_->sage(qs(ansage)); }

}  // namespace orva
