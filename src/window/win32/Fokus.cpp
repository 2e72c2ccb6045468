// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Fokus.h"

#include "window/Tastatur.h"
#include "window/win32/Eingabe.h"

namespace orva {
namespace win32 {

namespace {

// What the keyboard's part keeps: the control that last held the focus while the window was active, and whether a
// mouse button is taking the focus to an option button (the click selects it, not the focus).
struct Fokusstand {
    HWND letzterFokus = nullptr;
    bool mausFokus = false;
};

void optionTaste(Bindung& bindung, const Steuerelement& option, int schritt) {
    if (Steuerelement* naechste = Pfeilziel(bindung.form(), option, schritt)) SetFocus(bindung.hwnd(*naechste));
}

int pfeilschritt(WPARAM taste) {
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0) return 0;
    if (taste == VK_DOWN || taste == VK_RIGHT) return 1;
    if (taste == VK_UP || taste == VK_LEFT) return -1;
    return 0;
}

LRESULT CALLBACK optionProzedur(HWND knopf, UINT nachricht, WPARAM wParam, LPARAM lParam) {
    Bindung* gefunden = Bindung::vonFenster(knopf);
    if (!gefunden) return DefWindowProcW(knopf, nachricht, wParam, lParam);
    Bindung& bindung = *gefunden;
    Steuerelement* element = bindung.element(knopf);
    if (!element) return bindung.vorige(knopf, nachricht, wParam, lParam);
    switch (nachricht) {
        case WM_LBUTTONDOWN: {
            // The click that follows selects the button and raises its Click; the focus it brings does not.
            bindung.zustand<Fokusstand>().mausFokus = true;
            const LRESULT ergebnis = bindung.vorige(knopf, nachricht, wParam, lParam);
            bindung.zustand<Fokusstand>().mausFokus = false;
            return ergebnis;
        }
        case WM_SETFOCUS: {
            const LRESULT ergebnis = bindung.vorige(knopf, nachricht, wParam, lParam);
            if (!bindung.zustand<Fokusstand>().mausFokus)
                bindung.fuehreAus([element](Form1& form) { form.Fokus(*element); });
            return ergebnis;
        }
        case WM_KEYDOWN:
            if (const int schritt = pfeilschritt(wParam); schritt != 0) {
                optionTaste(bindung, *element, schritt);
                return 0;
            }
            break;
        default: break;
    }
    return bindung.vorige(knopf, nachricht, wParam, lParam);
}

void setzeTabFokus(Bindung& bindung, Steuerelement& ziel) {
    HWND hwnd = bindung.hwnd(ziel);
    SetFocus(hwnd);
    // A field reached by Tab has its whole text selected, ready to be typed over.
    if (ziel.typ() == Typ::Textfeld) {
        SendMessageW(hwnd, EM_SETSEL, 0, -1);
        uebernimmTextfeld(bindung, ziel);
    } else if (ziel.typ() == Typ::Liste) {
        SendMessageW(hwnd, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    }
}

void tab(Bindung& bindung, HWND fokus, bool rueckwaerts) {
    if (Steuerelement* ziel = Tabziel(bindung.form(), bindung.element(fokus), rueckwaerts))
        setzeTabFokus(bindung, *ziel);
}

}  // namespace

void richteOptionEin(Bindung& bindung, Steuerelement& element) {
    bindung.unterlege(bindung.hwnd(element), optionProzedur);
}

bool fokustaste(Bindung& bindung, const MSG& nachricht) {
    if (nachricht.message != WM_KEYDOWN) return false;
    HWND fokus = GetFocus();
    if (!fokus || (fokus != bindung.fenster() && !IsChild(bindung.fenster(), fokus))) return false;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
    if (nachricht.wParam == VK_TAB) {
        tab(bindung, fokus, GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    const Steuerelement* element = bindung.element(fokus);
    // Return presses the focused button, as Space does.
    if (nachricht.wParam == VK_RETURN && element && element->typ() == Typ::Schaltflaeche) {
        SendMessageW(fokus, BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

void ersterFokus(Bindung& bindung) {
    bindung.fuehreAus([&bindung](Form1& form) {
        form.Zeigen();
        if (Steuerelement* erster = form.ErsterFokus()) SetFocus(bindung.hwnd(*erster));
    });
    // The first focus is the keyboard's: its ring is drawn from the start.
    SendMessageW(bindung.fenster(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
}

bool aktivierung(Bindung& bindung, WPARAM wParam) {
    HWND& letzter = bindung.zustand<Fokusstand>().letzterFokus;
    if (LOWORD(wParam) == WA_INACTIVE) {
        // IsChild(parent, child): the window is the parent, though its name is the API's child's.
        // NOLINTNEXTLINE(readability-suspicious-call-argument)
        if (HWND fokus = GetFocus(); fokus && IsChild(bindung.fenster(), fokus)) letzter = fokus;
        return true;
    }
    if (letzter && IsWindowVisible(letzter)) {
        SetFocus(letzter);
        return true;
    }
    return false;
}

void nachKlick(Bindung& bindung, const Steuerelement& geklickt) {
    // Where the click took the focus from its button, the model says where it goes on.
    Steuerelement* fokus = bindung.form().Fokussiert();
    if (fokus && fokus != &geklickt) SetFocus(bindung.hwnd(*fokus));
}

}  // namespace win32
}  // namespace orva
