// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Fehlerbericht.h"

#include <utility>

#include "window/Dienste.h"
#include "window/win32/Text16.h"

namespace orva {
namespace win32 {

Fensterfehler::Fensterfehler(std::u16string schritt, DWORD code)
    : std::runtime_error(zuUtf8(schritt)), schritt_(std::move(schritt)), code_(code) {}

void scheitere(std::u16string_view funktion, std::string_view wofuer) {
    const DWORD code = GetLastError();
    std::u16string schritt(funktion);
    if (!wofuer.empty()) schritt += u" (" + zuUtf16(wofuer) + u")";
    throw Fensterfehler(std::move(schritt), code);
}

std::u16string systemtext(DWORD code) {
    wchar_t* puffer = nullptr;
    const DWORD laenge =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&puffer), 0, nullptr);
    if (laenge == 0 || !puffer) return {};
    std::u16string text(reinterpret_cast<const char16_t*>(puffer), laenge);
    LocalFree(puffer);
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r' || text.back() == u' ')) text.pop_back();
    return text;
}

std::u16string fehlermeldung(std::u16string_view schritt, DWORD code, std::u16string_view grund) {
    std::u16string meldung = zuUtf16(Anwendungstitel) + u" kann sein Fenster nicht anlegen.\n\nSchritt: ";
    meldung += schritt;
    meldung += u"\nGrund: ";
    const std::u16string nummer = zuUtf16(std::to_string(code));
    // Where the system set no error (a hook that refused the window), its text for 0 would read as success.
    if (code == 0) return meldung + u"von Windows nicht genannt (Fehler 0)";
    if (grund.empty()) return meldung + u"Fehler " + nummer;
    return meldung + std::u16string(grund) + u" (Fehler " + nummer + u")";
}

void zeigeFehler(const Fensterfehler& fehler) {
    // The main window's end asked the message loop to end (WM_QUIT), which would close the box at once.
    MSG ende{};
    PeekMessageW(&ende, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    const std::u16string text = fehlermeldung(fehler.schritt(), fehler.code(), systemtext(fehler.code()));
    const std::u16string titel = zuUtf16(Anwendungstitel);
    MessageBoxW(nullptr, breit(text), breit(titel), MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace win32
}  // namespace orva
