// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/web/Bindung.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "window/web/Fokus.h"
#include "window/web/Listen.h"

namespace orva::web {

namespace {

long long schluessel(int knoten, int art) { return (static_cast<long long>(knoten) << 8) | art; }

}  // namespace

Bindung::Bindung(Form1& modell, Dom fenster, Dom seite, Dom ende)
    : Modellbindung(modell), fenster_(fenster), seite_(seite), ende_(ende) {
    aktuelle_ = this;
}

Bindung::~Bindung() {
    if (aktuelle_ == this) aktuelle_ = nullptr;
}

Steuerelement* Bindung::element(Dom knoten) const {
    auto e = elemente_.find(knoten.knoten());
    return e == elemente_.end() ? nullptr : e->second;
}

void Bindung::hoere(Dom knoten, const char* typ, Domereignis art, std::function<void()> handler) {
    handler_[schluessel(knoten.knoten(), static_cast<int>(art))] = std::move(handler);
    knoten.hoere(typ, art);
}

void Bindung::vergiss(Dom knoten) {
    for (int art = static_cast<int>(Domereignis::Klick); art <= static_cast<int>(Domereignis::ZeigerRunter); ++art)
        handler_.erase(schluessel(knoten.knoten(), art));
    elemente_.erase(knoten.knoten());
    knoten.entferne();
}

void Bindung::ereignis(int knoten, int art) {
    // What the page tells of the binding's own changes, and anything after the end, is no user's action.
    if (zeigt() || form().Beendet()) return;
    auto handler = handler_.find(schluessel(knoten, art));
    if (handler != handler_.end()) handler->second();
}

void Bindung::schiebeAuf(const Steuerelement& liste) {
    Teile& t = teile(liste);
    if (std::exchange(t.aufgeschoben, true)) return;
    aufgeschoben_.push_back(&liste);
}

void Bindung::zeigeAufgeschobenes() {
    for (const Steuerelement* liste : std::exchange(aufgeschoben_, {})) {
        teile(*liste).aufgeschoben = false;
        zeigeStand(*this, *liste);
    }
    ordneTabstopps(*this);
}

void Bindung::verbirgFenster() {
    // Where the browser keeps the page open, a note says so and starts ORVA again.
    const Zeigen zeigen(*this);
    seite_.schalter("hidden", true);
    ende_.schalter("hidden", false);
    if (const Dom knopf = Dom::finde("neustart")) knopf.fokus(true);
}

void Bindung::sageErgebnis(const std::string& ansage) {
    if (!ergebnis_) return;
    // A new text node, also for the same text again: the live region says it once more.
    teile(*ergebnis_).ganz.text(ansage);
}

}  // namespace orva::web

// The page's events reach the binding here (dom.js).
extern "C" EMSCRIPTEN_KEEPALIVE void orva_ereignis(int knoten, int art) {
    if (orva::web::Bindung* bindung = orva::web::Bindung::aktuelle()) bindung->ereignis(knoten, art);
}
