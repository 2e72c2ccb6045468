// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Einpassen.h"

#include <cmath>
#include <string_view>

#include "window/win32/Masse.h"
#include "window/win32/Text16.h"

namespace orva::win32 {

namespace {

// "MS Sans Serif" is a bitmap font on Windows, in a few sizes only; its TrueType twin scales to every size and dpi.
struct Ersatz {
    std::string_view layout;
    const char* system;
};
constexpr Ersatz Ersatzschriften[] = {{"MS Sans Serif", "Microsoft Sans Serif"}};

std::u16string systemname(const std::string& name) {
    for (const Ersatz& e : Ersatzschriften)
        if (name == e.layout) return zuUtf16(e.system);
    return zuUtf16(name);
}

}  // namespace

Schriften::Schriften() : dc_(CreateCompatibleDC(nullptr)) {}

Schriften::~Schriften() {
    DeleteDC(dc_);
    for (auto& [schluessel, font] : fonts_) DeleteObject(font);
}

HFONT Schriften::schrift(const Schrift& s, double punkte, int dpi) {
    const auto zehntel = static_cast<int>(std::lround(punkte * 10));
    const auto schluessel = std::make_tuple(s.name, zehntel, s.fett, dpi);
    if (auto f = fonts_.find(schluessel); f != fonts_.end()) return f->second;
    const std::u16string name = systemname(s.name);
    HFONT font = CreateFontW(schrifthoehe(zehntel / 10.0, dpi), 0, 0, 0, s.fett ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, reinterpret_cast<const wchar_t*>(name.c_str()));
    return fonts_[schluessel] = font;
}

SIZE Schriften::mass(HFONT font, const std::u16string& text) {
    SIZE groesse{0, 0};
    HGDIOBJ vorher = SelectObject(dc_, font);
    GetTextExtentPoint32W(dc_, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &groesse);
    SelectObject(dc_, vorher);
    return groesse;
}

int Schriften::umbrochenHoehe(HFONT font, const std::u16string& text, int breite) {
    RECT rahmen{0, 0, breite, 0};
    HGDIOBJ vorher = SelectObject(dc_, font);
    DrawTextW(dc_, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &rahmen,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
    SelectObject(dc_, vorher);
    // A word wider than a line overflows it sideways: then the text does not fit, whatever its height.
    return rahmen.right > breite ? INT_MAX : rahmen.bottom;
}

double Schriften::passendeGroesse(const Schrift& s, int dpi, const std::function<bool(HFONT)>& passt) {
    // A text that fits at one size fits at every smaller one: a bisection over the half points asks a few times.
    int oben = static_cast<int>(std::floor(s.groesse * 2));
    int unten = static_cast<int>(std::ceil(Mindestgroesse * 2));
    if (passt(schrift(s, s.groesse, dpi))) return s.groesse;
    if (oben <= unten || !passt(schrift(s, unten / 2.0, dpi))) return Mindestgroesse;
    while (oben - unten > 1) {
        const int mitte = (oben + unten) / 2;
        if (passt(schrift(s, mitte / 2.0, dpi)))
            unten = mitte;
        else
            oben = mitte;
    }
    return unten / 2.0;
}

bool passtInZeile(Schriften& schriften, HFONT font, const std::vector<std::u16string>& texte, int breite) {
    for (const std::u16string& text : texte)
        if (schriften.mass(font, text).cx > breite) return false;
    return true;
}

}  // namespace orva::win32
