// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The Roman "GO", its two conversions, and the check that converts a result back.
#include <cmath>

#include "roman/Roemerzahlen.h"
#include "values/Fehler.h"
#include "window/Form1.h"

namespace orva {

void Form1::DezimalZuRoemisch() {
    // A text that is no number raises its error here, before Text1 or gesucht is written.
    const double n = std::trunc(std::fabs(gegeben.alsZahl()));
    Text1.setText(WertAlsText(Wert(n)));
    gesucht = Wert(ZahlAlsRoemisch(n, Fehlerstatus));
}

void Form1::RoemischZuDezimal() {
    // Reads Text1 itself; a text too long to evaluate leaves gesucht as it was.
    if (const auto zahl = RoemischAlsZahl(roemerzahlen, Text1.Text(), Fehlerstatus)) gesucht = Wert(*zahl);
}

void Form1::ComRoem_Click() {
    // Arming the handler clears what an earlier click left.
    Fehlerstatus = 0;
    try {
        ErsetzePunkt();
        gegeben = Wert(Text1.Text());
        // The indices as they stand, -1 of a list typed into included, as the key filter compares them;
        // they are read again after the first routine.
        if (Combo1.ListIndex() < Combo2.ListIndex()) DezimalZuRoemisch();
        if (Combo1.ListIndex() > Combo2.ListIndex()) {
            RoemischZuDezimal();
            Pruefung.setVisible(true);
            // The request to check comes before the result is shown.
            dienste.meldungen.MsgBox("P R Ü F E N Sie Ihr Ergebnis!", "");
            Pruefwert = gegeben;
        }
        Label7.setCaption(WertAlsText(gesucht));
    } catch (const Fehler& e) {
        Fehlerstatus = e.Nummer();
    }
    // A routine's status 13 and a raised error 13 end in the same report; any other error ends
    // the click without one, keeping what was already done.
    if (Fehlerstatus == KeineGueltigeZahl) MeldeKeineZahl();
}

void Form1::Pruefung_Click() {
    Combo1.setListIndex(0);
    Combo2.setListIndex(1);
    Text1.setText(WertAlsText(gesucht));
    Label7.setCaption("");
    ComRoem_Click();
    // Compared as the texts they show: a numeral is no number, and gesucht may still be empty
    // when the conversion back failed.
    const bool gleich = WertAlsText(gesucht) == WertAlsText(Pruefwert);
    dienste.meldungen.MsgBox(gleich ? "Prima, Ergebnis ist o.k." : "Och Schade, Ergebnis paßt nicht", "");
    Pruefwert = Wert(std::int16_t{0});
    Pruefung.setVisible(false);
}

}  // namespace orva
