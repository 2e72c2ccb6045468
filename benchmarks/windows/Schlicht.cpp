// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The start-up benchmark's yardstick: a plain Win32 window with what ORVA's window holds (15 option buttons in a
// frame, three drop-down lists with 18, 18 and 7 entries, a field, five buttons, two more frames, ten labels, the
// layout's fonts) and nothing else: no model, no layout table, no fitting, no accessibility. Its manifest
// (Schlicht.manifest) asks for the common controls of version 6, as ORVA's does: without it the same class names
// give user32's older controls, which Wine makes and paints in less time.

#include <windows.h>

#include <string>

namespace {

// The option buttons get the ids 100 to 114 in baue, and wWinMain finds the first one again by
// this number to give it the focus.
constexpr int ErsteOption = 100;

// The size comes in tenths of a point, so that 7.8 points can be passed as the whole number 78.
HFONT schrift(const wchar_t* name, int zehntelPunkt, bool fett) {
    HDC dc = GetDC(nullptr);
    // An inch has 72 points, hence 720 tenths. At 96 dpi, 78 gives 10.4, which MulDiv rounds to
    // 10. The minus sign makes CreateFontW take this as the character height, not the height of
    // the whole cell.
    const int hoehe = -MulDiv(zehntelPunkt, GetDeviceCaps(dc, LOGPIXELSY), 720);
    ReleaseDC(nullptr, dc);
    return CreateFontW(hoehe, 0, 0, 0, fett ? FW_BOLD : FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, name);
}

// The last two fields of r are width and height, not the right and bottom edges: {8, 16, 145, 13}
// is 145 wide and starts at x = 8.
HWND element(HWND eltern, const wchar_t* klasse, const wchar_t* text, DWORD stil, RECT r, HFONT f) {
    HWND hwnd = CreateWindowExW(0, klasse, text, WS_CHILD | WS_VISIBLE | stil, r.left, r.top, r.right, r.bottom, eltern,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    // A control doesn't take ownership of its font, so f must outlive it. FALSE asks for no
    // redraw.
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(f), FALSE);
    return hwnd;
}

void fuelle(HWND liste, int anzahl, const wchar_t* muster) {
    // The temporary string lives until SendMessageW has returned, by which time the list has its
    // own copy.
    for (int i = 0; i < anzahl; ++i)
        SendMessageW(liste, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>((muster + std::to_wstring(i)).c_str()));
    SendMessageW(liste, CB_SETCURSEL, 0, 0);
}

void baue(HWND w) {
    HFONT klein = schrift(L"MS Sans Serif", 78, false), normal = schrift(L"MS Sans Serif", 96, false);
    HFONT gross = schrift(L"MS Sans Serif", 138, true), arial = schrift(L"Arial", 78, false);
    element(w, L"BUTTON", L"Kategorie", BS_GROUPBOX, {0, 0, 161, 417}, klein);
    // element passes no id when it creates a control, so the id is set afterwards through GWLP_ID.
    for (int i = 0; i < 15; ++i)
        SetWindowLongPtrW(
            element(w, L"BUTTON", L"Kategorie [k]", BS_RADIOBUTTON | WS_TABSTOP, {8, 16 + 16 * i, 145, 13}, klein),
            GWLP_ID, ErsteOption + i);
    element(w, L"STATIC", L"\u00a9 ORVA 2026", 0, {8, 330, 140, 40}, arial);
    const int eintraege[3] = {18, 18, 7};
    for (int i = 0; i < 3; ++i) {
        element(w, L"STATIC", L"gegebene Ma\u00dfeinheit", SS_RIGHT, {180, 8 + 32 * i, 96, 16}, klein);
        // The height of 200 includes the opened list; the closed field takes its height from the
        // font.
        fuelle(element(w, L"COMBOBOX", L"", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, {280, 8 + 32 * i, 281, 200}, klein),
               eintraege[i], L"Kilogramm pro Quadratzentimeter [kp/cm\u00b2] ");
    }
    element(w, L"STATIC", L"Ausgangswert", SS_RIGHT, {180, 72, 96, 16}, klein);
    element(w, L"EDIT", L"1", ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, {280, 72, 185, 19}, klein);
    element(w, L"STATIC", L"MPa", 0, {470, 72, 80, 19}, normal);
    for (int i = 0; i < 3; ++i)
        element(w, L"BUTTON", L"GO", BS_PUSHBUTTON | WS_TABSTOP, {320 + 112 * i, 128, 105, 33}, normal);
    element(w, L"BUTTON", L"Ergebnis", BS_GROUPBOX, {176, 160, 377, 49}, klein);
    element(w, L"STATIC", L"", SS_RIGHT, {184, 176, 217, 25}, gross);
    element(w, L"STATIC", L"MPa", 0, {408, 176, 137, 25}, gross);
    element(w, L"BUTTON", L"Erl\u00e4uterung zu Kategorie", BS_GROUPBOX, {176, 208, 377, 177}, klein);
    element(w, L"STATIC", L"Kraft [F] die auf eine Fl\u00e4che [A] wirkt dividiert durch diese Fl\u00e4che", 0,
            {184, 232, 361, 145}, klein);
    element(w, L"BUTTON", L"Protokoll drucken", BS_PUSHBUTTON | WS_TABSTOP, {176, 392, 121, 25}, klein);
    element(w, L"BUTTON", L"Beenden", BS_PUSHBUTTON | WS_TABSTOP, {432, 392, 121, 25}, klein);
}

LRESULT CALLBACK fensterProzedur(HWND hwnd, UINT nachricht, WPARAM w, LPARAM l) {
    // The quit message ends the loop in wWinMain; without it the process would run on after its
    // window is gone.
    if (nachricht == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, nachricht, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int zeigen) {
    WNDCLASSW klasse{};
    klasse.lpfnWndProc = fensterProzedur;
    klasse.hInstance = instanz;
    klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background given as a system colour must be the colour's index plus one.
    klasse.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    klasse.lpszClassName = L"Schlicht";
    RegisterClassW(&klasse);
    HWND w = CreateWindowExW(0, L"Schlicht", L"Schlicht", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 576, 464,
                             nullptr, nullptr, instanz, nullptr);
    // The controls are built while the window is still hidden, so it first appears complete.
    baue(w);
    // Shown as a Win32 program starts by the book, and as ORVA starts: painted at once, the focus on its first
    // control.
    ShowWindow(w, zeigen);
    UpdateWindow(w);
    SetFocus(GetDlgItem(w, ErsteOption));
    MSG m;
    // GetMessageW returns 0 for the quit message and -1 on an error; both end the loop.
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
