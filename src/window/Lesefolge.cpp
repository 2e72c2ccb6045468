// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/Lesefolge.h"

#include <algorithm>
#include <tuple>

namespace orva {

// Builds the reading order from the layout's places and the window's control list. Lesefolge picks
// one container's controls, sorts them and then moves captions to their fields; LesefolgeGanz runs
// it for the window and again for each frame it meets there.
std::vector<Steuerelement*> Lesefolge(Form1& form, const Steuerelement& behaelter) {
    std::vector<Steuerelement*> kinder;
    const std::vector<Steuerelement*>& alle = form.Steuerelemente();
    for (Steuerelement* e : alle) {
        const Steuerelement* container = form.Container(*e);
        // A null container stands for the window itself.
        if ((container ? container : &form.Fenster) == &behaelter) kinder.push_back(e);
    }
    auto stelle = [&alle](const Steuerelement* e) { return std::find(alle.begin(), alle.end(), e) - alle.begin(); };
    std::sort(kinder.begin(), kinder.end(), [&stelle](const Steuerelement* a, const Steuerelement* b) {
        const Gestalt& ga = a->gestalt();
        const Gestalt& gb = b->gestalt();
        // The negated place puts the later control first on a tie: places 2 and 5 compare as -2
        // and -5, so 5 leads.
        return std::tuple(ga.top, ga.left, -stelle(a)) < std::tuple(gb.top, gb.left, -stelle(b));
    });
    // Walks a copy, since the loop reorders kinder itself.
    for (Steuerelement* label : std::vector<Steuerelement*>(kinder)) {
        const Steuerelement* feld = label->typ() == Typ::Beschriftung ? form.Beschriftet(*label) : nullptr;
        // A caption whose field lies in another container keeps its sorted place.
        if (!feld || std::find(kinder.begin(), kinder.end(), feld) == kinder.end()) continue;
        kinder.erase(std::find(kinder.begin(), kinder.end(), label));
        kinder.insert(std::find(kinder.begin(), kinder.end(), feld), label);
    }
    return kinder;
}

std::vector<Steuerelement*> LesefolgeGanz(Form1& form) {
    std::vector<Steuerelement*> folge;
    for (Steuerelement* e : Lesefolge(form, form.Fenster)) {
        folge.push_back(e);
        if (e->typ() != Typ::Rahmen) continue;
        const std::vector<Steuerelement*> inhalt = Lesefolge(form, *e);
        folge.insert(folge.end(), inhalt.begin(), inhalt.end());
    }
    return folge;
}

}  // namespace orva
