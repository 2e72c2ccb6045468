// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/web/Fokus.h"

#include <algorithm>
#include <string>

#include "window/Benennung.h"
#include "window/Tastatur.h"
#include "window/web/Seite.h"

namespace orva::web {

namespace {

// The step an arrow key takes through the group: 1 Down and Right, -1 Up and Left, 0 for any other key.
int pfeilschritt(const std::string& taste) {
    if (taste == "ArrowDown" || taste == "ArrowRight") return 1;
    if (taste == "ArrowUp" || taste == "ArrowLeft") return -1;
    return 0;
}

void pfeil(Bindung& bindung, Steuerelement& option) {
    const int schritt = pfeilschritt(ereignis::text("key"));
    if (schritt == 0 || ereignis::umschalter() != 0) return;
    // The browser's own arrows follow the page's order and the group's name: the model's take their place.
    ereignis::verhindere();
    Steuerelement* naechste = Pfeilziel(bindung.form(), option, schritt);
    if (!naechste) return;
    {
        const Bindung::Zeigen zeigen(bindung);
        bindung.teile(*naechste).feld.fokus();
    }
    bindung.fuehreAus([naechste](Form1& form) { form.Fokus(*naechste); });
}

}  // namespace

void ordneTabstopps(Bindung& bindung) {
    const Form1& form = bindung.form();
    const std::vector<Steuerelement*> stopps = Tabstopps(form);
    for (Steuerelement* e : Tabfolge(form)) {
        const auto stelle = std::find(stopps.begin(), stopps.end(), e);
        // Positive indices: the page's order is the reading order, Tab goes by the model's.
        const int index = stelle == stopps.end() ? -1 : static_cast<int>(stelle - stopps.begin()) + 1;
        bindung.teile(*e).feld.attribut("tabindex", std::to_string(index));
    }
}

void benenne(Bindung& bindung) {
    Form1& form = bindung.form();
    for (const Benennung& b : Benennungen(form)) {
        Teile& teile = bindung.teile(*b.element);
        Steuerelement* von = form.BeschriftungVon(*b.element);
        const bool vonBeschriftung = von && von->typ() == Typ::Beschriftung && von->Caption() == b.text;
        if (b.art == Benennungsart::Beschreibung && von) {
            teile.feld.attribut("aria-describedby",
                                von->typ() == Typ::Rahmen ? titelId(von->gestalt()) : huellenId(von->gestalt()));
        } else if (vonBeschriftung) {
            bindung.teile(*von).huelle.attribut("for", feldId(b.element->gestalt()));
            // A list's entries are called as the list is.
            if (teile.eintraege) teile.eintraege.attribut("aria-labelledby", huellenId(von->gestalt()));
        } else {
            teile.feld.attribut("aria-label", b.text);
        }
    }
    // A field inside its box is described, as the other windows say it, by the unit beside it (as it reads then),
    // then by the box's tool tip, which the browser gives only the box.
    for (Steuerelement* e : Tabfolge(form)) {
        Teile& t = bindung.teile(*e);
        const Steuerelement* einheit = Einheitsanzeige(form, *e);
        // A box that is its own field is described by its tool tip as it is.
        if (t.feld == t.huelle && !einheit) continue;
        std::string beschreibung = einheit ? huellenId(einheit->gestalt()) : std::string();
        // Beside the box, in its container: a field such as an input holds no element.
        const Steuerelement* container = form.Container(*e);
        t.tip = Dom::neu("span", bindung.teile(container ? *container : form.Fenster).huelle);
        t.tip.schalter("hidden", true);
        t.tip.attribut("id", huellenId(e->gestalt()) + "-tip");
        t.tip.text(e->ToolTipText());
        beschreibung += (beschreibung.empty() ? "" : " ") + huellenId(e->gestalt()) + "-tip";
        t.feld.attribut("aria-describedby", beschreibung);
    }
}

void richteFokusEin(Bindung& bindung, Steuerelement& element) {
    bindung.hoere(bindung.teile(element).feld, "focus", Domereignis::Fokus, [&bindung, &element] {
        if (ereignis::vomZeiger()) return;
        bindung.fuehreAus([&element](Form1& form) { form.Fokus(element); });
    });
}

void richteOptionEin(Bindung& bindung, Steuerelement& element) {
    const Dom feld = bindung.teile(element).feld;
    bindung.hoere(feld, "keydown", Domereignis::Taste, [&bindung, &element] { pfeil(bindung, element); });
    bindung.hoere(feld, "click", Domereignis::Klick, [&bindung, &element] {
        bindung.fuehreAus([&element](Form1& form) { form.Klick(element); });
        // A button the model did not select (covered, disabled) stays as the model has it.
        const Bindung::Zeigen zeigen(bindung);
        bindung.teile(element).feld.schalter("checked", element.Value());
        nachKlick(bindung, element);
    });
}

void richteSchaltflaecheEin(Bindung& bindung, Steuerelement& element) {
    bindung.hoere(bindung.teile(element).feld, "click", Domereignis::Klick, [&bindung, &element] {
        bindung.fuehreAus([&element](Form1& form) { form.Klick(element); });
        nachKlick(bindung, element);
    });
}

void nachKlick(Bindung& bindung, const Steuerelement& geklickt) {
    // Where the click took the focus from its control, the model says where it goes on.
    Steuerelement* fokus = bindung.form().Fokussiert();
    if (!fokus || fokus == &geklickt || bindung.form().Beendet()) return;
    const Bindung::Zeigen zeigen(bindung);
    bindung.teile(*fokus).feld.fokus(true);
}

void zeigeErstenFokus(Bindung& bindung) {
    Steuerelement* erster = bindung.form().Fokussiert();
    if (!erster) erster = bindung.form().ErsterFokus();
    if (!erster) return;
    const Bindung::Zeigen zeigen(bindung);
    bindung.teile(*erster).feld.fokus(true);
}

}  // namespace orva::web
