// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "window/Layout.h"
#include "window/win32/Folge.h"

namespace orva {
namespace win32 {
namespace {

std::vector<std::string> namen(const std::vector<const Gestalt*>& folge) {
    std::vector<std::string> n;
    n.reserve(folge.size());
    for (const Gestalt* g : folge) n.emplace_back(g->name);
    return n;
}

Gestalt zeile(const char* name, Typ typ, const char* beschriftet, int tab) {
    return {name,         typ,  nullptr, beschriftet, 0, 0, 100, 100, tab, Schrift{"Arial", 8}, Ausrichtung::Links,
            std::nullopt, true, "",      ""};
}

// A small window of its own: two frames, a field and a list each with its label, a label of nothing, a button and
// two option buttons, the tab indices out of the table's order.
const std::vector<Gestalt>& beispiel() {
    static const std::vector<Gestalt> tabelle{
        zeile("Fenster", Typ::Fenster, nullptr, -1),
        zeile("Knopf", Typ::Schaltflaeche, nullptr, 4),
        zeile("Wert", Typ::Beschriftung, nullptr, 9),
        zeile("RahmenA", Typ::Rahmen, "Wert", 0),
        zeile("Liste", Typ::Liste, nullptr, 3),
        zeile("Feld", Typ::Textfeld, nullptr, 2),
        zeile("OptionB", Typ::Optionsfeld, nullptr, 6),
        zeile("OptionA", Typ::Optionsfeld, nullptr, 1),
        zeile("RahmenB", Typ::Rahmen, nullptr, 5),
        zeile("FeldLabel", Typ::Beschriftung, "Feld", 7),
        zeile("ListenLabel", Typ::Beschriftung, "Liste", 8),
    };
    return tabelle;
}

TEST(Win32Folge, TabFolgeNachTabIndex) {
    EXPECT_EQ(namen(tabFolge(beispiel())), (std::vector<std::string>{"OptionA", "Feld", "Liste", "Knopf", "OptionB"}));
}

TEST(Win32Folge, RahmenZuerstDannJedesFeldNachSeinemLabel) {
    EXPECT_EQ(namen(erzeugungsfolge(beispiel())),
              (std::vector<std::string>{"RahmenA", "RahmenB", "OptionA", "FeldLabel", "Feld", "ListenLabel", "Liste",
                                        "Knopf", "OptionB", "Wert"}));
}

TEST(Win32Folge, GleicherTabIndexBehaeltDieTabellenfolge) {
    const std::vector<Gestalt> tabelle{zeile("Zweiter", Typ::Schaltflaeche, nullptr, 3),
                                       zeile("Erster", Typ::Schaltflaeche, nullptr, 1),
                                       zeile("Dritter", Typ::Schaltflaeche, nullptr, 3)};
    EXPECT_EQ(namen(tabFolge(tabelle)), (std::vector<std::string>{"Erster", "Zweiter", "Dritter"}));
}

// The window's own layout: every control made once, the window not; each label that names a field just before it.
TEST(Win32Folge, DasFensterLayout) {
    const std::vector<const Gestalt*> folge = erzeugungsfolge(Layout());
    EXPECT_EQ(folge.size() + 1, Layout().size());
    for (const Gestalt& g : Layout()) {
        const auto anzahl = std::count(folge.begin(), folge.end(), &g);
        EXPECT_EQ(anzahl, g.typ == Typ::Fenster ? 0 : 1) << g.name;
    }
    int benannt = 0;
    for (std::size_t i = 0; i + 1 < folge.size(); ++i) {
        const Gestalt* label = folge[i];
        if (label->typ != Typ::Beschriftung || !label->beschriftet) continue;
        EXPECT_EQ(std::string_view(folge[i + 1]->name), label->beschriftet);
        ++benannt;
    }
    // The value field and the three lists.
    EXPECT_EQ(benannt, 4);
    const std::vector<const Gestalt*> tab = tabFolge(Layout());
    ASSERT_FALSE(tab.empty());
    EXPECT_STREQ(tab.front()->name, "OptDruck");
    EXPECT_STREQ(tab.back()->name, "Pruefung");
}

}  // namespace
}  // namespace win32
}  // namespace orva
