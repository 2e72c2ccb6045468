// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Aufbau.h"

#include <commctrl.h>

#include <algorithm>
#include <string_view>

#include "window/Layout.h"
#include "window/Lesefolge.h"
#include "window/win32/Beschriftung.h"
#include "window/win32/Fehlerbericht.h"
#include "window/win32/Listen.h"
#include "window/win32/Masse.h"
#include "window/win32/Text16.h"

namespace orva {
namespace win32 {

namespace {

// Pixels of the system's look at 96 dpi, scaled to the window's.
int px(const Bindung& bindung, int pixel) { return MulDiv(pixel, bindung.dpi(), Grunddpi); }

struct Klasse {
    const wchar_t* name;
    DWORD stil;
};

Klasse klasseVon(const Steuerelement& element) {
    const bool rechts = element.gestalt().ausrichtung == Ausrichtung::Rechts;
    switch (element.typ()) {
        case Typ::Rahmen: return {L"BUTTON", BS_GROUPBOX};
        case Typ::Beschriftung: return {L"STATIC", SS_OWNERDRAW | SS_NOTIFY};
        case Typ::Schaltflaeche: return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP};
        case Typ::Liste: return {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP};
        case Typ::Textfeld:
            return {L"EDIT", static_cast<DWORD>(ES_AUTOHSCROLL | (rechts ? ES_RIGHT : ES_LEFT) | WS_TABSTOP)};
        case Typ::Optionsfeld: return {L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP};
        case Typ::Fenster: break;
    }
    return {L"STATIC", 0};
}

// The text a control's window is made with: the caption, or the text of a field.
std::u16string anfangstext(const Steuerelement& element) {
    return zuUtf16(element.typ() == Typ::Textfeld || element.typ() == Typ::Liste ? element.Text() : element.Caption());
}

// The rectangle of a control in the main window's client area, in pixels.
RECT rechteck(Bindung& bindung, const Steuerelement& element) {
    const Gestalt& g = element.gestalt();
    int links = g.left;
    int oben = g.top;
    if (g.container) {
        const Gestalt& c = GestaltVon(g.container);
        links += c.left;
        oben += c.top;
    }
    const int dpi = bindung.dpi();
    const int x = zuPixeln(links, dpi);
    const int y = zuPixeln(oben, dpi);
    return {x, y, x + zuPixeln(g.width, dpi), y + zuPixeln(g.height, dpi)};
}

// The rectangle a control's window takes: a list's reaches down over its open list.
RECT fensterrechteck(Bindung& bindung, const Steuerelement& element) {
    RECT r = rechteck(bindung, element);
    if (element.typ() == Typ::Liste) r.bottom += px(bindung, 200);
    return r;
}

// A control's window, made where the layout places it.
HWND erzeuge(Bindung& bindung, Steuerelement& element, DWORD gruppe, int id) {
    const Klasse klasse = klasseVon(element);
    // A frame is made before the controls it holds, which puts it above them for screen readers; it draws only its
    // edge and caption, so what it holds is not clipped by it. Other controls, as GO over the check in one place,
    // draw nothing over one another.
    DWORD stil = WS_CHILD | klasse.stil | gruppe;
    if (!element.gestalt().container) stil |= WS_CLIPSIBLINGS;
    if (element.Visible()) stil |= WS_VISIBLE;
    if (!element.Enabled()) stil |= WS_DISABLED;
    const DWORD exStil = element.typ() == Typ::Textfeld ? WS_EX_CLIENTEDGE : 0;
    const RECT r = fensterrechteck(bindung, element);
    HWND hwnd = CreateWindowExW(exStil, klasse.name, breit(anfangstext(element)), stil, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, bindung.fenster(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                bindung.instanz(), nullptr);
    if (!hwnd) scheitere(u"CreateWindowExW", element.gestalt().name);
    bindung.ordneZu(element, hwnd);
    return hwnd;
}

// Each kind's first state beyond its text.
void richteEin(Bindung& bindung, Steuerelement& element, HWND hwnd) {
    switch (element.typ()) {
        case Typ::Optionsfeld: SendMessageW(hwnd, BM_SETCHECK, element.Value() ? BST_CHECKED : BST_UNCHECKED, 0); break;
        case Typ::Liste: richteListeEin(bindung, element); break;
        case Typ::Textfeld: SendMessageW(hwnd, EM_SETLIMITTEXT, 0, 0); break;
        default: break;
    }
}

HWND erzeugeTips(Bindung& bindung) {
    HWND tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, bindung.fenster(), nullptr,
                                bindung.instanz(), nullptr);
    if (!tips) scheitere(u"CreateWindowExW", "ToolTips");
    SetWindowPos(tips, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return tips;
}

// The room a control's texts have across, in pixels, beside its box, arrow or edges.
int textbreite(Bindung& bindung, const Steuerelement& element) {
    // A thirty-second of the width is left for a system that draws glyphs a little wider than it measures them.
    const int ganz = zuPixeln(element.gestalt().width, bindung.dpi());
    const int breite = ganz - ganz / 32;
    switch (element.typ()) {
        case Typ::Schaltflaeche: return breite - px(bindung, 10);
        case Typ::Optionsfeld: return breite - GetSystemMetricsForDpi(SM_CXMENUCHECK, bindung.dpi()) - px(bindung, 6);
        case Typ::Rahmen: return breite - px(bindung, 20);
        case Typ::Liste: return breite - GetSystemMetricsForDpi(SM_CXVSCROLL, bindung.dpi()) - px(bindung, 8);
        default: return breite;
    }
}

std::vector<std::u16string> texteVon(const Steuerelement& element) {
    std::vector<std::u16string> texte;
    if (element.typ() == Typ::Liste) {
        for (const std::string& eintrag : element.Eintraege()) texte.push_back(zuUtf16(eintrag));
    } else {
        texte.push_back(zuUtf16(element.Caption()));
    }
    return texte;
}

int feldhoehe(HWND liste) {
    return static_cast<int>(SendMessageW(liste, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
}

// What a closed list's field has beyond its font's line at the window's dots per inch, read once at each. A list's
// field is as high as the system makes it for its font until its height is set, which happens only once this is
// known: so the first is read from the list being placed, where it shows the layout's font. Any later one (the
// window has moved to a monitor of other dots per inch, and its lists' heights are set) comes from a list made in
// the layout's font for it alone and destroyed at once. -1 where that list cannot be made.
int listenpolster(Bindung& bindung, const Steuerelement& element, HWND liste, HFONT font, int zeile,
                  bool layoutschrift) {
    auto& polster = bindung.listenpolster;
    if (const auto bekannt = polster.find(bindung.dpi()); bekannt != polster.end()) return bekannt->second;
    if (polster.empty() && layoutschrift) return polster[bindung.dpi()] = feldhoehe(liste) - zeile;
    const RECT r = rechteck(bindung, element);
    HWND probe =
        CreateWindowExW(0, L"COMBOBOX", nullptr, WS_CHILD | klasseVon(element).stil, r.left, r.top, r.right - r.left,
                        r.bottom - r.top, bindung.fenster(), nullptr, bindung.instanz(), nullptr);
    if (!probe) return -1;
    SendMessageW(probe, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const int feld = feldhoehe(probe);
    DestroyWindow(probe);
    return polster[bindung.dpi()] = feld - zeile;
}

// A closed list is as high as the system makes it for the layout's font (also where long entries made its font
// smaller) and stands in the middle of the height the layout gives it: a field made higher than the system makes it
// shows its text at its top, not in its middle.
void setzeListenlage(Bindung& bindung, const Steuerelement& element, HWND hwnd, bool layoutschrift) {
    const Gestalt& g = element.gestalt();
    HFONT font = bindung.schriften().schrift(g.schrift, g.schrift.groesse, bindung.dpi());
    const int zeile = bindung.schriften().metrik(font).tmHeight;
    const int polster = listenpolster(bindung, element, hwnd, font, zeile, layoutschrift);
    if (polster >= 0 && feldhoehe(hwnd) != zeile + polster)
        SendMessageW(hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), zeile + polster);
    const RECT platz = rechteck(bindung, element);
    RECT jetzt{};
    GetWindowRect(hwnd, &jetzt);
    MapWindowPoints(nullptr, bindung.fenster(), reinterpret_cast<POINT*>(&jetzt), 2);
    const int oben =
        platz.top + std::max(0, static_cast<int>((platz.bottom - platz.top) - (jetzt.bottom - jetzt.top)) / 2);
    if (jetzt.top != oben)
        SetWindowPos(hwnd, nullptr, platz.left, oben, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A label reaching into a frame it does not stand in leaves that part to the frame (its window's region ends there),
// so that the frame's edge stays whole beside it; the label's own text never lies so close to its side.
void gibRahmenFrei(Bindung& bindung, const Steuerelement& element, HWND hwnd, bool bewegen) {
    const RECT eigen = rechteck(bindung, element);
    const char* container = element.gestalt().container;
    HRGN bereich = nullptr;
    for (const Steuerelement* rahmen : bindung.form().Steuerelemente()) {
        if (rahmen->typ() != Typ::Rahmen || (container && std::string_view(rahmen->gestalt().name) == container))
            continue;
        const RECT r = rechteck(bindung, *rahmen);
        RECT schnitt{};
        if (!IntersectRect(&schnitt, &eigen, &r)) continue;
        if (!bereich) bereich = CreateRectRgn(0, 0, eigen.right - eigen.left, eigen.bottom - eigen.top);
        HRGN weg = CreateRectRgn(schnitt.left - eigen.left, schnitt.top - eigen.top, schnitt.right - eigen.left,
                                 schnitt.bottom - eigen.top);
        CombineRgn(bereich, bereich, weg, RGN_DIFF);
        DeleteObject(weg);
    }
    // The window owns the region it is given; a label clear of every frame has none, also after a change of dpi.
    if (bereich || bewegen) SetWindowRgn(hwnd, bereich, TRUE);
}

// A control fitted into its place; moved there first where the window's dots per inch changed.
void platziereElement(Bindung& bindung, const Steuerelement& element, bool bewegen) {
    HWND hwnd = bindung.hwnd(element);
    if (bewegen) {
        const RECT r = fensterrechteck(bindung, element);
        SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (element.typ() == Typ::Beschriftung) gibRahmenFrei(bindung, element, hwnd, bewegen);
    passeEin(bindung, element);
}

void platziereFenster(Bindung& bindung) {
    HWND fenster = bindung.fenster();
    const SIZE groesse = fenstergroesse(bindung, bindung.dpi());
    // A window made at its size is not sized again.
    RECT jetzt{};
    GetWindowRect(fenster, &jetzt);
    if (jetzt.right - jetzt.left != groesse.cx || jetzt.bottom - jetzt.top != groesse.cy)
        SetWindowPos(fenster, nullptr, 0, 0, groesse.cx, groesse.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void platziereAlle(Bindung& bindung, bool bewegen) {
    platziereFenster(bindung);
    for (Steuerelement* element : bindung.form().Steuerelemente()) platziereElement(bindung, *element, bewegen);
    for (Steuerelement* element : bindung.form().Steuerelemente())
        if (element->typ() == Typ::Rahmen) zeigeTip(bindung, *element);
}

}  // namespace

SIZE fenstergroesse(const Form1& form, DWORD stil, DWORD exStil, int dpi) {
    const Gestalt& g = form.Fenster.gestalt();
    RECT r{0, 0, zuPixeln(g.width, dpi), zuPixeln(g.height, dpi)};
    AdjustWindowRectExForDpi(&r, stil, FALSE, exStil, static_cast<UINT>(dpi));
    return {r.right - r.left, r.bottom - r.top};
}

SIZE fenstergroesse(const Bindung& bindung, int dpi) {
    HWND fenster = bindung.fenster();
    return fenstergroesse(bindung.form(), static_cast<DWORD>(GetWindowLongPtrW(fenster, GWL_STYLE)),
                          static_cast<DWORD>(GetWindowLongPtrW(fenster, GWL_EXSTYLE)), dpi);
}

void baue(Bindung& bindung) {
    Form1& form = bindung.form();
    int id = 100;
    bool optionDavor = false;
    // The order the children are made in is their z-order, which screen readers walk: the window's reading order,
    // each frame before what it holds, as a dialog template lists a group box before its controls.
    for (Steuerelement* element : LesefolgeGanz(form)) {
        // The category buttons are one group; a control after the last of them starts the next.
        const bool option = element->typ() == Typ::Optionsfeld;
        const DWORD gruppe = option == optionDavor ? 0 : WS_GROUP;
        optionDavor = option;
        HWND hwnd = erzeuge(bindung, *element, gruppe, id++);
        richteEin(bindung, *element, hwnd);
    }
    platziereAlle(bindung, false);
}

void richteTipsEin(Bindung& bindung) {
    if (bindung.tips) return;
    bindung.tips = erzeugeTips(bindung);
    for (Steuerelement* element : bindung.form().Steuerelemente()) zeigeTip(bindung, *element);
}

void platziere(Bindung& bindung) {
    platziereAlle(bindung, true);
    // The fonts of the dots per inch the window had before are gone once no control holds them.
    std::vector<HFONT> gehalten;
    for (Steuerelement* element : bindung.form().Steuerelemente())
        gehalten.push_back(reinterpret_cast<HFONT>(SendMessageW(bindung.hwnd(*element), WM_GETFONT, 0, 0)));
    bindung.schriften().gibFrei(bindung.dpi(), gehalten);
}

void passeEin(Bindung& bindung, const Steuerelement& element) {
    if (element.typ() == Typ::Beschriftung) {
        passeBeschriftungEin(bindung, element);
        return;
    }
    const Gestalt& g = element.gestalt();
    HWND hwnd = bindung.hwnd(element);
    Schriften& schriften = bindung.schriften();
    double punkte = g.schrift.groesse;
    if (element.typ() != Typ::Textfeld) {
        const std::vector<std::u16string> texte = texteVon(element);
        const int breite = textbreite(bindung, element);
        punkte = passendeGroesse(g.schrift.groesse, [&](double groesse) {
            return passtInZeile(schriften, schriften.schrift(g.schrift, groesse, bindung.dpi()), texte, breite);
        });
    }
    HFONT font = schriften.schrift(g.schrift, punkte, bindung.dpi());
    if (reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)) != font)
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (element.typ() == Typ::Liste) setzeListenlage(bindung, element, hwnd, punkte == g.schrift.groesse);
}

void zeigeTip(Bindung& bindung, const Steuerelement& element) {
    if (!bindung.tips) return;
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
        SendMessageW(bindung.tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        // A label cut to fit shows its whole text in its tip.
        auto bild = bindung.bilder.find(&element);
        const bool geschnitten = bild != bindung.bilder.end() && bild->second.geschnitten;
        const std::string tip =
            geschnitten ? tipMitText(element.ToolTipText(), element.Caption()) : element.ToolTipText();
        if (tip.empty() || !teil) continue;
        std::u16string text = zuUtf16(tip);
        tool.lpszText = const_cast<wchar_t*>(breit(text));
        if (rahmen) tool.rect = rechteck(bindung, element);
        SendMessageW(bindung.tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

}  // namespace win32
}  // namespace orva
