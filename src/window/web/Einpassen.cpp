// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/web/Einpassen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "window/Einpassung.h"
#include "window/web/Seite.h"

namespace orva::web {

namespace {

// The padding above and below a field's line that the stylesheet would give it.
constexpr int Feldluft = 1;

// Gives a measure of widths for one font at one size. The CSS font string is built once and
// captured by value, so the measure can be called again and again and does not depend on `schrift`
// staying alive. Widths round up: 40.2 becomes 41, so a text is not taken for narrower than it is.
// The view is copied into a string because the call needs a terminating null.
Textbreite breiteIn(const Schrift& schrift, double groesse) {
    return [css = cssSchrift(schrift, groesse)](std::string_view text) {
        return static_cast<int>(std::ceil(orva_dom_textbreite(css.c_str(), std::string(text).c_str())));
    };
}

// Rounded up like the widths, so that a line of 15.3 pixels is given 16.
int zeilenhoehe(const Schrift& schrift, double groesse) {
    return static_cast<int>(std::ceil(orva_dom_schrifthoehe(cssSchrift(schrift, groesse).c_str())));
}

// At the font's own size the property is taken away instead of set, so a size left by an earlier
// fit does not stay on the box.
void setzeGroesse(const Teile& t, const Schrift& schrift, double groesse) {
    if (groesse == schrift.groesse)
        t.huelle.ohneStil("--passend");
    else
        t.huelle.stil("--passend", punkte(groesse));
}

// Finds one size for all the texts together: a probe passes when every text fits the width, so the
// widest decides. With no texts every probe passes.
void passeSchriftEin(const Teile& t, const Gestalt& g, const std::vector<std::string>& texte) {
    const int breite = textbreite(g);
    const double groesse = passendeGroesse(g.schrift.groesse, [&](double probe) {
        const Textbreite mass = breiteIn(g.schrift, probe);
        return std::all_of(texte.begin(), texte.end(),
                           [&](const std::string& text) { return passtInZeile(text, mass, breite); });
    });
    setzeGroesse(t, g.schrift, groesse);
}

// Gives a field's line its font's whole height.
void gibSchriftRaum(const Teile& t, const Gestalt& g) {
    // The border counts twice, above and below the line.
    const int hoehe = px(g.height) - 2 * Feldrand;
    const Feldraum raum = feldraum(
        hoehe, g.schrift.groesse, [&g](double groesse) { return zeilenhoehe(g.schrift, groesse); }, Feldluft, Feldluft);
    setzeGroesse(t, g.schrift, raum.groesse.value_or(g.schrift.groesse));
    t.feld.stil("padding-top", std::to_string(raum.oben) + "px");
    t.feld.stil("padding-bottom", std::to_string(raum.unten) + "px");
}

// The line height is measured at the size given, so it has to be set again whenever the font's
// size changes.
void setzeZeile(const Teile& t, const Schrift& schrift, double groesse) {
    t.huelle.stil("--zeile", std::to_string(zeilenhoehe(schrift, groesse)) + "px");
}

}  // namespace

void passeEin(Bindung& bindung, const Steuerelement& element) {
    const Teile& t = bindung.teile(element);
    const Gestalt& g = element.gestalt();
    switch (element.typ()) {
        case Typ::Rahmen:
        case Typ::Schaltflaeche:
        case Typ::Optionsfeld: passeSchriftEin(t, g, {element.Caption()}); break;
        case Typ::Liste:
            passeSchriftEin(t, g, element.Eintraege());
            gibSchriftRaum(t, g);
            break;
        case Typ::Textfeld: gibSchriftRaum(t, g); break;
        case Typ::Beschriftung: zeigeBeschriftung(bindung, element); break;
        case Typ::Fenster: break;
    }
}

void zeigeBeschriftung(Bindung& bindung, const Steuerelement& element) {
    const Bindung::Zeigen zeigen(bindung);
    const Teile& t = bindung.teile(element);
    const Gestalt& g = element.gestalt();
    const std::string& caption = element.Caption();
    const int hoehe = px(g.height);
    std::string tip = element.ToolTipText();
    // Whether the label wraps is decided by the line height at the font's own size, before any
    // shrinking.
    if (umbricht(hoehe, zeilenhoehe(g.schrift, g.schrift.groesse))) {
        t.huelle.klasse("umbrechend");
        t.text.text(caption);
        // The page lays the words out; the font shrinks until they fit.
        const double groesse = passendeGroesse(g.schrift.groesse, [&](double probe) {
            // Each probe is written to the page before the box is asked, since the answer depends
            // on the layout. The caption must therefore be in place before the search starts.
            setzeGroesse(t, g.schrift, probe);
            setzeZeile(t, g.schrift, probe);
            return t.huelle.passt();
        });
        // The last size probed need not be the one chosen, so size and line height are written
        // once more.
        setzeGroesse(t, g.schrift, groesse);
        setzeZeile(t, g.schrift, groesse);
    } else {
        // One line is fitted by measuring alone; the page is written when the result is known.
        const Zeilenbild bild = passeZeileEin(caption, g.schrift.groesse, px(g.width), hoehe, [&g](double groesse) {
            const int zeile = zeilenhoehe(g.schrift, groesse);
            return Schriftmasse{breiteIn(g.schrift, groesse), zeile, zeile};
        });
        t.text.text(bild.text);
        setzeGroesse(t, g.schrift, bild.groesse);
        setzeZeile(t, g.schrift, bild.groesse);
        // A cut caption can no longer be read in full on the label, so it goes into the tool tip.
        if (bild.geschnitten) tip = tipMitText(tip, caption);
    }
    // Taking the attribute away clears a tip that an earlier, cut caption left behind.
    if (tip.empty())
        t.huelle.ohneAttribut("title");
    else
        t.huelle.attribut("title", tip);
}

}  // namespace orva::web
