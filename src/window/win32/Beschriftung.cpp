// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Beschriftung.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "window/Einpassung.h"
#include "window/win32/Halter.h"
#include "window/win32/Masse.h"
#include "window/win32/Text16.h"
#include "window/win32/Tips.h"

namespace orva {
namespace win32 {

namespace {

// What each label shows, as last fitted.
using Bilder = std::unordered_map<const Steuerelement*, Beschriftungsbild>;

// Fits each label's caption into its rectangle and paints it from the stored result.
// passeBeschriftungEin chooses font size and text, stores them in bindung.bilder and invalidates
// the label's area; zeichneBeschriftung later reads that entry and fits nothing itself. A fit
// holds for one width and dpi, so a change of either needs a new fit before the next drawing. A
// wrapped entry keeps the plain caption and is broken into lines again at each drawing, while
// other entries are split at the line breaks in their text.
std::vector<std::u16string> zeilenVon(Bindung& bindung, const Steuerelement& label, const Beschriftungsbild& bild,
                                      HFONT font) {
    if (bild.umbrochen)
        return umbrochen(bindung.schriften(), font, bild.text, zuPixeln(label.gestalt().width, bindung.dpi()));
    std::vector<std::u16string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t ende = bild.text.find(u'\n'); ende != std::u16string::npos; ende = bild.text.find(u'\n', anfang)) {
        zeilen.push_back(bild.text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    // The rest after the last break is a line too: "a\nb" gives "a" and "b", and an empty text
    // gives one empty line.
    zeilen.push_back(bild.text.substr(anfang));
    return zeilen;
}

// One line with each glyph at the place its measured advance gives it; its width.
int zeichneZeile(HDC dc, int x, int y, const RECT& rahmen, const std::u16string& zeile, bool rechts) {
    const auto n = static_cast<int>(zeile.size());
    const auto* text = reinterpret_cast<const wchar_t*>(zeile.c_str());
    std::vector<int> bis(zeile.size() + 1, 0);
    SIZE groesse{0, 0};
    // Without a pointer for the fitting count the width limit of 0 is ignored, and bis receives
    // the running width up to each character.
    GetTextExtentExPointW(dc, text, n, 0, nullptr, bis.data(), &groesse);
    std::vector<INT> schritte(zeile.size(), 0);
    // Running widths become single advances: 7, 15, 21 give 7, 8, 6.
    for (int i = 0; i < n; ++i) schritte[static_cast<std::size_t>(i)] = bis[i] - (i > 0 ? bis[i - 1] : 0);
    // A right-aligned text wider than its room shows its start, which carries a number's value.
    if (rechts && groesse.cx <= rahmen.right - rahmen.left) x = rahmen.right - groesse.cx;
    ExtTextOutW(dc, x, y, ETO_CLIPPED, &rahmen, text, static_cast<UINT>(n), schritte.data());
    return groesse.cx;
}

}  // namespace

bool geschnitten(Bindung& bindung, const Steuerelement& label) {
    const Bilder& bilder = bindung.zustand<Bilder>();
    const auto bild = bilder.find(&label);
    return bild != bilder.end() && bild->second.geschnitten;
}

bool umbricht(Bindung& bindung, const Steuerelement& label) {
    const Gestalt& g = label.gestalt();
    const TEXTMETRICW masse =
        bindung.schriften().metrik(bindung.schriften().schrift(g.schrift, g.schrift.groesse, bindung.dpi()));
    return orva::umbricht(zuPixeln(g.height, bindung.dpi()), masse.tmHeight + masse.tmExternalLeading);
}

void passeBeschriftungEin(Bindung& bindung, const Steuerelement& label) {
    const Gestalt& g = label.gestalt();
    const int dpi = bindung.dpi();
    const int breite = zuPixeln(g.width, dpi);
    const int hoehe = zuPixeln(g.height, dpi);
    Schriften& schriften = bindung.schriften();
    Beschriftungsbild bild;
    if (umbricht(bindung, label)) {
        const std::u16string text = zuUtf16(label.Caption());
        bild.groesse = passendeGroesse(g.schrift.groesse, [&](double groesse) {
            HFONT font = schriften.schrift(g.schrift, groesse, dpi);
            const std::vector<std::u16string> zeilen = umbrochen(schriften, font, text, breite);
            const TEXTMETRICW masse = schriften.metrik(font);
            return static_cast<int>(zeilen.size()) * (masse.tmHeight + masse.tmExternalLeading) <= hoehe &&
                   passtInZeile(schriften, font, zeilen, breite);
        });
        bild.text = text;
        bild.umbrochen = true;
    } else {
        const Zeilenbild zeile =
            passeZeileEin(label.Caption(), g.schrift.groesse, breite, hoehe, schriften.messung(g.schrift, dpi));
        bild = {zeile.groesse, zuUtf16(zeile.text), zeile.geschnitten, false};
    }
    Beschriftungsbild& gezeigt = bindung.zustand<Bilder>()[&label];
    const bool warGeschnitten = gezeigt.geschnitten;
    gezeigt = bild;
    HWND hwnd = bindung.hwnd(label);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(schriften.schrift(g.schrift, bild.groesse, dpi)), FALSE);
    // A label draws no background of its own (a frame's edge may run beneath it): the window beneath clears the old
    // text.
    RECT rahmen{};
    GetWindowRect(hwnd, &rahmen);
    MapWindowPoints(nullptr, bindung.fenster(), reinterpret_cast<POINT*>(&rahmen), 2);
    RedrawWindow(bindung.fenster(), &rahmen, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    // A cut label's tip holds its whole text, which may be another one's at each fit: renewed where the label is cut or
    // was.
    if (warGeschnitten || bild.geschnitten) zeigeTip(bindung, label);
}

void zeichneBeschriftung(Bindung& bindung, const DRAWITEMSTRUCT& zeichnung) {
    const Steuerelement* label = bindung.element(zeichnung.hwndItem);
    if (!label) return;
    const Gestalt& g = label->gestalt();
    const Beschriftungsbild& bild = bindung.zustand<Bilder>()[label];
    HDC dc = zeichnung.hDC;
    const RECT& rahmen = zeichnung.rcItem;
    HFONT font = bindung.schriften().schrift(g.schrift, bild.groesse, bindung.dpi());
    // The system hands on the label's context as it was: its font, colour and background mode come back at the end.
    const DcStand stand(dc);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(zeichnung.hwndItem) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    const TEXTMETRICW masse = bindung.schriften().metrik(font);
    const TEXTMETRICW grund =
        bindung.schriften().metrik(bindung.schriften().schrift(g.schrift, g.schrift.groesse, bindung.dpi()));
    // A shrunk single line stands on the baseline of the layout's font, as the label beside it does.
    const bool eineZeile = !bild.umbrochen && bild.text.find(u'\n') == std::u16string::npos;
    int y = eineZeile ? std::max(0, static_cast<int>(grund.tmAscent - masse.tmAscent)) : 0;
    const bool rechts = g.ausrichtung == Ausrichtung::Rechts;
    for (const std::u16string& zeile : zeilenVon(bindung, *label, bild, font)) {
        zeichneZeile(dc, rahmen.left, rahmen.top + y, rahmen, zeile, rechts);
        y += masse.tmHeight + masse.tmExternalLeading;
    }
}

}  // namespace win32
}  // namespace orva
