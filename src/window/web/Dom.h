// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

// The page as the binding reaches it (dom.js): each element a number, texts passed as UTF-8 and set as text
// (textContent, value, attributes), never parsed as HTML.

#include <string>
#include <string_view>

extern "C" {
void orva_dom_start();
void orva_dom_bereit();
int orva_dom_finde(const char* id);
int orva_dom_neu(const char* tag, int eltern);
void orva_dom_entferne(int knoten);
void orva_dom_text(int knoten, const char* text);
void orva_dom_wert(int knoten, const char* text);
char* orva_dom_lies_wert(int knoten);
void orva_dom_attribut(int knoten, const char* name, const char* wert);
void orva_dom_stil(int knoten, const char* eigenschaft, const char* wert);
void orva_dom_klasse(int knoten, const char* name, int an);
void orva_dom_schalter(int knoten, const char* name, int an);
void orva_dom_fokus(int knoten, int sichtbar);
int orva_dom_hat_fokus(int knoten);
int orva_dom_auswahl(int knoten, int ende);
void orva_dom_setze_auswahl(int knoten, int von, int bis);
void orva_dom_sichtbar_machen(int knoten);
int orva_dom_passt(int knoten);
void orva_dom_hoere(int knoten, const char* typ, int art);
void orva_dom_verhindere();
char* orva_dom_ereignis_text(const char* feld);
int orva_dom_ereignis_umschalter();
int orva_dom_zeiger_zuletzt();
double orva_dom_textbreite(const char* schrift, const char* text);
double orva_dom_schrifthoehe(const char* schrift);
void orva_dom_titel(const char* text);
void orva_dom_drucke();
int orva_dom_schliesse();
}

namespace orva::web {

// What the page tells the binding; the number each is registered with comes back with it.
enum class Domereignis : int {
    Klick = 1,
    Fokus,       // the element received the focus
    FokusWeg,    // the focus left the element and what it holds
    Taste,       // a key went down
    VorEingabe,  // text is about to change (beforeinput)
    Eingabe,     // text changed (input)
    KompositionAnfang,
    KompositionEnde,
    ZeigerRunter,  // a mouse button, pen or finger went down
};

// The modifiers of orva_dom_ereignis_umschalter.
namespace umschalter {
inline constexpr int Umschalt = 1, Strg = 2, Alt = 4, Meta = 8, Komposition = 16;
}

// An element of the page by its number; 0 is none.
class Dom {
public:
    Dom() = default;
    explicit Dom(int knoten) : knoten_(knoten) {}
    static Dom finde(const char* id) { return Dom(orva_dom_finde(id)); }
    static Dom neu(const char* tag, Dom eltern) { return Dom(orva_dom_neu(tag, eltern.knoten_)); }

    int knoten() const noexcept { return knoten_; }
    explicit operator bool() const noexcept { return knoten_ != 0; }
    friend bool operator==(Dom a, Dom b) { return a.knoten_ == b.knoten_; }

    void entferne() const { orva_dom_entferne(knoten_); }
    void text(const std::string& text) const { orva_dom_text(knoten_, text.c_str()); }
    void wert(const std::string& text) const { orva_dom_wert(knoten_, text.c_str()); }
    std::string wert() const;
    void attribut(const char* name, const char* wert) const { orva_dom_attribut(knoten_, name, wert); }
    void attribut(const char* name, const std::string& wert) const { attribut(name, wert.c_str()); }
    void ohneAttribut(const char* name) const { orva_dom_attribut(knoten_, name, nullptr); }
    void stil(const char* eigenschaft, const std::string& wert) const {
        orva_dom_stil(knoten_, eigenschaft, wert.c_str());
    }
    void ohneStil(const char* eigenschaft) const { orva_dom_stil(knoten_, eigenschaft, nullptr); }
    void klasse(const char* name, bool an = true) const { orva_dom_klasse(knoten_, name, an ? 1 : 0); }
    // A property of the element that is true or false: hidden, disabled, checked.
    void schalter(const char* name, bool an) const { orva_dom_schalter(knoten_, name, an ? 1 : 0); }
    void fokus(bool sichtbar = false) const { orva_dom_fokus(knoten_, sichtbar ? 1 : 0); }
    bool hatFokus() const { return orva_dom_hat_fokus(knoten_) != 0; }
    // The selection of a field, in UTF-16 code units.
    int auswahlAnfang() const { return orva_dom_auswahl(knoten_, 0); }
    int auswahlEnde() const { return orva_dom_auswahl(knoten_, 1); }
    void setzeAuswahl(int von, int bis) const { orva_dom_setze_auswahl(knoten_, von, bis); }
    void sichtbarMachen() const { orva_dom_sichtbar_machen(knoten_); }
    // Whether the element's content fits its box.
    bool passt() const { return orva_dom_passt(knoten_) != 0; }
    void hoere(const char* typ, Domereignis art) const { orva_dom_hoere(knoten_, typ, static_cast<int>(art)); }

private:
    int knoten_ = 0;
};

// The event being delivered: its details, and its default action withheld.
namespace ereignis {
void verhindere();
std::string text(const char* feld);
int umschalter();
bool vomZeiger();
}  // namespace ereignis

}  // namespace orva::web
