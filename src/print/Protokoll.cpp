// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Printing the protocol of the conversion on display.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "print/Druckschritte.h"
#include "window/Form1.h"

namespace orva {

namespace {

constexpr std::string_view Druckfehler = "Das Ergebnis kann leider nicht gedruckt werden";

}  // namespace

void Form1::CommandProtdruck_Click() {
    Drucker& drucker = dienste.drucker;
    bool druckerFehlt = false;

    // A failing step is reported and the page abandoned; printing goes on with the next step. If not even
    // abandoning works there is no printer to talk to, and every further step would only repeat the message.
    auto schritt = [&](auto&& aktion) {
        if (druckerFehlt || aktion()) return;
        dienste.meldungen.MsgBox(Druckfehler, "");
        if (!drucker.Abbrechen()) druckerFehlt = true;
    };
    auto leer = [] { return std::string(); };

    dienste.zeiger.Beschaeftigt();
    schritt([&] { return drucker.Schriftgroesse(12); });
    // The lines, one printer step each; a line is made when its turn comes, so the clock is read as the title
    // is printed.
    const std::function<std::string()> zeilen[] = {
        leer,
        leer,
        leer,
        leer,
        [&] {
            return "     " + Fenster.Caption() + "Ausdruckdatum " + dienste.uhr.Datum() + "  um " + dienste.uhr.Zeit();
        },
        leer,
        [&] {
            return "     " + Text1.Text() + "  " + Label3.Caption() + " sind:  " + Label7.Caption() + "  " +
                   Label4.Caption();
        },
    };
    static_assert(std::extent_v<decltype(zeilen)> == druckschritt::Zeilen);
    for (const auto& zeile : zeilen) schritt([&] { return drucker.Zeile(zeile()); });
    schritt([&] { return drucker.Dokumentende(); });
    dienste.zeiger.Normal();
}

}  // namespace orva
