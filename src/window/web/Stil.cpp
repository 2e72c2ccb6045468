// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// orva-web-stil VORLAGE ZIEL: writes the page's stylesheet from its template when the site is built. What comes from
// the window's layout takes the place of the template's marks: each control's place and size in CSS pixels (twips at 96
// an inch), its font and colour and its place in the stacking order, the width below which the page stands in one
// column, and the page's colours for a light and a dark scheme, each text moved just far enough from its background to
// be readable (window/Kontrast.h).
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "window/Kontrast.h"
#include "window/Layout.h"
#include "window/web/Seite.h"

namespace {

using namespace orva;
using namespace orva::web;

// Between the page's edge and the window.
constexpr int Seitenrand = 8;

// The narrowest page that holds the window beside its margins.
int breitseite() { return px(Layout().front().width) + 2 * Seitenrand; }

std::string css(Farbe farbe) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", farbe.rot, farbe.gruen, farbe.blau);
    return text;
}

constexpr Farbe rgb(unsigned wert) {
    return {static_cast<std::uint8_t>(wert >> 16), static_cast<std::uint8_t>(wert >> 8),
            static_cast<std::uint8_t>(wert)};
}

// A scheme's base colours, as a desktop's would give them; the colours of text and outlines are moved from them.
struct Grundfarben {
    Farbe grund, text, knopf, gedrueckt, linie, aus, fokus;
};

constexpr Grundfarben Hell{rgb(0xf0f0f0), rgb(0x000000), rgb(0xe1e1e1), rgb(0xcccccc),
                           rgb(0x7a7a7a), Grau,          rgb(0x0067c0)};
constexpr Grundfarben Dunkel{rgb(0x202124), rgb(0xe8eaed), rgb(0x3c4043), rgb(0x5f6368),
                             rgb(0x80868b), rgb(0x9aa0a6), rgb(0x8ab4f8)};

std::string farben(const Grundfarben& f) {
    std::ostringstream aus;
    aus << "--grund: " << css(f.grund) << "; --text: " << css(genugAbstand(f.text, f.grund))
        << "; --knopf: " << css(f.knopf) << "; --gedrueckt: " << css(f.gedrueckt)
        << "; --knopftext: " << css(genugAbstand(f.text, f.knopf))
        << "; --linie: " << css(genugAbstand(f.linie, f.grund, Umrisskontrast))
        << "; --aus: " << css(genugAbstand(f.aus, f.knopf))
        << "; --fokus: " << css(genugAbstand(f.fokus, f.grund, Umrisskontrast)) << "; --markiert: " << css(Markiert)
        << "; --markiert-text: " << css(genugAbstand(Weiss, Markiert)) << ";";
    return aus.str();
}

std::string farbschemen() {
    return ":root { color-scheme: light dark; " + farben(Hell) +
           " }\n@media (prefers-color-scheme: dark) {\n  :root { " + farben(Dunkel) + " }\n}";
}

// Where a control's colour goes: a list's field and entries, or the box itself.
std::string farbregeln(const Gestalt& g) {
    if (!g.backColor) return {};
    const Farbe grund = *g.backColor;
    const std::string id = "#" + huellenId(g);
    const std::string ziel = g.typ == Typ::Liste ? id + " > input, " + id + " > ul" : id;
    const std::string aus = g.typ == Typ::Liste ? id + " > input:disabled" : id + ":disabled";
    return ziel + " { background-color: " + css(grund) + "; color: " + css(feldtext(grund, true)) + "; }\n" + aus +
           " { color: " + css(feldtext(grund, false)) + "; }\n";
}

// Right-aligned text; the one column aligns a caption with its field below it, and only a field's value keeps it.
std::string rechts(const Gestalt& g) { return g.ausrichtung == Ausrichtung::Rechts ? " text-align: right;" : ""; }

