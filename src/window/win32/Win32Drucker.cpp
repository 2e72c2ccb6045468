// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Win32Drucker.h"

#include <windows.h>
#include <winspool.h>

#include "orva/Programm.h"
#include "window/win32/Halter.h"
#include "window/win32/Masse.h"
#include "window/win32/Systembibliothek.h"
#include "window/win32/Text16.h"

namespace orva {
namespace win32 {

namespace {

// The printer's device context, deleted at the end of its scope.
class Druckerkontext {
public:
    // `dc_` is null where the printer cannot be opened, so the caller tests dc() before it draws.
    explicit Druckerkontext(const std::u16string& drucker)
        : dc_(CreateDCW(L"WINSPOOL", breit(drucker), nullptr, nullptr)) {}
    ~Druckerkontext() {
        if (dc_) DeleteDC(dc_);
    }
    // The context has one owner; a copy would delete the same handle twice.
    Druckerkontext(const Druckerkontext&) = delete;
    Druckerkontext& operator=(const Druckerkontext&) = delete;
    HDC dc() const noexcept { return dc_; }

private:
    HDC dc_;
};

// Prints the lines on one page from its top, each in the printer's default face at its size; false where a step
// fails.
bool druckeZeilen(HDC dc, const auto& seite) {
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    int oben = 0;
    bool gedruckt = true;
    for (const auto& zeile : seite) {
        const int punkte = zeile.punkte > 0 ? zeile.punkte : 12;
        // Selected out (the Auswahl ends first) before it is deleted.
        const GdiObjekt<HFONT> font(CreateFontW(schrifthoehe(punkte, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, nullptr));
        const Auswahl auswahl(dc, font.get());
        TEXTMETRICW masse{};
        GetTextMetricsW(dc, &masse);
        const std::u16string text = zuUtf16(zeile.text);
        gedruckt = TextOutW(dc, 0, oben, breit(text), static_cast<int>(text.size())) && gedruckt;
        oben += masse.tmHeight + masse.tmExternalLeading;
    }
    return gedruckt;
}

// The spooler's GetDefaultPrinterW, loaded at the first print: the spooler's library and the printer drivers' user
// interface it brings cost every start time and memory, and most sessions print nothing.
using StandarddruckerFunktion = BOOL(WINAPI*)(LPWSTR, LPDWORD);

StandarddruckerFunktion standarddruckerFunktion() {
    static const auto funktion = systemfunktion<StandarddruckerFunktion>(L"winspool.drv", "GetDefaultPrinterW");
    return funktion;
}

}  // namespace

std::u16string standarddrucker() {
    const StandarddruckerFunktion standard = standarddruckerFunktion();
    if (!standard) return {};
    DWORD laenge = 0;
    standard(nullptr, &laenge);
    if (laenge == 0) return {};
    std::u16string name(laenge, u'\0');
    if (!standard(reinterpret_cast<wchar_t*>(name.data()), &laenge)) return {};
    name.resize(laenge > 0 ? laenge - 1 : 0);
    return name;
}

bool dokumentGedruckt(int endDocErgebnis) { return endDocErgebnis > 0; }

bool Win32Drucker::standarddruckerDa() { return !standarddrucker().empty(); }

bool Win32Drucker::druckeSeite(const std::vector<Druckzeile>& seite) {
    const std::u16string drucker = standarddrucker();
    if (drucker.empty()) return false;
    const Druckerkontext kontext(drucker);
    HDC dc = kontext.dc();
    if (!dc) return false;
    const std::u16string name = zuUtf16(programm::Produkt);
    DOCINFOW dokument{};
    dokument.cbSize = sizeof(dokument);
    dokument.lpszDocName = breit(name);
    if (StartDocW(dc, &dokument) <= 0) return false;
    if (StartPage(dc) <= 0 || !druckeZeilen(dc, seite) || EndPage(dc) <= 0) {
        AbortDoc(dc);
        return false;
    }
    return dokumentGedruckt(EndDoc(dc));
}

}  // namespace win32
}  // namespace orva
