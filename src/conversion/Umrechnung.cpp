// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The unit "GO": read the value, convert it, shape it, report errors, show the result.
#include "conversion/Ausgabeformat.h"
#include "values/Fehler.h"
#include "window/Form1.h"

namespace orva {

void Form1::Combo3_Click() { Label7.setCaption(""); }

void Form1::FormatiereErgebnis(int formatIndex) {
    // The first format and any unknown index keep the result as it is.
    if (formatIndex < 1 || formatIndex >= AnzahlAusgabeformate) return;
    // On an error nothing is stored: gesucht keeps the unshaped result.
    gesucht = FormatiereWert(gesucht, formatIndex);
}

void Form1::MeldeKeineZahl() {
    dienste.meldungen.MsgBox("Bitte eine gültige Zahl eingeben", "Fehler13 - keine gültige Zahl eingegeben");
    Text1.setText("1");
}

void Form1::Command1_Click() {
    int fehler = 0;
    // An error abandons the step in which it arises; the report and the display run in every case.
    try {
        ErsetzePunkt();
        gegeben = Wert(Text1.Text());
        if (OptTemp.Value()) {
            WandleTemperatur(Combo1.ListIndex(), Combo2.ListIndex(), gegeben);
        } else {
            const int s = Combo2.ListIndex();
            const int g = Combo1.ListIndex();
            // The lookup comes first: a missing unit wins over a text that is no number.
            if (s < 0 || g < 0 || s >= FaktorGroesse || g >= FaktorGroesse) throw Fehler(IndexAusserhalb);
            gesucht =
                Faktor[static_cast<std::size_t>(s)][static_cast<std::size_t>(g)] * Wert(TextAlsZahl(gegeben.text()));
        }
        FormatiereErgebnis(Combo3.ListIndex());
    } catch (const Fehler& e) {
        fehler = e.Nummer();
    }

    if (fehler == Ueberlauf) {
        dienste.meldungen.MsgBox("Bitte nutzen Sie ein anderes Ausgabeformat",
                                 "Fehler6 - Ergebnis zu groß oder zu klein");
        Combo3.setListIndex(0);
    } else if (fehler == Typunvertraeglich) {
        MeldeKeineZahl();
    }
    Label7.setCaption(WertAlsText(gesucht));
}

}  // namespace orva
