// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// startfehlerprobe.exe FALL: orva.exe itself (its wWinMain, linked in), with one step of making its window made to
// fail before the program starts, as a system short of resources or a window class taken would make it fail:
//   klasse   the window class is registered already (RegisterClassExW fails)
//   fenster  the main window is refused (a hook of the thread refuses it, as the system does out of memory)
//   liste    the first drop-down list is refused
//   tips     the tool tips' window is refused, made when the mouse first moves over the window
//   weg      nothing fails; the main window is destroyed at the first press of F23, not through the model's end
// The program must say the failure in a message box and end with status 1, or, where its window went, end with 0.

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <string_view>

#include "window/win32/Win32Fenster.h"

namespace {

// The class whose windows are refused; none where nothing is.
const wchar_t* verweigert = nullptr;

LRESULT CALLBACK verweigere(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && verweigert) {
        const wchar_t* klasse = reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs->lpszClass;
        if (!IS_INTRESOURCE(klasse) && lstrcmpiW(klasse, verweigert) == 0) {
            // What the system gives a window it cannot make for want of memory.
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// F23, which no control uses, destroys the main window the key went to, as the system would.
LRESULT CALLBACK zerstoereBeiF23(int code, WPARAM wParam, LPARAM lParam) {
    auto* nachricht = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && nachricht->message == WM_KEYDOWN && nachricht->wParam == VK_F23)
        if (HWND fenster = GetAncestor(nachricht->hwnd, GA_ROOT)) DestroyWindow(fenster);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::wstring_view fall() {
    int anzahl = 0;
    wchar_t** woerter = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    // The words stay for the program's life.
    return woerter && anzahl > 1 ? std::wstring_view(woerter[1]) : std::wstring_view();
}

// Before wWinMain, in its thread.
__attribute__((constructor)) void richteFallEin() {
    const std::wstring_view f = fall();
    if (f == L"klasse") {
        WNDCLASSEXW klasse{};
        klasse.cbSize = sizeof(klasse);
        klasse.lpfnWndProc = DefWindowProcW;
        klasse.hInstance = GetModuleHandleW(nullptr);
        klasse.lpszClassName = orva::win32::Fensterklasse;
        RegisterClassExW(&klasse);
        return;
    }
    if (f == L"weg") {
        SetWindowsHookExW(WH_GETMESSAGE, zerstoereBeiF23, nullptr, GetCurrentThreadId());
        return;
    }
    if (f == L"fenster") verweigert = orva::win32::Fensterklasse;
    if (f == L"liste") verweigert = L"COMBOBOX";
    if (f == L"tips") verweigert = TOOLTIPS_CLASSW;
    SetWindowsHookExW(WH_CBT, verweigere, nullptr, GetCurrentThreadId());
}

}  // namespace
