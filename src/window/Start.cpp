// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Start-up, title and exit.
#include <iterator>
#include <string>

#include "orva/Programm.h"
#include "orva/Version.h"
#include "window/Form1.h"

namespace orva {

namespace {

// Prepares the window at start, with product and version in the title and these output formats in
// Combo3, and handles Command5, which shows the contact details and then closes; an entry's place
// here is its ListIndex.
constexpr const char* Ausgabeformate[] = {
    "Extrem (bis 15 Ziffern x 10^3 Stellen)",
    "Normal (bis 7 Ziffern x 10^2 Stellen)",
    "Runden (ganzzahlig bis 11 Stellen)",
    "1 Stelle nach dem Komma",
    "2 Stellen nach dem Komma",
    "4 Stellen nach dem Komma",
    "8 Stellen nach dem Komma",
};

}  // namespace

const int Form1::AnzahlAusgabeformate = static_cast<int>(std::size(Ausgabeformate));

void Form1::Form_Load() {
    Fenster.setCaption(std::string(programm::Produkt) + " V" + VersionsNummer());
    for (const char* format : Ausgabeformate) Combo3.AddItem(format);
    // The entries must be there first, as index 0 in an empty list throws. Moving from -1 to 0
    // also raises Combo3's Click before Form_Load returns.
    Combo3.setListIndex(0);
}

std::string Form1::VersionsNummer() {
    Versionstext =
        std::to_string(version::Major) + "." + std::to_string(version::Minor) + "." + std::to_string(version::Revision);
    return Versionstext;
}

void Form1::Command5_Click() {
    dienste.meldungen.MsgBox(std::string("feedback an ") + programm::Kontakt,
                             std::string("Update unter ") + programm::Webadresse);
    Schliessen();
}

}  // namespace orva
