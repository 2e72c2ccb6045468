// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Typing the value into Text1, and the first point of the text as the decimal comma.
#include <string_view>

#include "conversion/KommaStattPunkt.h"
#include "values/Tastencodes.h"
#include "window/Form1.h"

namespace orva {

void Form1::Text1_click() { Label7.setCaption(""); }

void Form1::Text1_keypress(int& KeyAscii) {
    // Roman letters only while a Roman numeral is given and a decimal number sought;
    // both indices are read anew at every key.
    const bool roemisch = OptRoem.Value() && Combo1.ListIndex() > Combo2.ListIndex();
    const std::string_view erlaubt = roemisch ? "MDCLXVI" : "0123456789,.";
    if (KeyAscii == Tastencode::Rueckschritt) return;
    if (KeyAscii <= 0 || KeyAscii > Tastencode::LetztesAscii ||
        erlaubt.find(static_cast<char>(KeyAscii)) == std::string_view::npos)
        KeyAscii = 0;
}

void Form1::ErsetzePunkt() {
    const std::string text = ErsterPunktAlsKomma(kommaStattPunkt, Text1.Text());
    // The caret goes before the replaced point first; writing the text back keeps it there.
    if (kommaStattPunkt.punktPosition > 0) Text1.setSelStart(kommaStattPunkt.punktPosition - 1);
    Text1.setText(text);
}

}  // namespace orva
