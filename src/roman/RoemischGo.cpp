// The Roman "GO" and the check that converts a result back.
#include "values/Fehler.h"
#include "window/Form1.h"

namespace orva {

void Form1::ComRoem_Click() {
    // Arming the handler clears what an earlier click left.
    Fehlerstatus = 0;
    try {
        ErsetzePunkt();
        gegeben = Wert(Text1.Text());
        // A list whose text field was typed into has no system selected: no direction, as with equal ones.
        const auto richtung = [this] {
            const int g = Combo1.ListIndex(), s = Combo2.ListIndex();
            return g < 0 || s < 0 ? 0 : g - s;
        };
        if (richtung() < 0) DezimalZuRoemisch();
        if (richtung() > 0) {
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
    if (Fehlerstatus == KeineGueltigeZahl) {
        dienste.meldungen.MsgBox("Bitte eine gültige Zahl eingeben", "Fehler13 - keine gültige Zahl eingegeben");
        Text1.setText("1");
    }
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
