// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Schriften.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "window/win32/Halter.h"
#include "window/win32/Masse.h"
#include "window/win32/Text16.h"

namespace orva {
namespace win32 {

namespace {

// "MS Sans Serif" is a bitmap font on Windows, in a few sizes only; its TrueType twin scales to every size and dpi.
struct Ersatz {
    std::string_view layout;
    const char* system;
};
// Names are compared exactly, case included; a name without an entry here goes to the system
// unchanged.
constexpr Ersatz Ersatzschriften[] = {{"MS Sans Serif", "Microsoft Sans Serif"}};

std::u16string systemname(const std::string& name) {
    for (const Ersatz& e : Ersatzschriften)
        if (name == e.layout) return zuUtf16(e.system);
    return zuUtf16(name);
}

}  // namespace

// A memory context compatible with the screen, used for measuring alone. The dpi enters through
// the font's pixel height, so this one context measures for any monitor.
Schriften::Schriften() : dc_(CreateCompatibleDC(nullptr)) {}

Schriften::~Schriften() {
    DeleteDC(dc_);
    for (auto& [schluessel, font] : fonts_) DeleteObject(font);
}

HFONT Schriften::schrift(const Schrift& s, double punkte, int dpi) {
    // Sizes are kept in tenths of a point, so that nearly equal sizes share a font: 8.25 gives 83,
    // and the font is then made at 8.3, matching its key.
    const auto zehntel = static_cast<int>(std::lround(punkte * 10));
    const auto schluessel = std::make_tuple(s.name, zehntel, s.fett, dpi);
    if (auto f = fonts_.find(schluessel); f != fonts_.end()) return f->second;
    const std::u16string name = systemname(s.name);
    HFONT font = CreateFontW(schrifthoehe(zehntel / 10.0, dpi), 0, 0, 0, s.fett ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, reinterpret_cast<const wchar_t*>(name.c_str()));
    return fonts_[schluessel] = font;
}

void Schriften::gibFrei(int dpi, const std::vector<HFONT>& gehalten) {
    // A font still held stays in the map under its old dpi, so a later call can free it once its
    // window has let go.
    std::erase_if(fonts_, [dpi, &gehalten](const auto& eintrag) {
        const auto& [schluessel, font] = eintrag;
        if (std::get<3>(schluessel) == dpi || std::find(gehalten.begin(), gehalten.end(), font) != gehalten.end())
            return false;
        DeleteObject(font);
        return true;
    });
}

int Schriften::breite(HFONT font, std::u16string_view text) {
    SIZE groesse{0, 0};
    // Selected only for this call: the context is shared by all measurements, and a font must not
    // be selected in it when it is deleted.
    const Auswahl auswahl(dc_, font);
    GetTextExtentPoint32W(dc_, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &groesse);
    return groesse.cx;
}

TEXTMETRICW Schriften::metrik(HFONT font) {
    TEXTMETRICW masse{};
    const Auswahl auswahl(dc_, font);
    GetTextMetricsW(dc_, &masse);
    return masse;
}

Schriftmessung Schriften::messung(const Schrift& s, int dpi) {
    // The functions returned keep `this` and the font handle, so they must not be used after this
    // object is gone or gibFrei has deleted that font.
    return [this, s, dpi](double groesse) {
        HFONT font = schrift(s, groesse, dpi);
        const TEXTMETRICW masse = metrik(font);
        return Schriftmasse{[this, font](std::string_view text) { return breite(font, zuUtf16(text)); },
                            static_cast<int>(masse.tmHeight),
                            static_cast<int>(masse.tmHeight + masse.tmExternalLeading)};
    };
}

std::vector<std::u16string> umbrochen(Schriften& schriften, HFONT font, std::u16string_view text, int breite) {
    std::vector<std::u16string> zeilen;
    std::u16string zeile;
    std::size_t i = 0;
    // At i == text.size() one last, empty word is read: it keeps a blank at the text's end but
    // adds no line after a final line end.
    while (i <= text.size()) {
        const std::size_t ende = std::min(text.find_first_of(u" \n", i), text.size());
        const std::u16string_view wort = text.substr(i, ende - i);
        const std::u16string probe = zeile.empty() ? std::u16string(wort) : zeile + u' ' + std::u16string(wort);
        // An empty line takes its word unmeasured, so a word that is too wide cannot stall the
        // loop.
        if (zeile.empty() || schriften.breite(font, probe) <= breite) {
            zeile = probe;
        } else {
            zeilen.push_back(std::move(zeile));
            zeile = std::u16string(wort);
        }
        // A line end closes even an empty line: "a\n\nb" gives "a", "" and "b".
        if (ende < text.size() && text[ende] == u'\n') zeilen.push_back(std::exchange(zeile, {}));
        i = ende + 1;
    }
    if (!zeile.empty()) zeilen.push_back(std::move(zeile));
    return zeilen;
}

bool passtInZeile(Schriften& schriften, HFONT font, const std::vector<std::u16string>& texte, int breite) {
    // A text exactly `breite` wide fits, and so does an empty list.
    for (const std::u16string& text : texte)
        if (schriften.breite(font, text) > breite) return false;
    return true;
}

}  // namespace win32
}  // namespace orva
