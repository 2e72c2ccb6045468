// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Fokus.h"

#include <algorithm>
#include <vector>

#include "window/win32/Eingabe.h"

namespace orva {
namespace win32 {

namespace {

// The arrows go round the category buttons from top to bottom, and from the last to the first.
void optionTaste(Bindung& bindung, const Steuerelement& option, int schritt) {
    const auto& optionen = bindung.optionen;
    const int n = static_cast<int>(optionen.size());
    auto i = static_cast<int>(std::find(optionen.begin(), optionen.end(), &option) - optionen.begin());
    for (int versuch = 1; versuch < n; ++versuch) {
        i = (i + schritt + n) % n;
        Steuerelement* naechste = optionen[static_cast<std::size_t>(i)];
        if (bindung.form().KannFokusHalten(*naechste)) {
            SetFocus(bindung.hwnd(*naechste));
            return;
        }
    }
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
            bindung.mausFokus = true;
            const LRESULT ergebnis = bindung.vorige(knopf, nachricht, wParam, lParam);
            bindung.mausFokus = false;
            return ergebnis;
        }
        case WM_SETFOCUS: {
            const LRESULT ergebnis = bindung.vorige(knopf, nachricht, wParam, lParam);
            if (!bindung.mausFokus) bindung.fuehreAus([element](Form1& form) { form.Fokus(*element); });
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

// The stops of the tab order: the controls that can hold the focus by tab index, the category group once.
std::vector<Steuerelement*> tabStopps(Bindung& bindung) {
    Form1& form = bindung.form();
    const Steuerelement* halt = nullptr;
    for (const Steuerelement* option : bindung.optionen) {
        if (option->Value()) {
            halt = option;
            break;
        }
        if (!halt || option->gestalt().tabIndex < halt->gestalt().tabIndex) halt = option;
    }
    std::vector<Steuerelement*> stopps;
    for (Steuerelement* e : form.Steuerelemente())
        if (form.KannFokusHalten(*e) && (e->typ() != Typ::Optionsfeld || e == halt)) stopps.push_back(e);
    std::stable_sort(stopps.begin(), stopps.end(), [](const Steuerelement* a, const Steuerelement* b) {
        return a->gestalt().tabIndex < b->gestalt().tabIndex;
    });
    return stopps;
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
    const std::vector<Steuerelement*> stopps = tabStopps(bindung);
    if (stopps.empty()) return;
    const Steuerelement* jetzt = bindung.element(fokus);
    const int n = static_cast<int>(stopps.size());
    int i = rueckwaerts ? n - 1 : 0;
    if (auto stelle = std::find(stopps.begin(), stopps.end(), jetzt); stelle != stopps.end()) {
        i = static_cast<int>(stelle - stopps.begin()) + (rueckwaerts ? -1 : 1);
    } else if (jetzt) {
        // Where the focus stands off the stops, it goes on from its own tab index.
        const auto danach = std::lower_bound(stopps.begin(), stopps.end(), jetzt->gestalt().tabIndex,
                                             [](const Steuerelement* e, int t) { return e->gestalt().tabIndex < t; });
        i = static_cast<int>(danach - stopps.begin()) - (rueckwaerts ? 1 : 0);
    }
    setzeTabFokus(bindung, *stopps[static_cast<std::size_t>((i + n) % n)]);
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

void nachKlick(Bindung& bindung, const Steuerelement& geklickt) {
    // Where the click took the focus from its button, the model says where it goes on.
    Steuerelement* fokus = bindung.form().Fokussiert();
    if (fokus && fokus != &geklickt) SetFocus(bindung.hwnd(*fokus));
}

}  // namespace win32
}  // namespace orva
