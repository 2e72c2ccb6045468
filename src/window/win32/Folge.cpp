// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Folge.h"

#include <algorithm>
#include <string_view>

namespace orva {
namespace win32 {

namespace {

// The label whose caption names the control, nullptr for none; a frame describes rather than names.
const Gestalt* beschriftungVon(std::span<const Gestalt> layout, const Gestalt& feld) {
    // The first matching row wins. `beschriftet` may be null and is tested before the string_view
    // is built, which must not be given a null pointer.
    for (const Gestalt& g : layout)
        if (g.typ == Typ::Beschriftung && g.beschriftet && std::string_view(g.beschriftet) == feld.name) return &g;
    return nullptr;
}

}  // namespace

// Names the kinds that don't take the focus, so a kind added to Typ counts as focusable until it
// is listed here.
bool nimmtFokus(Typ typ) { return typ != Typ::Fenster && typ != Typ::Rahmen && typ != Typ::Beschriftung; }

// The result points into the layout's own rows, so the table must outlive it.
std::vector<const Gestalt*> tabFolge(std::span<const Gestalt> layout) {
    std::vector<const Gestalt*> folge;
    for (const Gestalt& g : layout)
        if (nimmtFokus(g.typ)) folge.push_back(&g);
    std::stable_sort(folge.begin(), folge.end(),
                     [](const Gestalt* a, const Gestalt* b) { return a->tabIndex < b->tabIndex; });
    return folge;
}

std::vector<const Gestalt*> erzeugungsfolge(std::span<const Gestalt> layout) {
    std::vector<const Gestalt*> folge;
    for (const Gestalt& g : layout)
        if (g.typ == Typ::Rahmen) folge.push_back(&g);
    for (const Gestalt* feld : tabFolge(layout)) {
        // Screen readers commonly name a field after the static text just before it, hence the
        // label goes in first.
        if (const Gestalt* label = beschriftungVon(layout, *feld)) folge.push_back(label);
        folge.push_back(feld);
    }
    // Catches the labels not placed yet: those that name nothing, or name something that doesn't
    // take the focus.
    for (const Gestalt& g : layout)
        if (g.typ == Typ::Beschriftung && std::find(folge.begin(), folge.end(), &g) == folge.end()) folge.push_back(&g);
    return folge;
}

}  // namespace win32
}  // namespace orva
