// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/web/WebFenster.h"

#include "window/web/Aufbau.h"
#include "window/web/Eingabe.h"
#include "window/web/Einpassen.h"
#include "window/web/Fokus.h"
#include "window/web/Listen.h"

namespace orva::web {

// Keeps the page in step with the form. The constructor builds the elements and then registers an
// observer, so a property change reported by the form is written to elements that already exist.
// The observer leads to zeige() with a control and a property, which picks the elements to update
// and hands captions to zeigeCaption(). Showing the form is a separate, later step, zeige()
// without arguments. All of them work on the same binding, which holds the elements of each
// control.
WebFenster::WebFenster(Form1& form, Dom fenster, Dom seite, Dom ende) : bindung_(form, fenster, seite, ende) {
    baue(bindung_);
    form.setzeBeobachter([this](Steuerelement& element, Eigenschaft eigenschaft) { zeige(element, eigenschaft); });
}

// The observer captures this, so it has to be taken off before the object is gone; the form must
// therefore still be alive here.
WebFenster::~WebFenster() { bindung_.form().setzeBeobachter(nullptr); }

void WebFenster::zeige() {
    // A second call does nothing, so the focus is not moved back to the first control.
    if (bindung_.form().Gezeigt()) return;
    bindung_.fuehreAus([](Form1& form) { form.Zeigen(); });
    zeigeErstenFokus(bindung_);
}

void WebFenster::zeigeCaption(const Steuerelement& element) {
    const Teile& t = bindung_.teile(element);
    switch (element.typ()) {
        case Typ::Fenster: orva_dom_titel(element.Caption().c_str()); return;
        case Typ::Beschriftung:
            zeigeBeschriftung(bindung_, element);
            // An ordinary label's caption is written at once. A result is only noted with
            // ergebnisGeschrieben(), except that an empty one clears the old text here.
            if (!bindung_.form().ZeigtErgebnis(element)) {
                t.ganz.text(element.Caption());
                return;
            }
            // The result is said when its action is done, with its unit; an empty one is not said.
            if (element.Caption().empty()) t.ganz.text("");
            bindung_.ergebnisGeschrieben();
            return;
        case Typ::Rahmen:
        case Typ::Schaltflaeche:
        case Typ::Optionsfeld:
            t.text.text(element.Caption());
            passeEin(bindung_, element);
            return;
        case Typ::Liste:
        case Typ::Textfeld: return;
    }
}

void WebFenster::zeige(Steuerelement& element, Eigenschaft eigenschaft) {
    // A change to a control for which uebernimmt() holds is not written back to the page, and the
    // Tab stops are left alone too.
    if (bindung_.uebernimmt(element)) return;
    if (element.typ() != Typ::Fenster && !bindung_.teile(element).huelle) return;
    // A named object, so that it lasts to the end of the function and also covers the Tab stops; a
    // temporary would end at its semicolon.
    const Bindung::Zeigen zeigen(bindung_);
    const Teile& t = bindung_.teile(element);
    switch (eigenschaft) {
        case Eigenschaft::Caption: zeigeCaption(element); break;
        case Eigenschaft::Text:
        case Eigenschaft::SelStart:
            if (element.typ() == Typ::Textfeld) zeigeTextfeld(bindung_, element);
            if (element.typ() == Typ::Liste) zeigeListe(bindung_, element);
            break;
        case Eigenschaft::Visible:
            // The list is closed before its box is hidden, so that it does not reappear open.
            if (!element.Visible() && element.typ() == Typ::Liste) schliesseListe(bindung_, element);
            t.huelle.schalter("hidden", !element.Visible());
            break;
        case Eigenschaft::Enabled:
            t.feld.schalter("disabled", !element.Enabled());
            if (t.knopf) t.knopf.schalter("disabled", !element.Enabled());
            break;
        case Eigenschaft::Value: t.feld.schalter("checked", element.Value()); break;
        case Eigenschaft::ToolTipText:
            if (t.tip) t.tip.text(element.ToolTipText());
            // A label's tip is left to zeigeBeschriftung(). For the other kinds an empty tip
            // removes the attribute, since an empty title would still hide one inherited from an
            // enclosing element.
            if (element.typ() == Typ::Beschriftung)
                zeigeBeschriftung(bindung_, element);
            else if (element.ToolTipText().empty())
                t.huelle.ohneAttribut("title");
            else
                t.huelle.attribut("title", element.ToolTipText());
            break;
        case Eigenschaft::Eintraege:
        case Eigenschaft::ListIndex: zeigeListe(bindung_, element); break;
    }
    // Outside an action (the window loading) nothing else shows where Tab now stops.
    if (!bindung_.inAktion() && (eigenschaft == Eigenschaft::Visible || eigenschaft == Eigenschaft::Enabled ||
                                 eigenschaft == Eigenschaft::Value))
        ordneTabstopps(bindung_);
}

}  // namespace orva::web
