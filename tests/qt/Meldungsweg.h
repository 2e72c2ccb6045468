// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "Aufzeichnung.h"
#include "window/Form1.h"

namespace meldungsweg {

// The value typed (or pasted) and GO, with the window's own GO of the category.
inline void rechne(orva::Form1& form, const std::string& wert) {
    form.Einfuegen(wert);
    form.Klick(form.Command1.Visible() ? form.Command1 : form.ComRoem);
}

// Every message the window can show, each raised: no value, a result too large for its format, below absolute
// zero, the Roman check wrong, right and out of range, no printer, a failing printer, and the exit.
inline void zeigeJedeMeldung(orva::Form1& form, orva::Aufzeichnung& aufzeichnung) {
    form.Klick(form.OptLaenge);
    rechne(form, "");
    form.Waehle(form.Combo3, 2);
    rechne(form, "1E300");
    form.Klick(form.OptTemp);
    rechne(form, "-1000");
    form.Klick(form.OptRoem);
    for (const char* zahl : {"IIII", "XIV", "MMMM"}) {
        form.Waehle(form.Combo1, 1);
        form.Waehle(form.Combo2, 0);
        rechne(form, zahl);
        form.Klick(form.Pruefung);
    }
    aufzeichnung.setzeDrucker(orva::Aufzeichnung::DruckerZustand::Keiner);
    form.Klick(form.CommandProtdruck);
    aufzeichnung.setzeDrucker(orva::Aufzeichnung::DruckerZustand::Fehler, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    form.Klick(form.CommandProtdruck);
    form.Klick(form.Command5);
}

}  // namespace meldungsweg
