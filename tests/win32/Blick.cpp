// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// orva_blick.dll: the test client's eye and hand inside the program's process. There a control's font can be read
// (another process cannot read it: a GDI object is its own process's, on Windows and under Wine), the process's GDI
// objects counted, and the window told of a new dpi as Windows tells it, with the rectangle in the window's own memory.
// The client hooks it into the window's thread (WH_CALLWNDPROC) for one question at a time and sends the main window
// the message registered as "orva_blick": wParam its own process id, lParam the dpi to move the window to first (0:
// none) and, in its high word, the dpi it has.
// The answer goes into the client's shared memory "Local\orva_blick_PID", one line each:
//
//   dpi N CX CY GEANTWORTET  after a move: the window's size at N dpi, as the window gave it (WM_GETDPISCALEDSIZE,
//                            GEANTWORTET 1) or, where it gave none, as Windows scales it (0)
//   fenster W H CW CH        the window's outer size and its client area's
//   symbol W H               its small icon's size in the caption (the class's where none was set)
//   gdi N                    the process's GDI objects; -1 where they cannot be counted
//   kind HWND L T R B H      each control: its rectangle in the client area and its font's height (lfHeight; 0 for
//                            the system's font)
//   liste HWND L T R B L T R B  each drop-down list: its field's rectangle and its button's, in the client area, as
//                            the list itself lays them out

#include <windows.h>

#include <winternl.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t Antwortgroesse = 1 << 16;

// An entry of the GDI handle table as Windows (before Windows 10) and Wine lay it out: an object in use has a type.
struct Tabelleneintrag {
    std::uint64_t objekt;
    std::uint32_t besitzer;
    std::uint16_t einmalig;
    std::uint8_t typ;
    std::uint8_t merkmale;
    std::uint64_t benutzer;
};
static_assert(sizeof(Tabelleneintrag) == 24);
constexpr std::size_t Tabellenlaenge = 0x10000;
// Where the process environment block of a 64-bit process holds the table's address (GdiSharedHandleTable).
constexpr std::size_t Tabellenort = 0xF8;

int zaehleTabelle() {
    PROCESS_BASIC_INFORMATION prozess{};
    if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &prozess, sizeof prozess, nullptr) != 0)
        return -1;
    const auto* peb = reinterpret_cast<const std::uint8_t*>(prozess.PebBaseAddress);
    const auto* tabelle = *reinterpret_cast<const Tabelleneintrag* const*>(peb + Tabellenort);
    if (!tabelle) return -1;
    int n = 0;
    for (std::size_t i = 0; i < Tabellenlaenge; ++i)
        if (tabelle[i].typ != 0) ++n;
    return n;
}

// Windows counts a process's GDI objects (GetGuiResources); Wine 8 does not (ERROR_CALL_NOT_IMPLEMENTED), and the
// table is counted instead. Either count is trusted only where one font more makes it one more.
int gdiObjekte() {
    const auto zaehle = [] {
        const DWORD n = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        return n > 0 ? static_cast<int>(n) : zaehleTabelle();
    };
    const int vorher = zaehle();
    HFONT probe = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial");
    const int mit = zaehle();
    DeleteObject(probe);
    return vorher >= 0 && mit == vorher + 1 && zaehle() == vorher ? vorher : -1;
}

// The width and height of an icon's image.
SIZE symbolgroesse(HICON symbol) {
    ICONINFO info{};
    if (!symbol || !GetIconInfo(symbol, &info)) return {0, 0};
    BITMAP bild{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bild, &bild);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    // A monochrome icon's mask holds its image below its mask.
    return {bild.bmWidth, info.hbmColor ? bild.bmHeight : bild.bmHeight / 2};
}

// Tells the window it moved from a monitor of `vorher` dpi to one of `dpi`, as Windows does: first it asks the window
// for its size there, handing it its size now; then the new dpi, with the rectangle at its place of that size.
std::string bewege(HWND fenster, int dpi, int vorher) {
    RECT r{};
    GetWindowRect(fenster, &r);
    SIZE groesse{r.right - r.left, r.bottom - r.top};
    const bool geantwortet = SendMessageW(fenster, WM_GETDPISCALEDSIZE, static_cast<WPARAM>(dpi),
                                          reinterpret_cast<LPARAM>(&groesse)) != FALSE;
    if (!geantwortet) groesse = {MulDiv(r.right - r.left, dpi, vorher), MulDiv(r.bottom - r.top, dpi, vorher)};
    RECT vorschlag{r.left, r.top, r.left + groesse.cx, r.top + groesse.cy};
    SendMessageW(fenster, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&vorschlag));
    char zeile[96];
    std::snprintf(zeile, sizeof zeile, "dpi %d %ld %ld %d\n", dpi, groesse.cx, groesse.cy, geantwortet ? 1 : 0);
    return zeile;
}

