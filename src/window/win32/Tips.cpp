// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Tips.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "window/Einpassung.h"
#include "window/win32/Beschriftung.h"
#include "window/win32/Fehlerbericht.h"
#include "window/win32/Listen.h"
#include "window/win32/Platzierung.h"
#include "window/win32/Text16.h"

namespace orva {
namespace win32 {

namespace {

// The tool tips' window, once made.
struct Tipfenster {
    HWND hwnd = nullptr;
};

HWND erzeugeTips(Bindung& bindung) {
    HWND tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, bindung.fenster(), nullptr,
                                bindung.instanz(), nullptr);
    if (!tips) scheitere(u"CreateWindowExW", "ToolTips");
    SetWindowPos(tips, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return tips;
}

}  // namespace

void richteTipsEin(Bindung& bindung) {
    HWND& tips = bindung.zustand<Tipfenster>().hwnd;
    if (tips) return;
    tips = erzeugeTips(bindung);
    for (Steuerelement* element : bindung.form().Steuerelemente()) zeigeTip(bindung, *element);
}

void reicheMausWeiter(Bindung& bindung, MSG& nachricht) {
    // A tip shows where the mouse rests: the tips are made when the mouse first moves over the window, not while
    // the window is still being shown.
    richteTipsEin(bindung);
    SendMessageW(bindung.zustand<Tipfenster>().hwnd, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&nachricht));
}

void zeigeTip(Bindung& bindung, const Steuerelement& element) {
    HWND tips = bindung.zustand<Tipfenster>().hwnd;
    if (!tips) return;
    HWND hwnd = bindung.hwnd(element);
    // A frame lets the mouse through to the window beneath it: its tip belongs to its rectangle of the window.
    const bool rahmen = element.typ() == Typ::Rahmen;
    std::vector<HWND> teile{hwnd};
    if (element.typ() == Typ::Liste) teile.push_back(listenfeld(hwnd));
    for (HWND teil : teile) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.hwnd = rahmen ? bindung.fenster() : teil;
        tool.uId = reinterpret_cast<UINT_PTR>(teil);
        // The message loop hands the tips the mouse's messages (TTM_RELAYEVENT): no control is subclassed for them. A
        // click on a shown tip goes through to the control beneath it (TTF_TRANSPARENT): a tip appears below the
        // mouse, over the next control, and must not take the click meant for it.
        tool.uFlags = TTF_TRANSPARENT | (rahmen ? 0 : TTF_IDISHWND);
        SendMessageW(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        // A label cut to fit shows its whole text in its tip.
        const std::string tip = geschnitten(bindung, element) ? tipMitText(element.ToolTipText(), element.Caption())
                                                              : element.ToolTipText();
        if (tip.empty() || !teil) continue;
        std::u16string text = zuUtf16(tip);
        tool.lpszText = const_cast<wchar_t*>(breit(text));
        if (rahmen) tool.rect = rechteck(bindung, element);
        SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

}  // namespace win32
}  // namespace orva
