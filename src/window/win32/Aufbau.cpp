// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Aufbau.h"

#include "window/Lesefolge.h"
#include "window/win32/Fehlerbericht.h"
#include "window/win32/Listen.h"
#include "window/win32/Platzierung.h"
#include "window/win32/Text16.h"

namespace orva {
namespace win32 {

namespace {

// The text a control's window is made with: the caption, or the text of a field.
std::u16string anfangstext(const Steuerelement& element) {
    return zuUtf16(element.typ() == Typ::Textfeld || element.typ() == Typ::Liste ? element.Text() : element.Caption());
}

// A control's window, made where the layout places it.
HWND erzeuge(Bindung& bindung, Steuerelement& element, DWORD gruppe, int id) {
    const Klasse klasse = klasseVon(element);
    // A frame is made before the controls it holds, which puts it above them for screen readers; it draws only its
    // edge and caption, so what it holds is not clipped by it. Other controls, as GO over the check in one place,
    // draw nothing over one another.
    DWORD stil = WS_CHILD | klasse.stil | gruppe;
    if (!element.gestalt().container) stil |= WS_CLIPSIBLINGS;
    if (element.Visible()) stil |= WS_VISIBLE;
    if (!element.Enabled()) stil |= WS_DISABLED;
    const DWORD exStil = element.typ() == Typ::Textfeld ? WS_EX_CLIENTEDGE : 0;
    const RECT r = fensterrechteck(bindung, element);
    HWND hwnd = CreateWindowExW(exStil, klasse.name, breit(anfangstext(element)), stil, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, bindung.fenster(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                bindung.instanz(), nullptr);
    if (!hwnd) scheitere(u"CreateWindowExW", element.gestalt().name);
    bindung.ordneZu(element, hwnd);
    return hwnd;
}

// Each kind's first state beyond its text.
void richteEin(Bindung& bindung, Steuerelement& element, HWND hwnd) {
    switch (element.typ()) {
        case Typ::Optionsfeld: SendMessageW(hwnd, BM_SETCHECK, element.Value() ? BST_CHECKED : BST_UNCHECKED, 0); break;
        case Typ::Liste: richteListeEin(bindung, element); break;
        case Typ::Textfeld: SendMessageW(hwnd, EM_SETLIMITTEXT, 0, 0); break;
        default: break;
    }
}

}  // namespace

Klasse klasseVon(const Steuerelement& element) {
    const bool rechts = element.gestalt().ausrichtung == Ausrichtung::Rechts;
    switch (element.typ()) {
        case Typ::Rahmen: return {L"BUTTON", BS_GROUPBOX};
        case Typ::Beschriftung: return {L"STATIC", SS_OWNERDRAW | SS_NOTIFY};
        case Typ::Schaltflaeche: return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP};
        case Typ::Liste: return {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP};
        case Typ::Textfeld:
            return {L"EDIT", static_cast<DWORD>(ES_AUTOHSCROLL | (rechts ? ES_RIGHT : ES_LEFT) | WS_TABSTOP)};
        case Typ::Optionsfeld: return {L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP};
        case Typ::Fenster: break;
    }
    return {L"STATIC", 0};
}

void baue(Bindung& bindung) {
    Form1& form = bindung.form();
    int id = 100;
    bool optionDavor = false;
    // The order the children are made in is their z-order, which screen readers walk: the window's reading order,
    // each frame before what it holds, as a dialog template lists a group box before its controls.
    for (Steuerelement* element : LesefolgeGanz(form)) {
        // The category buttons are one group; a control after the last of them starts the next.
        const bool option = element->typ() == Typ::Optionsfeld;
        const DWORD gruppe = option == optionDavor ? 0 : WS_GROUP;
        optionDavor = option;
        HWND hwnd = erzeuge(bindung, *element, gruppe, id++);
        richteEin(bindung, *element, hwnd);
    }
    platziereAmAnfang(bindung);
}

}  // namespace win32
}  // namespace orva
