// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/web/Aufbau.h"

#include <string>

#include "window/Lesefolge.h"
#include "window/web/Eingabe.h"
#include "window/web/Einpassen.h"
#include "window/web/Fokus.h"
#include "window/web/Listen.h"
#include "window/web/Seite.h"

namespace orva::web {

namespace {

// A label's picture of its caption, and its whole text for screen readers where the picture shows it shrunk,
// broken or cut. A label that names a field is its label; the result's whole text is the form's output, said when it
// changes: an element of its own in the box, so that the box's tool tip does not become the name said before it.
void baueBeschriftung(Bindung& bindung, Steuerelement& element, Dom eltern) {
    Form1& form = bindung.form();
    Teile& t = bindung.teile(element);
    const bool ergebnis = form.ZeigtErgebnis(element);
    t.huelle = Dom::neu(form.Beschriftet(element) ? "label" : "div", eltern);
    t.text = Dom::neu("span", t.huelle);
    t.text.attribut("aria-hidden", "true");
    t.ganz = Dom::neu(ergebnis ? "output" : "span", t.huelle);
    t.ganz.klasse("vorgelesen");
    t.feld = ergebnis ? t.ganz : t.huelle;
    if (ergebnis) {
        t.ganz.attribut("aria-live", "polite");
        t.ganz.attribut("aria-atomic", "true");
        bindung.setzeErgebnis(&element);
    } else {
        t.ganz.text(element.Caption());
    }
}

void baueRahmen(Bindung& bindung, Steuerelement& element, Dom eltern) {
    Teile& t = bindung.teile(element);
    t.huelle = Dom::neu("fieldset", eltern);
    t.feld = t.huelle;
    t.text = Dom::neu("legend", t.huelle);
    t.text.attribut("id", titelId(element.gestalt()));
    t.text.text(element.Caption());
}

void baueSchaltflaeche(Bindung& bindung, Steuerelement& element, Dom eltern) {
    Teile& t = bindung.teile(element);
    t.huelle = Dom::neu("button", eltern);
    t.huelle.attribut("type", "button");
    t.feld = t.huelle;
    t.text = t.huelle;
    t.text.text(element.Caption());
    richteSchaltflaecheEin(bindung, element);
    richteFokusEin(bindung, element);
}

void baueTextfeld(Bindung& bindung, Steuerelement& element, Dom eltern) {
    Teile& t = bindung.teile(element);
    t.huelle = Dom::neu("input", eltern);
    t.feld = t.huelle;
    t.feld.attribut("type", "text");
    // The key filter decides on every character; a keyboard's own corrections would bring words past it.
    t.feld.attribut("autocomplete", "off");
    t.feld.attribut("autocorrect", "off");
    t.feld.attribut("autocapitalize", "off");
    t.feld.attribut("spellcheck", "false");
    zeigeTextfeld(bindung, element);
    richteTextfeldEin(bindung, element);
}

void baueOption(Bindung& bindung, Steuerelement& element, Dom eltern) {
    Teile& t = bindung.teile(element);
    // The whole box takes the click, as its caption does.
    t.huelle = Dom::neu("label", eltern);
    t.feld = Dom::neu("input", t.huelle);
    t.feld.attribut("type", "radio");
    t.feld.attribut("name", Gruppenname);
    t.feld.attribut("id", feldId(element.gestalt()));
    t.feld.schalter("checked", element.Value());
    t.text = Dom::neu("span", t.huelle);
    t.text.text(element.Caption());
    richteOptionEin(bindung, element);
    richteFokusEin(bindung, element);
}

// The control's elements in its container, with the box's id, class, tool tip and first state.
void baueSteuerelement(Bindung& bindung, Steuerelement& element, Dom eltern) {
    switch (element.typ()) {
        case Typ::Fenster: return;
        case Typ::Rahmen: baueRahmen(bindung, element, eltern); break;
        case Typ::Beschriftung: baueBeschriftung(bindung, element, eltern); break;
        case Typ::Schaltflaeche: baueSchaltflaeche(bindung, element, eltern); break;
        case Typ::Liste: baueListe(bindung, element, eltern); break;
        case Typ::Textfeld: baueTextfeld(bindung, element, eltern); break;
        case Typ::Optionsfeld: baueOption(bindung, element, eltern); break;
    }
    Teile& t = bindung.teile(element);
    t.huelle.attribut("id", huellenId(element.gestalt()));
    t.huelle.klasse("steuer");
    t.huelle.klasse(klasse(element.typ()));
    if (!element.ToolTipText().empty()) t.huelle.attribut("title", element.ToolTipText());
    t.huelle.schalter("hidden", !element.Visible());
    if (!element.Enabled()) t.feld.schalter("disabled", true);
    bindung.ordneZu(element, t.feld);
}

// Each control of a container in reading order, a frame followed by what it holds.
void baueIn(Bindung& bindung, const Steuerelement& behaelter, Dom eltern) {
    for (Steuerelement* e : Lesefolge(bindung.form(), behaelter)) {
        baueSteuerelement(bindung, *e, eltern);
        if (e->typ() == Typ::Rahmen) baueIn(bindung, *e, bindung.teile(*e).huelle);
    }
}

}  // namespace

void baue(Bindung& bindung) {
    Form1& form = bindung.form();
    {
        const Bindung::Zeigen zeigen(bindung);
        Teile& fenster = bindung.teile(form.Fenster);
        fenster.huelle = bindung.fenster();
        fenster.feld = fenster.huelle;
        fenster.huelle.klasse(klasse(Typ::Fenster));
        // The title is the window's once it has loaded (WebFenster): the caption it has before would be heard as
        // the window's name while the browser brings it up.
        baueIn(bindung, form.Fenster, bindung.fenster());
        benenne(bindung);
        ordneTabstopps(bindung);
    }
    for (Steuerelement* e : form.Steuerelemente()) passeEin(bindung, *e);
}

}  // namespace orva::web
