// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// schriftprobe.exe NAME...: the fonts ORVA's window gives the named controls, as each control holds its font
// (WM_GETFONT) and as the font was made (GetObjectW: LOGFONTW's lfHeight, the character height in pixels, negative).
// A font handle means something only in the process that made it, and Wine does not even hand WM_GETFONT to another
// process: the window is made here, as orva.exe makes it, and read at the dpi it was made at; then again after it
// was told it moved to a monitor of 144 and then of 192 dpi (WM_DPICHANGED, as Windows tells it). Prints "dpi N",
// then "NAME = HEIGHT" for each name.

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Aufzeichnung.h"
#include "Bedienerhilfen.h"
#include "window/Form1.h"
#include "window/Layout.h"
#include "window/win32/Masse.h"
#include "window/win32/Platzierung.h"
#include "window/win32/Text16.h"
#include "window/win32/Win32Fenster.h"

namespace {

// The driver's kind of a control, as bediener::passt knows it.
std::string artVon(orva::Typ typ) {
    switch (typ) {
        case orva::Typ::Schaltflaeche: return "CommandButton";
        case orva::Typ::Optionsfeld: return "OptionButton";
        case orva::Typ::Rahmen: return "Frame";
        case orva::Typ::Beschriftung: return "Label";
        case orva::Typ::Textfeld: return "TextBox";
        case orva::Typ::Liste: return "ComboBox";
        case orva::Typ::Fenster: break;
    }
    return "";
}

struct Suche {
    POINT punkt;
    std::string art;
    std::vector<HWND> gefunden;
};

BOOL CALLBACK sammle(HWND hwnd, LPARAM daten) {
    auto& s = *reinterpret_cast<Suche*>(daten);
    RECT r;
    GetWindowRect(hwnd, &r);
    if (IsWindowVisible(hwnd) && PtInRect(&r, s.punkt) && bediener::passt(s.art, hwnd)) s.gefunden.push_back(hwnd);
    return TRUE;
}

// The shown window of the control's kind under the middle the layout gives the control at the window's dpi.
HWND fensterVon(HWND fenster, const orva::Steuerelement& element, int dpi) {
    const orva::Gestalt& g = element.gestalt();
    int x = g.left + g.width / 2;
    int y = g.top + g.height / 2;
    if (g.container) {
        x += orva::GestaltVon(g.container).left;
        y += orva::GestaltVon(g.container).top;
    }
    Suche s{{orva::zuPixeln(x, dpi), orva::zuPixeln(y, dpi)}, artVon(element.typ()), {}};
    ClientToScreen(fenster, &s.punkt);
    EnumChildWindows(fenster, sammle, reinterpret_cast<LPARAM>(&s));
    return s.gefunden.size() == 1 ? s.gefunden.front() : nullptr;
}

void zeigeSchriften(HWND fenster, orva::Form1& form, const std::vector<std::string>& namen, int dpi) {
    std::printf("dpi %d\n", dpi);
    for (const std::string& name : namen) {
        const orva::Steuerelement* element = form.finde(name);
        HWND hwnd = element ? fensterVon(fenster, *element, dpi) : nullptr;
        if (!hwnd) {
            std::printf("%s = no single window of its kind at its place\n", name.c_str());
            continue;
        }
        auto* const font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
        LOGFONTW schrift{};
        if (!font || GetObjectW(font, sizeof schrift, &schrift) != sizeof schrift)
            std::printf("%s = no font\n", name.c_str());
        else
            std::printf("%s = %ld\n", name.c_str(), schrift.lfHeight);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const INITCOMMONCONTROLSEX steuerelemente{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&steuerelemente);
    std::vector<std::string> namen;
    for (int i = 1; i < argc; ++i) namen.push_back(orva::win32::zuUtf8(reinterpret_cast<const char16_t*>(argv[i])));
    std::ostringstream protokoll;
    orva::Aufzeichnung aufzeichnung(protokoll);
    orva::Form1 form(aufzeichnung.dienste());
    orva::win32::Win32Fenster fenster(form, GetModuleHandleW(nullptr));
    fenster.lade();
    fenster.zeige(SW_SHOWNORMAL);
    HWND hwnd = fenster.hwnd();
    zeigeSchriften(hwnd, form, namen, static_cast<int>(GetDpiForWindow(hwnd)));
    for (const int dpi : {144, 192}) {
        RECT r;
        GetWindowRect(hwnd, &r);
        const SIZE groesse = orva::win32::fenstergroesse(form, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)),
                                                         static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)), dpi);
        const RECT vorschlag{r.left, r.top, r.left + groesse.cx, r.top + groesse.cy};
        SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&vorschlag));
        zeigeSchriften(hwnd, form, namen, dpi);
    }
    return 0;
}
