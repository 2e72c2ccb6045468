// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Platzierung.h"

#include <string_view>
#include <vector>

#include "window/Layout.h"
#include "window/win32/Einpassen.h"
#include "window/win32/Masse.h"
#include "window/win32/Tips.h"

namespace orva {
namespace win32 {

namespace {

// A label reaching into a frame it does not stand in leaves that part to the frame (its window's region ends there),
// so that the frame's edge stays whole beside it; the label's own text never lies so close to its side.
void gibRahmenFrei(Bindung& bindung, const Steuerelement& element, HWND hwnd, bool bewegen) {
    const RECT eigen = rechteck(bindung, element);
    const char* container = element.gestalt().container;
    HRGN bereich = nullptr;
    for (const Steuerelement* rahmen : bindung.form().Steuerelemente()) {
        if (rahmen->typ() != Typ::Rahmen || (container && std::string_view(rahmen->gestalt().name) == container))
            continue;
        const RECT r = rechteck(bindung, *rahmen);
        RECT schnitt{};
        if (!IntersectRect(&schnitt, &eigen, &r)) continue;
        if (!bereich) bereich = CreateRectRgn(0, 0, eigen.right - eigen.left, eigen.bottom - eigen.top);
        HRGN weg = CreateRectRgn(schnitt.left - eigen.left, schnitt.top - eigen.top, schnitt.right - eigen.left,
                                 schnitt.bottom - eigen.top);
        CombineRgn(bereich, bereich, weg, RGN_DIFF);
        DeleteObject(weg);
    }
    // The window owns the region it is given; a label clear of every frame has none, also after a change of dpi.
    if (bereich || bewegen) SetWindowRgn(hwnd, bereich, TRUE);
}

// A control fitted into its place; moved there first where the window's dots per inch changed.
void platziereElement(Bindung& bindung, const Steuerelement& element, bool bewegen) {
    HWND hwnd = bindung.hwnd(element);
    if (bewegen) {
        const RECT r = fensterrechteck(bindung, element);
        SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (element.typ() == Typ::Beschriftung) gibRahmenFrei(bindung, element, hwnd, bewegen);
    passeEin(bindung, element);
}

void platziereFenster(Bindung& bindung) {
    HWND fenster = bindung.fenster();
    const SIZE groesse = fenstergroesse(bindung, bindung.dpi());
    // A window made at its size is not sized again.
    RECT jetzt{};
    GetWindowRect(fenster, &jetzt);
    if (jetzt.right - jetzt.left != groesse.cx || jetzt.bottom - jetzt.top != groesse.cy)
        SetWindowPos(fenster, nullptr, 0, 0, groesse.cx, groesse.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void platziereAlle(Bindung& bindung, bool bewegen) {
    platziereFenster(bindung);
    for (Steuerelement* element : bindung.form().Steuerelemente()) platziereElement(bindung, *element, bewegen);
    for (Steuerelement* element : bindung.form().Steuerelemente())
        if (element->typ() == Typ::Rahmen) zeigeTip(bindung, *element);
}

}  // namespace

int px(const Bindung& bindung, int pixel) { return MulDiv(pixel, bindung.dpi(), Grunddpi); }

// The rectangle of a control in the main window's client area, in pixels.
RECT rechteck(Bindung& bindung, const Steuerelement& element) {
    const Gestalt& g = element.gestalt();
    int links = g.left;
    int oben = g.top;
    if (g.container) {
        const Gestalt& c = GestaltVon(g.container);
        links += c.left;
        oben += c.top;
    }
    const int dpi = bindung.dpi();
    const int x = zuPixeln(links, dpi);
    const int y = zuPixeln(oben, dpi);
    return {x, y, x + zuPixeln(g.width, dpi), y + zuPixeln(g.height, dpi)};
}

// The rectangle a control's window takes: a list's reaches down over its open list.
RECT fensterrechteck(Bindung& bindung, const Steuerelement& element) {
    RECT r = rechteck(bindung, element);
    if (element.typ() == Typ::Liste) r.bottom += px(bindung, 200);
    return r;
}

SIZE fenstergroesse(const Form1& form, DWORD stil, DWORD exStil, int dpi) {
    const Gestalt& g = form.Fenster.gestalt();
    RECT r{0, 0, zuPixeln(g.width, dpi), zuPixeln(g.height, dpi)};
    AdjustWindowRectExForDpi(&r, stil, FALSE, exStil, static_cast<UINT>(dpi));
    return {r.right - r.left, r.bottom - r.top};
}

SIZE fenstergroesse(const Bindung& bindung, int dpi) {
    HWND fenster = bindung.fenster();
    return fenstergroesse(bindung.form(), static_cast<DWORD>(GetWindowLongPtrW(fenster, GWL_STYLE)),
                          static_cast<DWORD>(GetWindowLongPtrW(fenster, GWL_EXSTYLE)), dpi);
}

void platziereAmAnfang(Bindung& bindung) { platziereAlle(bindung, false); }

void platziere(Bindung& bindung) {
    platziereAlle(bindung, true);
    // The fonts of the dots per inch the window had before are gone once no control holds them.
    std::vector<HFONT> gehalten;
    for (Steuerelement* element : bindung.form().Steuerelemente())
        gehalten.push_back(reinterpret_cast<HFONT>(SendMessageW(bindung.hwnd(*element), WM_GETFONT, 0, 0)));
    bindung.schriften().gibFrei(bindung.dpi(), gehalten);
}

}  // namespace win32
}  // namespace orva
