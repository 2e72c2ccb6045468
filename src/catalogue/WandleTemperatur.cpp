// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The temperature "GO": the formula's result, or the absolute-zero report.
#include <cmath>

#include "catalogue/Temperaturformel.h"
#include "values/Fehler.h"
#include "window/Form1.h"

namespace orva {

void Form1::WandleTemperatur(int gegebenerIndex, int gesuchterIndex, const Wert& wert) {
    if (!IstSkala(gegebenerIndex)) return;
    // The bound is checked first, also for a copy, and reads the text as the formulas do.
    const double t = wert.alsZahl();
    if (UnterNullpunkt(gegebenerIndex, t)) {
        dienste.meldungen.MsgBox(
            "So so, Sie haben eine Möglichkeit gefunden Temperaturen unter -273,15°C zu erreichen?",
            "RelevanzFehler - absoluter Nullpunkt unterschritten!");
        Text1.setText("1");
        return;
    }
    if (!IstSkala(gesuchterIndex)) return;
    if (gesuchterIndex == gegebenerIndex) {
        // A scale converted to itself keeps the typed text, not its number.
        gesucht = wert;
        return;
    }
    const double ergebnis = Temperaturformel(gegebenerIndex, gesuchterIndex, t);
    if (!std::isfinite(ergebnis)) throw Fehler(Ueberlauf);
    gesucht = Wert(ergebnis);
}

}  // namespace orva
