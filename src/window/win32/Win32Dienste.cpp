// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Win32Dienste.h"

#include <vector>

#include "window/win32/Text16.h"

namespace orva {
namespace win32 {

namespace {

bool beschaeftigt = false;

// A text the system writes into a buffer it first says the size of; empty where it fails.
template <typename Schreibe>
std::string systemtext(Schreibe schreibe) {
    const int laenge = schreibe(nullptr, 0);
    if (laenge <= 0) return {};
    std::vector<wchar_t> puffer(static_cast<std::size_t>(laenge));
    if (schreibe(puffer.data(), laenge) <= 0) return {};
    return zuUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(puffer.data()), std::wcslen(puffer.data())));
}

}  // namespace

void Win32Meldungen::MsgBox(std::string_view prompt, std::string_view titel) {
    const std::u16string text = zuUtf16(prompt);
    const std::u16string ueberschrift = zuUtf16(titel.empty() ? Anwendungstitel : titel);
    HWND fenster = fenster_ && IsWindow(fenster_) ? fenster_ : nullptr;
    if (fenster && vorher_) vorher_();
    MessageBoxW(fenster, breit(text), breit(ueberschrift), MB_OK | (fenster ? MB_APPLMODAL : MB_TASKMODAL));
}

void Win32Programmende::Beenden() { PostQuitMessage(0); }

void Win32Mauszeiger::Beschaeftigt() {
    beschaeftigt = true;
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

void Win32Mauszeiger::Normal() {
    if (!beschaeftigt) return;
    beschaeftigt = false;
    POINT stelle{};
    GetCursorPos(&stelle);
    // The pointer takes its own shape again where it stands.
    SetCursorPos(stelle.x, stelle.y);
}

bool zeigerBeschaeftigt() noexcept { return beschaeftigt; }

std::string Win32Uhr::Datum() {
    return systemtext([](wchar_t* puffer, int groesse) {
        return GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, puffer, groesse, nullptr);
    });
}

std::string Win32Uhr::Zeit() {
    return systemtext([](wchar_t* puffer, int groesse) {
        return GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, nullptr, nullptr, puffer, groesse);
    });
}

}  // namespace win32
}  // namespace orva
