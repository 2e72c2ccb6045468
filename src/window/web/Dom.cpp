// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/web/Dom.h"

#include <cstdlib>
#include <memory>

namespace orva::web {

namespace {

// A text the page gave, in memory the binding frees.
std::string uebernimm(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> halter(text, &std::free);
    return text ? std::string(text) : std::string();
}

}  // namespace

std::string Dom::wert() const { return uebernimm(orva_dom_lies_wert(knoten_)); }

namespace ereignis {

void verhindere() { orva_dom_verhindere(); }
std::string text(const char* feld) { return uebernimm(orva_dom_ereignis_text(feld)); }
int umschalter() { return orva_dom_ereignis_umschalter(); }
bool vomZeiger() { return orva_dom_zeiger_zuletzt() != 0; }

}  // namespace ereignis

}  // namespace orva::web
