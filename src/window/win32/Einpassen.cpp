// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Einpassen.h"

#include <string>
#include <vector>

#include "window/Einpassung.h"
#include "window/win32/Beschriftung.h"
#include "window/win32/Listenfeld.h"
#include "window/win32/Masse.h"
#include "window/win32/Platzierung.h"
#include "window/win32/Text16.h"

namespace orva {
namespace win32 {

namespace {

// The room a control's texts have across, in pixels, beside its box, arrow or edges.
int textbreite(Bindung& bindung, const Steuerelement& element) {
    // A thirty-second of the width is left for a system that draws glyphs a little wider than it measures them.
    const int ganz = zuPixeln(element.gestalt().width, bindung.dpi());
    // A width of 320 pixels leaves 310; below 32 pixels the integer division takes nothing off.
    const int breite = ganz - ganz / 32;
    switch (element.typ()) {
        case Typ::Schaltflaeche: return breite - px(bindung, 10);
        // The system's own sizes are asked for the binding's dpi, so they scale with the control's
        // width.
        case Typ::Optionsfeld: return breite - GetSystemMetricsForDpi(SM_CXMENUCHECK, bindung.dpi()) - px(bindung, 6);
        case Typ::Rahmen: return breite - px(bindung, 20);
        case Typ::Liste: return breite - GetSystemMetricsForDpi(SM_CXVSCROLL, bindung.dpi()) - px(bindung, 8);
        default: return breite;
    }
}

std::vector<std::u16string> texteVon(const Steuerelement& element) {
    std::vector<std::u16string> texte;
    if (element.typ() == Typ::Liste) {
        // All entries are measured, not just the one selected, so the font need not change with
        // the selection.
        for (const std::string& eintrag : element.Eintraege()) texte.push_back(zuUtf16(eintrag));
    } else {
        texte.push_back(zuUtf16(element.Caption()));
    }
    return texte;
}

}  // namespace

void passeEin(Bindung& bindung, const Steuerelement& element) {
    // Labels may wrap or be cut as well as shrink, so they are fitted, given their font and
    // redrawn elsewhere.
    if (element.typ() == Typ::Beschriftung) {
        passeBeschriftungEin(bindung, element);
        return;
    }
    const Gestalt& g = element.gestalt();
    HWND hwnd = bindung.hwnd(element);
    Schriften& schriften = bindung.schriften();
    double punkte = g.schrift.groesse;
    // A text field keeps the layout's font size, whatever is typed into it.
    if (element.typ() != Typ::Textfeld) {
        const std::vector<std::u16string> texte = texteVon(element);
        const int breite = textbreite(bindung, element);
        punkte = passendeGroesse(g.schrift.groesse, [&](double groesse) {
            // A size passes only if it suits all the control's texts together, so a single long
            // list entry shrinks the font of the whole list.
            return passtInZeile(schriften, schriften.schrift(g.schrift, groesse, bindung.dpi()), texte, breite);
        });
    }
    HFONT font = schriften.schrift(g.schrift, punkte, bindung.dpi());
    // WM_SETFONT with TRUE redraws the control; where the font is already set, the message is
    // spared.
    if (reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)) != font)
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // Comes after the font, since a combo box takes its heights from the font it is given. The
    // last argument is true where the size is still the layout's, false where it had to shrink.
    // This runs even if the font did not change.
    if (element.typ() == Typ::Liste) setzeListenlage(bindung, element, hwnd, punkte == g.schrift.groesse);
}

}  // namespace win32
}  // namespace orva
