// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/Tastatur.h"

#include <algorithm>

namespace orva {

// Answers where Tab and the arrow keys lead, computed afresh from the form at each call, with no
// state kept here. Tabziel walks Tabstopps, which is Tabfolge cut down by IstTabstopp, and that
// asks Gruppenhalt for the option group's one stop. Pfeilziel walks Optionsgruppe instead, by
// place and not by tab index.
std::vector<Steuerelement*> Optionsgruppe(const Form1& form) {
    std::vector<Steuerelement*> gruppe;
    for (Steuerelement* e : form.Steuerelemente())
        if (e->typ() == Typ::Optionsfeld) gruppe.push_back(e);
    std::stable_sort(gruppe.begin(), gruppe.end(), [](const Steuerelement* a, const Steuerelement* b) {
        return a->gestalt().top < b->gestalt().top;
    });
    return gruppe;
}

Steuerelement* Gruppenhalt(const Form1& form) {
    Steuerelement* halt = nullptr;
    for (Steuerelement* option : form.Steuerelemente()) {
        if (option->typ() != Typ::Optionsfeld || !form.KannFokusHalten(*option)) continue;
        // A selected button that cannot hold the focus was skipped above, so the stop then falls
        // to the lowest tab index among the rest.
        if (option->Value()) return option;
        if (!halt || option->gestalt().tabIndex < halt->gestalt().tabIndex) halt = option;
    }
    return halt;
}

bool IstTabstopp(const Form1& form, const Steuerelement& element) {
    if (!form.KannFokusHalten(element)) return false;
    return element.typ() != Typ::Optionsfeld || &element == Gruppenhalt(form);
}

bool NimmtFokus(Typ typ) { return typ != Typ::Fenster && typ != Typ::Rahmen && typ != Typ::Beschriftung; }

std::vector<Steuerelement*> Tabfolge(const Form1& form) {
    std::vector<Steuerelement*> folge;
    for (Steuerelement* e : form.Steuerelemente())
        if (NimmtFokus(e->typ())) folge.push_back(e);
    std::stable_sort(folge.begin(), folge.end(), [](const Steuerelement* a, const Steuerelement* b) {
        return a->gestalt().tabIndex < b->gestalt().tabIndex;
    });
    return folge;
}

std::vector<Steuerelement*> Tabstopps(const Form1& form) {
    std::vector<Steuerelement*> stopps = Tabfolge(form);
    // Erasing keeps the order by tab index, which the binary search in Tabziel relies on.
    std::erase_if(stopps, [&form](const Steuerelement* e) { return !IstTabstopp(form, *e); });
    return stopps;
}

Steuerelement* Tabziel(const Form1& form, const Steuerelement* von, bool rueckwaerts) {
    const std::vector<Steuerelement*> stopps = Tabstopps(form);
    if (stopps.empty()) return nullptr;
    const auto n = static_cast<int>(stopps.size());
    // The start when von is null: the last stop backwards, otherwise the first.
    int i = rueckwaerts ? n - 1 : 0;
    if (const auto stelle = std::find(stopps.begin(), stopps.end(), von); stelle != stopps.end()) {
        i = static_cast<int>(stelle - stopps.begin()) + (rueckwaerts ? -1 : 1);
    } else if (von) {
        // Finds the first stop whose tab index is not below von's. With stops at 2, 5 and 9 and
        // von at 6 that is 9: forwards goes there, backwards to the one before it, 5.
        const auto danach = std::lower_bound(stopps.begin(), stopps.end(), von->gestalt().tabIndex,
                                             [](const Steuerelement* e, int t) { return e->gestalt().tabIndex < t; });
        i = static_cast<int>(danach - stopps.begin()) - (rueckwaerts ? 1 : 0);
    }
    // Here i lies between -1 and n; adding n first keeps the remainder from going negative, so -1
    // becomes the last stop and n the first.
    return stopps[static_cast<std::size_t>((i + n) % n)];
}

Steuerelement* Pfeilziel(const Form1& form, const Steuerelement& option, int schritt) {
    const std::vector<Steuerelement*> gruppe = Optionsgruppe(form);
    const auto n = static_cast<int>(gruppe.size());
    const auto stelle = std::find(gruppe.begin(), gruppe.end(), &option);
    if (stelle == gruppe.end() || schritt == 0) return nullptr;
    int i = static_cast<int>(stelle - gruppe.begin());
    // At most n - 1 steps, so each other button is tried once and option itself is never returned.
    for (int versuch = 1; versuch < n; ++versuch) {
        i = ((i + (schritt > 0 ? 1 : -1)) % n + n) % n;
        Steuerelement* naechste = gruppe[static_cast<std::size_t>(i)];
        if (form.KannFokusHalten(*naechste)) return naechste;
    }
    return nullptr;
}

}  // namespace orva
