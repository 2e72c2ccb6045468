// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Printing the protocol of the conversion on display.
#include <string>
#include <string_view>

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
    auto zeile = [&](const std::string& text) { schritt([&] { return drucker.Zeile(text); }); };

    dienste.zeiger.Beschaeftigt();
    schritt([&] { return drucker.Schriftgroesse(12); });
    for (int leer = 0; leer < 4; ++leer) zeile("");
    schritt([&] {
        return drucker.Zeile("     " + Fenster.Caption() + "Ausdruckdatum " + dienste.uhr.Datum() + "  um " +
                             dienste.uhr.Zeit());
    });
    zeile("");
    zeile("     " + Text1.Text() + "  " + Label3.Caption() + " sind:  " + Label7.Caption() + "  " + Label4.Caption());
    schritt([&] { return drucker.Dokumentende(); });
    dienste.zeiger.Normal();
}

}  // namespace orva
