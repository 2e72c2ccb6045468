// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Listenfeld.h"

#include <algorithm>
#include <unordered_map>

#include "window/win32/Aufbau.h"
#include "window/win32/Platzierung.h"

namespace orva {
namespace win32 {

namespace {

// What a closed list's field has beyond the height of its font's line, as the system makes the field for the
// layout's font, at each dots per inch the window has had.
struct Listenpolster {
    std::unordered_map<int, int> je_dpi;
};

int feldhoehe(HWND liste) {
    return static_cast<int>(SendMessageW(liste, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
}

// What a closed list's field has beyond its font's line at the window's dots per inch, read once at each. A list's
// field is as high as the system makes it for its font until its height is set, which happens only once this is
// known: so the first is read from the list being placed, where it shows the layout's font. Any later one (the
// window has moved to a monitor of other dots per inch, and its lists' heights are set) comes from a list made in
// the layout's font for it alone and destroyed at once. -1 where that list cannot be made.
int listenpolster(Bindung& bindung, const Steuerelement& element, HWND liste, HFONT font, int zeile,
                  bool layoutschrift) {
    auto& polster = bindung.zustand<Listenpolster>().je_dpi;
    if (const auto bekannt = polster.find(bindung.dpi()); bekannt != polster.end()) return bekannt->second;
    if (polster.empty() && layoutschrift) return polster[bindung.dpi()] = feldhoehe(liste) - zeile;
    const RECT r = rechteck(bindung, element);
    HWND probe =
        CreateWindowExW(0, L"COMBOBOX", nullptr, WS_CHILD | klasseVon(element).stil, r.left, r.top, r.right - r.left,
                        r.bottom - r.top, bindung.fenster(), nullptr, bindung.instanz(), nullptr);
    if (!probe) return -1;
    SendMessageW(probe, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const int feld = feldhoehe(probe);
    DestroyWindow(probe);
    return polster[bindung.dpi()] = feld - zeile;
}

}  // namespace

// A closed list is as high as the system makes it for the layout's font (also where long entries made its font
// smaller) and stands in the middle of the height the layout gives it: a field made higher than the system makes it
// shows its text at its top, not in its middle.
void setzeListenlage(Bindung& bindung, const Steuerelement& element, HWND hwnd, bool layoutschrift) {
    const Gestalt& g = element.gestalt();
    HFONT font = bindung.schriften().schrift(g.schrift, g.schrift.groesse, bindung.dpi());
    const int zeile = bindung.schriften().metrik(font).tmHeight;
    const int polster = listenpolster(bindung, element, hwnd, font, zeile, layoutschrift);
    if (polster >= 0 && feldhoehe(hwnd) != zeile + polster)
        SendMessageW(hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), zeile + polster);
    const RECT platz = rechteck(bindung, element);
    RECT jetzt{};
    GetWindowRect(hwnd, &jetzt);
    MapWindowPoints(nullptr, bindung.fenster(), reinterpret_cast<POINT*>(&jetzt), 2);
    const int oben =
        platz.top + std::max(0, static_cast<int>((platz.bottom - platz.top) - (jetzt.bottom - jetzt.top)) / 2);
    if (jetzt.top != oben)
        SetWindowPos(hwnd, nullptr, platz.left, oben, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32
}  // namespace orva