struct Sammlung {
    HWND fenster;
    std::string text;
};

BOOL CALLBACK beschreibe(HWND kind, LPARAM daten) {
    auto& s = *reinterpret_cast<Sammlung*>(daten);
    if (GetParent(kind) != s.fenster) return TRUE;
    RECT r{};
    GetWindowRect(kind, &r);
    MapWindowPoints(nullptr, s.fenster, reinterpret_cast<POINT*>(&r), 2);
    LOGFONTW schrift{};
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(kind, WM_GETFONT, 0, 0));
    if (font && !GetObjectW(font, sizeof schrift, &schrift)) schrift.lfHeight = -1;
    char zeile[128];
    std::snprintf(zeile, sizeof zeile, "kind %llu %ld %ld %ld %ld %ld\n",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(kind)), r.left, r.top, r.right,
                  r.bottom, schrift.lfHeight);
    s.text += zeile;
    COMBOBOXINFO teile{};
    teile.cbSize = sizeof teile;
    if (GetComboBoxInfo(kind, &teile)) {
        MapWindowPoints(kind, s.fenster, reinterpret_cast<POINT*>(&teile.rcItem), 2);
        MapWindowPoints(kind, s.fenster, reinterpret_cast<POINT*>(&teile.rcButton), 2);
        std::snprintf(zeile, sizeof zeile, "liste %llu %ld %ld %ld %ld %ld %ld %ld %ld\n",
                      static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(kind)), teile.rcItem.left,
                      teile.rcItem.top, teile.rcItem.right, teile.rcItem.bottom, teile.rcButton.left,
                      teile.rcButton.top, teile.rcButton.right, teile.rcButton.bottom);
        s.text += zeile;
    }
    return TRUE;
}

std::string antwort(HWND fenster, int dpi, int vorher) {
    Sammlung s{fenster, dpi > 0 ? bewege(fenster, dpi, vorher) : std::string()};
    RECT aussen{}, innen{};
    GetWindowRect(fenster, &aussen);
    GetClientRect(fenster, &innen);
    HICON symbol = reinterpret_cast<HICON>(SendMessageW(fenster, WM_GETICON, ICON_SMALL, 0));
    if (!symbol) symbol = reinterpret_cast<HICON>(GetClassLongPtrW(fenster, GCLP_HICONSM));
    const SIZE bild = symbolgroesse(symbol);
    char zeile[160];
    std::snprintf(zeile, sizeof zeile, "fenster %ld %ld %ld %ld\nsymbol %ld %ld\ngdi %d\n", aussen.right - aussen.left,
                  aussen.bottom - aussen.top, innen.right, innen.bottom, bild.cx, bild.cy, gdiObjekte());
    s.text += zeile;
    EnumChildWindows(fenster, beschreibe, reinterpret_cast<LPARAM>(&s));
    return s.text;
}

void schreibe(DWORD client, const std::string& text) {
    const std::wstring name = L"Local\\orva_blick_" + std::to_wstring(client);
    HANDLE speicher = OpenFileMappingW(FILE_MAP_WRITE, FALSE, name.c_str());
    if (!speicher) return;
    if (void* ziel = MapViewOfFile(speicher, FILE_MAP_WRITE, 0, 0, Antwortgroesse)) {
        const std::size_t n = text.size() < Antwortgroesse - 1 ? text.size() : Antwortgroesse - 1;
        std::memcpy(ziel, text.data(), n);
        static_cast<char*>(ziel)[n] = '\0';
        UnmapViewOfFile(ziel);
    }
    CloseHandle(speicher);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK blickHaken(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT frage = RegisterWindowMessageW(L"orva_blick");
    const auto* nachricht = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && nachricht->message == frage)
        schreibe(static_cast<DWORD>(nachricht->wParam),
                 antwort(nachricht->hwnd, LOWORD(nachricht->lParam), HIWORD(nachricht->lParam)));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
