// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/Listenbild.h"

#include <algorithm>

namespace orva {

// Compares what a list on the screen shows with the model's list and returns the steps still to
// take, changing neither.
Eintragsschritte Eintragsabgleich(const std::vector<std::string>& gezeigt, const Steuerelement& liste) {
    const std::vector<std::string>& eintraege = liste.Eintraege();
    // The size test comes first: std::equal would otherwise read past the end of eintraege.
    if (gezeigt.size() > eintraege.size() || !std::equal(gezeigt.begin(), gezeigt.end(), eintraege.begin()))
        return {.leeren = true, .anhaengenAb = 0};
    // Two shown of three gives 2, so just the third is added.
    return {.leeren = false, .anhaengenAb = gezeigt.size()};
}

Auswahlschritte Auswahlabgleich(int gewaehlt, const std::string& text, const Steuerelement& liste) {
    if (gewaehlt != liste.ListIndex()) {
        const bool ohneEintrag = liste.ListIndex() < 0;
        return {.waehlen = true, .textSetzen = ohneEintrag, .caretBehalten = ohneEintrag};
    }
    return {.waehlen = false, .textSetzen = text != liste.Text(), .caretBehalten = false};
}

}  // namespace orva