// A control's font, colour and place in the stacking order, on every page.
std::string gestaltregel(const Gestalt& g, int stapel) {
    std::ostringstream aus;
    aus << "#" << huellenId(g) << " { z-index: " << stapel << "; font-family: " << familien(g.schrift)
        << "; font-weight: " << (g.schrift.fett ? "bold" : "normal") << "; --groesse: " << punkte(g.schrift.groesse)
        << ";" << (g.typ == Typ::Textfeld ? rechts(g) : "") << " }\n";
    return aus.str() + farbregeln(g);
}

// A control's place and size, and its alignment, where the page holds the window.
std::string ort(const Gestalt& g) {
    std::ostringstream aus;
    aus << "  #" << huellenId(g) << " { left: " << px(g.left) << "px; top: " << px(g.top)
        << "px; width: " << px(g.width) << "px; height: " << px(g.height) << "px;"
        << (g.typ == Typ::Textfeld ? "" : rechts(g)) << " }\n";
    return aus.str();
}

std::string steuerelemente() {
    std::string regeln;
    std::string orte;
    int stapel = 0;
    for (const Gestalt& g : Layout()) {
        if (g.typ == Typ::Fenster) {
            regeln += ".fenster { font-family: " + familien(g.schrift) + "; font-size: " + punkte(g.schrift.groesse) +
                      "; }\n";
            orte += "  .fenster { width: " + std::to_string(px(g.width)) +
                    "px; height: " + std::to_string(px(g.height)) + "px; }\n";
            continue;
        }
        regeln += gestaltregel(g, ++stapel);
        orte += ort(g);
    }
    return regeln + "@media (min-width: " + std::to_string(breitseite()) + "px) {\n" + orte + "}";
}

// A mark the template has that nothing took the place of: "@" and a capital, letters, "@".
bool restmarke(const std::string& text) {
    for (auto stelle = text.find('@'); stelle != std::string::npos; stelle = text.find('@', stelle + 1)) {
        std::size_t ende = stelle + 1;
        while (ende < text.size() && std::isalpha(static_cast<unsigned char>(text[ende]))) ++ende;
        if (ende > stelle + 1 && ende < text.size() && text[ende] == '@' &&
            std::isupper(static_cast<unsigned char>(text[stelle + 1])))
            return true;
    }
    return false;
}

void ersetze(std::string& text, const std::string& marke, const std::string& durch) {
    const std::string voll = "@" + marke + "@";
    for (auto stelle = text.find(voll); stelle != std::string::npos; stelle = text.find(voll, stelle + durch.size()))
        text.replace(stelle, voll.size(), durch);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: orva-web-stil VORLAGE ZIEL\n";
        return 2;
    }
    std::ifstream vorlage(argv[1], std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(vorlage), std::istreambuf_iterator<char>()};
    if (!vorlage) {
        std::cerr << "orva-web-stil: cannot read " << argv[1] << "\n";
        return 1;
    }
    const Gestalt& fenster = Layout().front();
    ersetze(text, "Farben", farbschemen());
    ersetze(text, "Steuerelemente", steuerelemente());
    ersetze(text, "Schmal", std::to_string(breitseite() - 1) + ".98");
    ersetze(text, "Seitenrand", std::to_string(Seitenrand));
    ersetze(text, "Familien", familien(fenster.schrift));
    const std::pair<const char*, int> masse[] = {
        {"Feldrand", Feldrand},         {"Feldpolster", Feldpolster},   {"Knopfrand", Knopfrand},
        {"Knopfpolster", Knopfpolster}, {"Optionskreis", Optionskreis}, {"Optionsabstand", Optionsabstand},
        {"Aufklapper", Aufklapper},     {"Titeleinzug", Titeleinzug},   {"Titelpolster", Titelpolster},
    };
    for (const auto& [marke, wert] : masse) ersetze(text, marke, std::to_string(wert));
    if (restmarke(text)) {
        std::cerr << "orva-web-stil: a mark of the template is left\n";
        return 1;
    }
    std::ofstream ziel(argv[2], std::ios::binary);
    ziel << text;
    return ziel.good() ? 0 : 1;
}
