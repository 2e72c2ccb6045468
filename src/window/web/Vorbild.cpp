// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Writes the page with the window in it as it stands when ORVA has started, so that the browser shows it before the
// program has loaded: the binding builds the window and the model loads it as on the page, but into a tree of
// elements held here, which is then written as HTML into the page's template. Every element the binding made
// carries its number (data-k); the program on the page takes those elements over in the same order instead of
// making them (dom.js). What needs the browser's measure of texts (the fitted font sizes, the lines' heights) is left
// to the program on the page; so is every inline style, which the page's Content-Security-Policy forbids.
//
//     orva-web-vorbild TEMPLATE PAGE

#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Aufzeichnung.h"
#include "window/Form1.h"
#include "window/web/Dom.h"
#include "window/web/WebFenster.h"

namespace {

struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attribute;
    std::vector<std::string> klassen;
    std::vector<std::pair<std::string, bool>> schalter;  // hidden, disabled, checked
    std::optional<std::string> wert;
    std::optional<std::string> text;
    std::vector<int> kinder;
    int eltern = 0;
    int nummer = 0;  // the how-manieth element the binding made; 0 for the page's own
};

struct Baum {
    std::vector<Element> elemente{Element{}};
    std::vector<std::pair<std::string, int>> seitenelemente;
    int gemacht = 0;
    int fokus = 0;
    std::string titel;
};

Baum& baum() {
    static Baum b;
    return b;
}

Element& element(int k) { return baum().elemente.at(static_cast<std::size_t>(k)); }

template <typename Liste, typename Wert>
void setze(Liste& liste, const std::string& name, Wert wert) {
    for (auto& [n, w] : liste)
        if (n == name) {
            w = std::move(wert);
            return;
        }
    liste.emplace_back(name, std::move(wert));
}

void loese(int k) {
    Element& e = element(k);
    if (e.eltern == 0) return;
    std::vector<int>& geschwister = element(e.eltern).kinder;
    std::erase(geschwister, k);
    e.eltern = 0;
}

char* kopie(std::string_view text) {
    auto* c = static_cast<char*>(std::malloc(text.size() + 1));
    if (!c) return nullptr;
    std::memcpy(c, text.data(), text.size());
    c[text.size()] = '\0';
    return c;
}

void maskiere(std::ostream& aus, std::string_view text, bool imAttribut) {
    for (const char c : text) {
        switch (c) {
            case '&': aus << "&amp;"; break;
            case '<': aus << "&lt;"; break;
            case '>': aus << "&gt;"; break;
            case '"':
                if (imAttribut) {
                    aus << "&quot;";
                    break;
                }
                [[fallthrough]];
            default: aus << c;
        }
    }
}

void attribut(std::ostream& aus, std::string_view name, std::string_view wert) {
    aus << ' ' << name << "=\"";
    maskiere(aus, wert, true);
    aus << '"';
}

// An element with what it holds, without a blank between elements: the page lays the window's parts out inline.
void schreibe(std::ostream& aus, int k) {
    const Element& e = element(k);
    aus << '<' << e.tag;
    for (const auto& [name, wert] : e.attribute) attribut(aus, name, wert);
    if (!e.klassen.empty()) {
        std::string klassen;
        for (const std::string& klasse : e.klassen) klassen += (klassen.empty() ? "" : " ") + klasse;
        attribut(aus, "class", klassen);
    }
    for (const auto& [name, an] : e.schalter)
        if (an) aus << ' ' << name;
    if (e.wert) attribut(aus, "value", *e.wert);
    if (k == baum().fokus) aus << " autofocus";
    if (e.nummer) attribut(aus, "data-k", std::to_string(e.nummer));
    aus << '>';
    if (e.tag == "input") return;
    if (e.text)
        maskiere(aus, *e.text, false);
    else
        for (const int kind : e.kinder) schreibe(aus, kind);
    aus << "</" << e.tag << '>';
}

int seitenelement(std::string_view id) {
    for (const auto& [name, k] : baum().seitenelemente)
        if (name == id) return k;
    return 0;
}

// Puts `neu` in the place of the one `alt` in `text`; false if it is not there exactly once.
bool ersetze(std::string& text, std::string_view alt, std::string_view neu) {
    const std::size_t stelle = text.find(alt);
    if (stelle == std::string::npos || text.find(alt, stelle + 1) != std::string::npos) return false;
    text.replace(stelle, alt.size(), neu);
    return true;
}

}  // namespace

