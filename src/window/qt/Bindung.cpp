#include "window/qt/Bindung.h"

#include <QScreen>
#include <cmath>

namespace orva {

int zuPixeln(int twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

Bindung::Bindung(Form1& modell, QWidget& fensterWidget)
    : form(modell), fenster(fensterWidget), dpi(fensterWidget.screen()->logicalDotsPerInch()) {}

QWidget* Bindung::widget(const Steuerelement& element) const {
    if (element.typ() == Typ::Fenster) return &fenster;
    auto w = widgets_.find(&element);
    return w == widgets_.end() ? nullptr : w->second;
}

Steuerelement* Bindung::element(const QObject* objekt) const {
    auto e = elemente_.find(objekt);
    return e == elemente_.end() ? nullptr : e->second;
}

void Bindung::ordneZu(Steuerelement& element, QWidget* w) {
    widgets_[&element] = w;
    elemente_[w] = &element;
}

void Bindung::nachAktion() {
    if (form.Beendet() && fenster.isVisible()) fenster.hide();
}

}  // namespace orva
