// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/web/Listen.h"

#include <algorithm>
#include <string>

#include "window/Listenbild.h"
#include "window/web/Einpassen.h"
#include "window/web/Fokus.h"
#include "window/web/Seite.h"
#include "window/web/Zeichen.h"

namespace orva::web {

namespace {

// Tells the model of the pick and writes nothing to the page itself.
void waehleAus(Bindung& bindung, Steuerelement& element, int index) {
    bindung.fuehreAus([&element, index](Form1& form) { form.Waehle(element, index); });
}

// Moves the highlight to entry `aktiv`; -1, or any index without a node, leaves none. The focus
// stays in the field, and aria-activedescendant names the highlighted entry to assistive
// technology. The old highlight is removed before `t.aktiv` is overwritten, as that is the one
// record of where it was.
void zeigeAktiv(Teile& t, const Gestalt& gestalt, int aktiv) {
    if (t.aktiv >= 0 && t.aktiv < static_cast<int>(t.eintragsknoten.size()))
        t.eintragsknoten[static_cast<std::size_t>(t.aktiv)].klasse("aktiv", false);
    t.aktiv = aktiv;
    if (aktiv < 0 || aktiv >= static_cast<int>(t.eintragsknoten.size())) {
        t.feld.ohneAttribut("aria-activedescendant");
        return;
    }
    const Dom eintrag = t.eintragsknoten[static_cast<std::size_t>(aktiv)];
    eintrag.klasse("aktiv");
    t.feld.attribut("aria-activedescendant", eintragId(gestalt, static_cast<std::size_t>(aktiv)));
    eintrag.sichtbarMachen();
}

// Does nothing for a list already open or without entries, so an open list has an entry to
// highlight.
void oeffne(Bindung& bindung, const Steuerelement& element) {
    Teile& t = bindung.teile(element);
    if (t.offen || t.eintragsknoten.empty()) return;
    const Bindung::Zeigen zeigen(bindung);
    t.offen = true;
    t.huelle.klasse("offen");
    t.eintraege.schalter("hidden", false);
    t.feld.attribut("aria-expanded", "true");
    t.knopf.attribut("aria-expanded", "true");
    // Comes after the entries are unhidden, because a hidden entry cannot be scrolled into view.
    // With nothing selected, ListIndex -1, the highlight starts at entry 0.
    zeigeAktiv(t, element.gestalt(), std::max(element.ListIndex(), 0));
}

// Moves the selected mark, which is separate from the highlight of `zeigeAktiv`. `t.gewaehlt`
// holds what the page marks, not what the model has selected; an index outside the entries is
// stored but marks nothing.
void markiere(Teile& t, int index) {
    auto eintrag = [&t](int i) { return t.eintragsknoten[static_cast<std::size_t>(i)]; };
    const int anzahl = static_cast<int>(t.eintragsknoten.size());
    if (t.gewaehlt >= 0 && t.gewaehlt < anzahl) eintrag(t.gewaehlt).attribut("aria-selected", "false");
    t.gewaehlt = index;
    if (index >= 0 && index < anzahl) eintrag(index).attribut("aria-selected", "true");
}

// Keys while the entries are open: they go through the entries, and only the entry picked counts.
bool tasteOffen(Bindung& bindung, Steuerelement& element, const std::string& taste, int umschalter) {
    Teile& t = bindung.teile(element);
    const int letzter = static_cast<int>(t.eintragsknoten.size()) - 1;
    if (taste == "ArrowDown" && umschalter == 0) {
        // The arrows stop at the ends and do not wrap: with five entries, Down on entry 4 stays on
        // 4. They move the highlight alone; the model hears nothing until an entry is picked.
        zeigeAktiv(t, element.gestalt(), std::min(t.aktiv + 1, letzter));
    } else if (taste == "ArrowUp" && umschalter == 0) {
        zeigeAktiv(t, element.gestalt(), std::max(t.aktiv - 1, 0));
    } else if (taste == "Enter" || (taste == "ArrowUp" && umschalter == umschalter::Alt)) {
        // Kept before closing, which sets `t.aktiv` to -1.
        const int gewaehlt = t.aktiv;
        schliesseListe(bindung, element);
        if (gewaehlt >= 0) waehleAus(bindung, element, gewaehlt);
    } else if (taste == "Escape") {
        schliesseListe(bindung, element);
    } else {
        // Tab closes the entries but is not taken, so the browser still moves the focus. Other
        // keys, such as letters, reach the field as usual.
        if (taste == "Tab") schliesseListe(bindung, element);
        return false;
    }
    return true;
}

// Keys while the entries are closed: Alt+Down opens them; Down and Up pick the next entry or the one before.
bool tasteZu(Bindung& bindung, Steuerelement& element, const std::string& taste, int umschalter) {
    if ((taste == "ArrowDown" && umschalter == umschalter::Alt) || (taste == "F4" && umschalter == 0)) {
        oeffne(bindung, element);
        return true;
    }
    if (umschalter != 0 || (taste != "ArrowDown" && taste != "ArrowUp")) return false;
    // From no selection, -1, Down picks entry 0. Up on entry 0 gives -1 and picks nothing, yet the
    // key still counts as taken, so the caret does not jump in the field.
    const int index = element.ListIndex() + (taste == "ArrowDown" ? 1 : -1);
    if (index >= 0 && index < element.ListCount()) waehleAus(bindung, element, index);
    return true;
}

// Sends a key to the handler for the open or the closed list and holds back the browser's own
// action if that handler took it.
void listentaste(Bindung& bindung, Steuerelement& element) {
    const std::string taste = ereignis::text("key");
    // Before `::` a variable's name is passed over in lookup, so `umschalter::Komposition` still
    // means the constant although the local has the same name. The composition bit is cleared
    // here, which is why the next line asks the event again.
    const int umschalter = ereignis::umschalter() & ~umschalter::Komposition;
    if (ereignis::umschalter() & umschalter::Komposition) return;
    const bool genommen = bindung.teile(element).offen ? tasteOffen(bindung, element, taste, umschalter)
                                                       : tasteZu(bindung, element, taste, umschalter);
    if (genommen) ereignis::verhindere();
}

// Brings the selected mark and the field's text in line with the model. The steps are worked out
// from what the page shows now, so they must be computed before `markiere` overwrites
// `t.gewaehlt`.
void zeigeAuswahl(Bindung& bindung, const Steuerelement& element) {
    Teile& t = bindung.teile(element);
    const Bindung::Zeigen zeigen(bindung);
    const std::string text = t.feld.wert();
    const Auswahlschritte schritte = Auswahlabgleich(t.gewaehlt, text, element);
    // Read before the field is written, since setting an input's value can move its caret.
    const int von = t.feld.auswahlAnfang();
    const int bis = t.feld.auswahlEnde();
    if (schritte.waehlen) {
        markiere(t, element.ListIndex());
        if (element.ListIndex() >= 0) t.feld.wert(element.List(element.ListIndex()));
    }
    // Runs after the entry's text was set, so where both steps apply the model's own text stands.
    if (schritte.textSetzen) t.feld.wert(element.Text());
    if (schritte.caretBehalten) t.feld.setzeAuswahl(von, bis);
}

// Typing closes the entries and hands the field's whole text to the model. While an input method
// is composing, the unfinished text is left alone.
void getippt(Bindung& bindung, Steuerelement& element) {
    if (ereignis::umschalter() & umschalter::Komposition) return;
    schliesseListe(bindung, element);
    const std::string text = bindung.teile(element).feld.wert();
    bindung.fuehreAus([&bindung, &element, &text](Form1& /*form*/) {
        {
            // The inner block ends the `Uebernahme` before the selection is shown. `zeigeAuswahl`
            // is called directly, past the postponing in `zeigeListe`.
            const Bindung::Uebernahme uebernahme(bindung, element);
            element.tippeInListenfeld(text);
        }
        zeigeAuswahl(bindung, element);
    });
}

// Whether the list's entries changed.
bool zeigeEintraege(Bindung& bindung, const Steuerelement& element) {
    // Compares the model's entries with the copy last shown and leaves the page alone if they are
    // equal.
    Teile& t = bindung.teile(element);
    const std::vector<std::string>& eintraege = element.Eintraege();
    if (t.gezeigt == eintraege) return false;
    const Bindung::Zeigen zeigen(bindung);
    const Eintragsschritte schritte = Eintragsabgleich(t.gezeigt, element);
    if (schritte.leeren) {
        // Closing comes first, while the nodes are still there to lose their highlight. The
        // listeners are then dropped before the list of nodes is emptied, and the selected mark
        // goes back to none because its index meant an old node.
        schliesseListe(bindung, element);
        for (const Dom eintrag : t.eintragsknoten) bindung.vergiss(eintrag);
        t.eintragsknoten.clear();
        t.gewaehlt = -1;
    }
    // Entries already shown keep their nodes. If the step says to append from 3 and the model has
    // 5 entries, nodes 3 and 4 are made. A node's place in `eintragsknoten` must equal its index
    // in the model, as the click handler and `zeigeAktiv` rely on it.
    for (std::size_t i = schritte.anhaengenAb; i < eintraege.size(); ++i) {
        const Dom eintrag = Dom::neu("li", t.eintraege);
        eintrag.attribut("role", "option");
        eintrag.attribut("id", eintragId(element.gestalt(), i));
        eintrag.attribut("aria-selected", "false");
        eintrag.text(eintraege[i]);
        // A press on an entry keeps the focus in the field; the click picks it.
        bindung.hoere(eintrag, "mousedown", Domereignis::ZeigerRunter, [] { ereignis::verhindere(); });
        // The control is const here but picking changes it, so it is looked up through its field.
        // `baueListe` must have called `ordneZu` before any entry is made.
        Steuerelement* e = bindung.element(t.feld);
        bindung.hoere(eintrag, "click", Domereignis::Klick, [&bindung, e, i] {
            schliesseListe(bindung, *e);
            waehleAus(bindung, *e, static_cast<int>(i));
        });
        t.eintragsknoten.push_back(eintrag);
    }
    // Stored last, as the basis for the next comparison.
    t.gezeigt = eintraege;
    return true;
}

}  // namespace

// Builds the nodes, ties the field to its control, adds the listeners and then shows the first
// state. The parts are stored in `Teile`, where the other functions find them.
void baueListe(Bindung& bindung, Steuerelement& element, Dom eltern) {
    const Gestalt& g = element.gestalt();
    Teile& t = bindung.teile(element);
    t.huelle = Dom::neu("div", eltern);
    t.feld = Dom::neu("input", t.huelle);
    t.knopf = Dom::neu("button", t.huelle);
    t.eintraege = Dom::neu("ul", t.huelle);
    t.feld.attribut("id", feldId(g));
    t.feld.attribut("type", "text");
    t.feld.attribut("role", "combobox");
    t.feld.attribut("aria-autocomplete", "none");
    t.feld.attribut("aria-expanded", "false");
    t.feld.attribut("aria-controls", eintraegeId(g));
    t.feld.attribut("autocomplete", "off");
    t.feld.attribut("autocorrect", "off");
    t.feld.attribut("autocapitalize", "off");
    t.feld.attribut("spellcheck", "false");
    t.knopf.attribut("type", "button");
    // The button is no tab stop of its own; the keyboard opens the entries from the field with
    // Alt+Down or F4.
    t.knopf.attribut("tabindex", "-1");
    t.knopf.attribut("aria-label", "Einträge");
    t.knopf.attribut("aria-expanded", "false");
    t.knopf.attribut("aria-controls", eintraegeId(g));
    t.knopf.klasse("aufklapper");
    t.eintraege.attribut("id", eintraegeId(g));
    t.eintraege.attribut("role", "listbox");
    t.eintraege.schalter("hidden", true);
    bindung.ordneZu(element, t.feld);

    bindung.hoere(t.feld, "keydown", Domereignis::Taste, [&bindung, &element] { listentaste(bindung, element); });
    bindung.hoere(t.feld, "input", Domereignis::Eingabe, [&bindung, &element] { getippt(bindung, element); });
    // Leaving the field closes the entries without picking the highlighted one.
    bindung.hoere(t.feld, "blur", Domereignis::FokusWeg, [&bindung, &element] { schliesseListe(bindung, element); });
    // Without this a press on the button would take the focus from the field; the blur would close
    // the open entries, and the click that follows would open them again.
    bindung.hoere(t.knopf, "mousedown", Domereignis::ZeigerRunter, [] { ereignis::verhindere(); });
    bindung.hoere(t.knopf, "click", Domereignis::Klick, [&bindung, &element] {
        Teile& teile = bindung.teile(element);
        if (teile.offen) {
            schliesseListe(bindung, element);
        } else {
            oeffne(bindung, element);
        }
        const Bindung::Zeigen zeigen(bindung);
        teile.feld.fokus();
    });
    richteFokusEin(bindung, element);
    // Entries come before the selection, which needs their nodes to mark one.
    zeigeEintraege(bindung, element);
    zeigeAuswahl(bindung, element);
}

void zeigeListe(Bindung& bindung, const Steuerelement& element) {
    if (bindung.inAktion()) {
        // During an action a list is cleared and filled one entry at a time: shown once, when it is done.
        bindung.schiebeAuf(element);
        return;
    }
    zeigeStand(bindung, element);
}

void zeigeStand(Bindung& bindung, const Steuerelement& element) {
    // Fitting measures the entries' texts, so it is done just when they changed. The selection and
    // text can change without them and are compared on every call.
    if (zeigeEintraege(bindung, element)) passeEin(bindung, element);
    zeigeAuswahl(bindung, element);
}

// Called from keys, clicks, typing, blur and a rebuild of the entries, often twice for one
// gesture; the check for a closed list makes the second call do nothing. The model is not told, so
// closing alone picks no entry.
void schliesseListe(Bindung& bindung, const Steuerelement& element) {
    Teile& t = bindung.teile(element);
    if (!t.offen) return;
    const Bindung::Zeigen zeigen(bindung);
    t.offen = false;
    // Resets the highlight to -1, so a later Return cannot pick an entry from an earlier opening.
    zeigeAktiv(t, element.gestalt(), -1);
    t.huelle.klasse("offen", false);
    t.eintraege.schalter("hidden", true);
    t.feld.attribut("aria-expanded", "false");
    t.knopf.attribut("aria-expanded", "false");
}

}  // namespace orva::web
