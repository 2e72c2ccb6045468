// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/web/Seite.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "window/Twips.h"

namespace orva::web {

// Turns layout records into the strings and sizes that the page and its stylesheet share: element
// ids, box classes, CSS fonts and the pixels left for text. The ids grow from the control's layout
// name, so code that makes an element and code that writes a rule for it agree by calling the same
// function. Sizes go from twips to CSS pixels first (1440 twips are 96), and only then do borders
// and paddings come off. No state is kept, so the calls need no order.
int px(int twips) { return zuPixeln(twips, CssDpi); }

std::string huellenId(const Gestalt& gestalt) { return gestalt.name; }

std::string feldId(const Gestalt& gestalt) {
    if (gestalt.typ == Typ::Liste || gestalt.typ == Typ::Optionsfeld) return std::string(gestalt.name) + "-feld";
    return gestalt.name;
}

std::string titelId(const Gestalt& gestalt) { return std::string(gestalt.name) + "-titel"; }
std::string eintraegeId(const Gestalt& gestalt) { return std::string(gestalt.name) + "-eintraege"; }
std::string eintragId(const Gestalt& gestalt, std::size_t index) {
    return std::string(gestalt.name) + "-" + std::to_string(index);
}

const char* klasse(Typ typ) {
    switch (typ) {
        case Typ::Fenster: return "fenster";
        case Typ::Rahmen: return "rahmen";
        case Typ::Beschriftung: return "beschriftung";
        case Typ::Schaltflaeche: return "knopf";
        case Typ::Liste: return "liste";
        case Typ::Textfeld: return "textfeld";
        case Typ::Optionsfeld: return "option";
    }
    return "";
}

std::string familien(const Schrift& schrift) {
    constexpr std::array<std::string_view, 4> ersatz = {"MS Sans Serif", "Arial", "Liberation Sans", "DejaVu Sans"};
    std::string liste = "\"" + schrift.name + "\"";
    // The stand-ins after the layout's own family: an Arial of the layout skips the MS Sans Serif before it.
    const auto* eigene = std::find(ersatz.begin(), ersatz.end(), schrift.name);
    for (const auto* f = eigene == ersatz.end() ? ersatz.begin() : eigene + 1; f != ersatz.end(); ++f)
        liste += ", \"" + std::string(*f) + "\"";
    return liste + ", sans-serif";
}

std::string punkte(double groesse) {
    char text[32];
    // %g drops trailing zeros: 8.0 becomes "8pt", 8.25 becomes "8.25pt".
    std::snprintf(text, sizeof text, "%gpt", groesse);
    return text;
}

std::string cssSchrift(const Schrift& schrift, double groesse) {
    // The CSS shorthand wants the weight before the size and the families last.
    return std::string(schrift.fett ? "bold " : "") + punkte(groesse) + " " + familien(schrift);
}

int textbreite(const Gestalt& gestalt) {
    const int breite = px(gestalt.width);
    switch (gestalt.typ) {
        case Typ::Rahmen: return breite - 2 * (Titeleinzug + Titelpolster);
        case Typ::Schaltflaeche: return breite - 2 * (Knopfrand + Knopfpolster);
        case Typ::Optionsfeld: return breite - Optionskreis - 2 * Optionsabstand;
        // The opening button stands on one side only, so it comes off once: 100 pixels leave 100 -
        // 2 * (1 + 2) - 16 = 78.
        case Typ::Liste: return breite - 2 * (Feldrand + Feldpolster) - Aufklapper;
        case Typ::Textfeld: return breite - 2 * (Feldrand + Feldpolster);
        case Typ::Fenster:
        case Typ::Beschriftung: break;
    }
    return breite;
}

}  // namespace orva::web