extern "C" {

void orva_dom_start() {}

int orva_dom_finde(const char* id) {
    if (const int k = seitenelement(id)) return k;
    baum().elemente.push_back(Element{.tag = "div"});
    const int k = static_cast<int>(baum().elemente.size()) - 1;
    baum().seitenelemente.emplace_back(id, k);
    return k;
}

int orva_dom_neu(const char* tag, int eltern) {
    Baum& b = baum();
    b.elemente.push_back(Element{.tag = tag, .eltern = eltern, .nummer = ++b.gemacht});
    const int k = static_cast<int>(b.elemente.size()) - 1;
    if (eltern) element(eltern).kinder.push_back(k);
    return k;
}

void orva_dom_entferne(int k) { loese(k); }

void orva_dom_text(int k, const char* text) {
    Element& e = element(k);
    for (const int kind : std::vector<int>(e.kinder)) loese(kind);
    e.text = text;
}

void orva_dom_wert(int k, const char* text) { element(k).wert = text; }
char* orva_dom_lies_wert(int k) { return kopie(element(k).wert.value_or("")); }

void orva_dom_attribut(int k, const char* name, const char* wert) {
    auto& liste = element(k).attribute;
    if (wert)
        setze(liste, name, std::string(wert));
    else
        std::erase_if(liste, [name](const auto& a) { return a.first == name; });
}

// Inline styles are the program's to set on the page.
void orva_dom_stil(int /*knoten*/, const char* /*eigenschaft*/, const char* /*wert*/) {}

void orva_dom_klasse(int k, const char* name, int an) {
    auto& klassen = element(k).klassen;
    std::erase(klassen, name);
    if (an) klassen.emplace_back(name);
}

void orva_dom_schalter(int k, const char* name, int an) { setze(element(k).schalter, name, an != 0); }
void orva_dom_fokus(int k, int /*sichtbar*/) { baum().fokus = k; }
int orva_dom_hat_fokus(int k) { return baum().fokus == k ? 1 : 0; }
int orva_dom_auswahl(int k, int ende) { return ende ? static_cast<int>(element(k).wert.value_or("").size()) : 0; }
void orva_dom_setze_auswahl(int /*knoten*/, int /*von*/, int /*bis*/) {}
void orva_dom_sichtbar_machen(int /*knoten*/) {}
int orva_dom_passt(int /*knoten*/) { return 1; }
void orva_dom_hoere(int /*knoten*/, const char* /*typ*/, int /*art*/) {}
void orva_dom_verhindere() {}
char* orva_dom_ereignis_text(const char* /*feld*/) { return kopie(""); }
int orva_dom_ereignis_umschalter() { return 0; }
int orva_dom_zeiger_zuletzt() { return 0; }
// No text is measured here: each fits at the layout's size until the program on the page measures it, on lines of
// the height a common sans-serif gives ("bold 8pt Arial, ...": 8 points of 96/72 pixels, 1.15 of them).
double orva_dom_textbreite(const char* /*schrift*/, const char* /*text*/) { return 0; }
double orva_dom_schrifthoehe(const char* schrift) {
    std::string_view s(schrift);
    if (s.starts_with("bold ")) s.remove_prefix(5);
    return std::strtod(std::string(s).c_str(), nullptr) * 96.0 / 72.0 * 1.15;
}
void orva_dom_titel(const char* text) { baum().titel = text; }
void orva_dom_drucke() {}
int orva_dom_schliesse() { return 0; }
void orva_dom_bereit() {}
}

namespace {

// The window built and loaded as on the page, written into the page's template.
bool schreibeSeite(std::string& seite) {
    std::ostringstream verworfen;
    orva::Aufzeichnung dienste(verworfen);
    orva::Form1 form(dienste.dienste());
    {
        using orva::web::Dom;
        orva::web::WebFenster fenster(form, Dom::finde("fenster"), Dom::finde("orva"), Dom::finde("ende"));
        form.Laden();
        fenster.zeige();
    }
    // The window's box is the page's own, with its id; what the binding set on it goes with it.
    const int kasten = seitenelement("fenster");
    element(kasten).attribute.insert(element(kasten).attribute.begin(), {"id", "fenster"});
    std::ostringstream fensterHtml;
    schreibe(fensterHtml, kasten);
    std::ostringstream titel;
    titel << "<title>";
    maskiere(titel, baum().titel, false);
    titel << "</title>";
    return ersetze(seite, "<div id=\"fenster\"></div>", fensterHtml.str()) &&
           ersetze(seite, "<title>ORVA</title>", titel.str());
}

int fuehreAus(const char* vorlage, const char* ziel) {
    std::ifstream ein(vorlage, std::ios::binary);
    std::string seite{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    if (!ein) {
        std::cerr << "orva-web-vorbild: cannot read " << vorlage << '\n';
        return 1;
    }
    if (!schreibeSeite(seite)) {
        std::cerr << "orva-web-vorbild: " << vorlage
                  << " must hold <div id=\"fenster\"></div> and <title>ORVA</title> once each\n";
        return 1;
    }
    std::ofstream aus(ziel, std::ios::binary);
    aus << seite;
    aus.close();
    if (!aus) {
        std::cerr << "orva-web-vorbild: cannot write " << ziel << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: orva-web-vorbild TEMPLATE PAGE\n";
        return 2;
    }
    try {
        return fuehreAus(argv[1], argv[2]);
    } catch (const std::exception& fehler) {
        std::cerr << "orva-web-vorbild: " << fehler.what() << '\n';
    }
    return 1;
}
