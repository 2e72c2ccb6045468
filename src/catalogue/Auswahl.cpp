// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Selecting a category and showing the symbols of the chosen units.
#include "catalogue/Kategorie.h"
#include "window/Form1.h"

namespace orva {

namespace {

// Links the option buttons to their categories and fills the form from the chosen one. A button's
// click handler loads the two unit lists and, for categories with a table, the form's Faktor
// array. Selecting the first list entries then raises the list clicks, which look the category up
// again through the buttons and show its symbols. The button must therefore already read as
// selected when its handler runs.
struct Kategorieknopf {
    Steuerelement Form1::*option;
    const Kategorie* kategorie;
};

// Each category's option button, from top to bottom.
// clang-format off
constexpr Kategorieknopf Kategorieknoepfe[] = {
    {&Form1::OptLaenge,      &Laenge},
    {&Form1::OptMasse,       &Masse},
    {&Form1::OptZeit,        &Zeit},
    {&Form1::OptTemp,        &Temperatur},
    {&Form1::OptBin,         &Datengroessen},
    {&Form1::OptRoem,        &Roemisch},
    {&Form1::OptFlaeche,     &Flaeche},
    {&Form1::OptVolumen,     &Volumen},
    {&Form1::OptVolStrom,    &Volumenstrom},
    {&Form1::OptMassenStrom, &Massenstrom},
    {&Form1::OptDichte,      &Dichte},
    {&Form1::OptDruck,       &Druck},
    {&Form1::OptLeistung,    &Leistung},
    {&Form1::OptArbeit,      &Arbeit},
    {&Form1::OptKraft,       &Kraft},
};
// clang-format on

}  // namespace

// Compares addresses, so only this form's own control matches; a copy or another form's button
// gives null.
const Kategorie* Form1::KategorieVon(const Steuerelement& option) const {
    for (const Kategorieknopf& k : Kategorieknoepfe)
        if (&(this->*k.option) == &option) return k.kategorie;
    return nullptr;
}

// The first selected button in table order wins; null means none is selected, which the list
// handlers must check.
const Kategorie* Form1::GewaehlteKategorie() const {
    for (const Kategorieknopf& k : Kategorieknoepfe)
        if ((this->*k.option).Value()) return k.kategorie;
    return nullptr;
}

namespace {

// Both lists are emptied and filled in the order of the units, so a list index is also the unit's
// index in the category and in its factor table.
void FuelleListen(Form1& f, const Kategorie& k) {
    f.Combo1.Clear();
    f.Combo2.Clear();
    for (const Einheit& e : k.einheiten) f.Combo1.AddItem(e.gegebenText);
    for (const Einheit& e : k.einheiten) f.Combo2.AddItem(e.gesuchtText);
    // Each assignment raises the list's Click, which shows the symbol before the next step.
    f.Combo1.setListIndex(0);
    f.Combo2.setListIndex(0);
    f.Label8.setCaption(k.erlaeuterung);
}

}  // namespace

void Form1::Einrichten(const Kategorie& k) {
    Command1.setVisible(true);
    Combo3.setEnabled(true);
    Label6.setEnabled(true);
    ComRoem.setVisible(false);
    FuelleListen(*this, k);
    // Without a table the Faktor array keeps the values of the category before.
    if (!k.faktoren) return;
    const int n = k.anzahl();
    for (int g = 0; g < n; ++g) {
        for (int s = 0; s < n; ++s) {
            // The table is stored row by row by given unit, while Faktor has the sought unit
            // first. Byte to bit (g = 1, s = 0, n = 6) reads cell 6, which is 8, into
            // Faktor[0][1]. A computed cell divides another Faktor cell, so its source must come
            // earlier in this loop order, or it would use a value left by the previous category.
            const BerechneteZelle* b = k.berechnet;
            if (b && b->gesucht == s && b->gegeben == g)
                Faktor[s][g] = Faktor[b->quelleGesucht][b->quelleGegeben] / Wert(static_cast<std::int16_t>(b->divisor));
            else
                Faktor[s][g] = ZahlAlsWert(k.faktoren[g * n + s]);
        }
    }
}

// Swaps the controls that Einrichten swaps back, and leaves Faktor untouched.
void Form1::Optroem_Click() {
    Command1.setVisible(false);
    Combo3.setEnabled(false);
    Label6.setEnabled(false);
    ComRoem.setVisible(true);
    FuelleListen(*this, Roemisch);
}

void Form1::Combo1_Click() {
    const Kategorie* k = GewaehlteKategorie();
    const int i = Combo1.ListIndex();
    // Outside the valid range, such as with no entry selected, the old symbol stays.
    if (k && i >= 0 && i < k->anzahl()) Label3.setCaption(k->einheiten[static_cast<std::size_t>(i)].gegebenSymbol);
}

void Form1::Combo2_Click() {
    // Cleared before the checks, so it empties even when no category or entry is selected.
    Label7.setCaption("");
    const Kategorie* k = GewaehlteKategorie();
    const int i = Combo2.ListIndex();
    if (k && i >= 0 && i < k->anzahl()) Label4.setCaption(k->einheiten[static_cast<std::size_t>(i)].gesuchtSymbol);
}

void Form1::OptLaenge_Click() { Einrichten(Laenge); }
void Form1::OptMasse_Click() { Einrichten(Masse); }
void Form1::OptZeit_Click() { Einrichten(Zeit); }
void Form1::OptTemp_Click() { Einrichten(Temperatur); }
void Form1::Optbin_Click() { Einrichten(Datengroessen); }
void Form1::OptFlaeche_Click() { Einrichten(Flaeche); }
void Form1::OptVolumen_Click() { Einrichten(Volumen); }
void Form1::OptVolStrom_Click() { Einrichten(Volumenstrom); }
void Form1::OptMassenStrom_Click() { Einrichten(Massenstrom); }
void Form1::OptDichte_Click() { Einrichten(Dichte); }
void Form1::OptDruck_Click() { Einrichten(Druck); }
void Form1::OptLeistung_Click() { Einrichten(Leistung); }
void Form1::OptArbeit_Click() { Einrichten(Arbeit); }
void Form1::OptKraft_Click() { Einrichten(Kraft); }

}  // namespace orva
