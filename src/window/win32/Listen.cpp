// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Listen.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "window/Listenbild.h"
#include "window/win32/Einpassen.h"
#include "window/win32/Text16.h"

namespace orva {
namespace win32 {

namespace {

// A drop-down list as the window shows it: the entries it holds, and whether the model's list changed during the
// current action and is still to be shown.
struct Listenstand {
    std::vector<std::string> eintraege;
    bool offen = false;
};

// Every list as shown, the lists with changes still to show in the order they came, and the list whose entry the
// message being delivered has picked already: a list tells of one pick twice (the entry it closed on and the change
// of its selection), in either order.
struct Listen {
    std::unordered_map<const Steuerelement*, Listenstand> staende;
    std::vector<const Steuerelement*> offen;
    const Steuerelement* gewaehlt = nullptr;
};

// Equal text is left alone, because setting it would move the caret while the user types.
void setzeFeldtext(Bindung& bindung, HWND liste, const std::string& text) {
    const std::u16string neu = zuUtf16(text);
    if (textVon(liste) == neu) return;
    const Bindung::Zeigen zeigen(bindung);
    SetWindowTextW(liste, breit(neu));
}

void zeigeListIndex(Bindung& bindung, const Steuerelement& element, HWND liste) {
    const Bindung::Zeigen zeigen(bindung);
    const auto gewaehlt = static_cast<int>(SendMessageW(liste, CB_GETCURSEL, 0, 0));
    const Auswahlschritte schritte = Auswahlabgleich(gewaehlt, zuUtf8(textVon(liste)), element);
    const LRESULT auswahl = schritte.caretBehalten ? SendMessageW(liste, CB_GETEDITSEL, 0, 0) : 0;
    if (schritte.waehlen) SendMessageW(liste, CB_SETCURSEL, static_cast<WPARAM>(element.ListIndex()), 0);
    if (schritte.textSetzen) setzeFeldtext(bindung, liste, element.Text());
    if (schritte.caretBehalten) SendMessageW(liste, CB_SETEDITSEL, 0, MAKELPARAM(LOWORD(auswahl), HIWORD(auswahl)));
}

// Whether the list's entries changed: a list set up again with the entries it had shows them as they are.
bool zeigeEintraege(Bindung& bindung, const Steuerelement& element, HWND liste) {
    const Bindung::Zeigen zeigen(bindung);
    std::vector<std::string>& gezeigt = bindung.zustand<Listen>().staende[&element].eintraege;
    const std::vector<std::string>& eintraege = element.Eintraege();
    if (gezeigt == eintraege) return false;
    const Eintragsschritte schritte = Eintragsabgleich(gezeigt, element);
    if (schritte.leeren) SendMessageW(liste, CB_RESETCONTENT, 0, 0);
    // Filled with its drawing held back and drawn once when full: a list draws itself anew for every entry added.
    SendMessageW(liste, WM_SETREDRAW, FALSE, 0);
    for (std::size_t i = schritte.anhaengenAb; i < eintraege.size(); ++i)
        SendMessageW(liste, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(breit(zuUtf16(eintraege[i]))));
    SendMessageW(liste, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(liste, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    gezeigt = eintraege;
    return true;
}

// Shows the model's list: its entries where they changed (fitted anew), its selected entry and its field's text.
void zeigeStand(Bindung& bindung, const Steuerelement& element) {
    HWND liste = bindung.hwnd(element);
    if (zeigeEintraege(bindung, element, liste)) passeEin(bindung, element);
    zeigeListIndex(bindung, element, liste);
}

void gewaehlt(Bindung& bindung, Steuerelement& element, HWND liste) {
    const auto index = static_cast<int>(SendMessageW(liste, CB_GETCURSEL, 0, 0));
    const Steuerelement*& schon = bindung.zustand<Listen>().gewaehlt;
    if (index < 0 || schon == &element) return;
    schon = &element;
    bindung.fuehreAus([&element, index](Form1& form) { form.Waehle(element, index); });
}

// Takes typed text into the model, then shows what the model made of its selection.
void getippt(Bindung& bindung, Steuerelement& element, HWND liste) {
    const std::string text = zuUtf8(textVon(liste));
    bindung.fuehreAus([&bindung, &element, liste, &text](Form1& /*form*/) {
        {
            // The inner block ends the takeover before the window is updated from the model.
            const Bindung::Uebernahme uebernahme(bindung, element);
            element.tippeInListenfeld(text);
        }
        // Where the model no longer has a selected entry, this clears the window's too, while the
        // typed text and its caret stay.
        zeigeListIndex(bindung, element, liste);
    });
}

}  // namespace

// Gives nullptr if Windows can't describe the list's parts.
HWND listenfeld(HWND liste) {
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the size is filled in beforehand.
    info.cbSize = sizeof(info);
    return GetComboBoxInfo(liste, &info) ? info.hwndItem : nullptr;
}

void richteListeEin(Bindung& bindung, Steuerelement& element) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (!GetComboBoxInfo(bindung.hwnd(element), &info)) return;
    bindung.ordneTeilZu(element, info.hwndItem);
    bindung.ordneTeilZu(element, info.hwndList);
    // Fitted when the window is placed.
    zeigeEintraege(bindung, element, bindung.hwnd(element));
    zeigeListIndex(bindung, element, bindung.hwnd(element));
}

void listenbefehl(Bindung& bindung, Steuerelement& element, int code) {
    // Notices that arise while the binding itself changes the list must not come back as the
    // user's input.
    if (bindung.zeigt()) return;
    HWND liste = bindung.hwnd(element);
    switch (code) {
        // The keys change the closed list's entry at once; in the open list only the entry it closes on counts.
        case CBN_SELCHANGE:
            if (!SendMessageW(liste, CB_GETDROPPEDSTATE, 0, 0)) gewaehlt(bindung, element, liste);
            break;
        // After a pick in the open list CBN_SELCHANGE may find the list closed and report the same
        // entry; gewaehlt lets only one of the two through.
        case CBN_SELENDOK: gewaehlt(bindung, element, liste); break;
        case CBN_EDITCHANGE: getippt(bindung, element, liste); break;
        // A list's field the focus left shows no selection, as a field does (Windows' combo box keeps it drawn).
        case CBN_KILLFOCUS: SendMessageW(liste, CB_SETEDITSEL, 0, MAKELPARAM(-1, 0)); break;
        default: break;
    }
}

void zeigeListe(Bindung& bindung, const Steuerelement& element) {
    if (!bindung.inAktion()) {
        zeigeStand(bindung, element);
        return;
    }
    // During an action a list is filled one entry at a time, often with the entries it shows already: it is shown
    // once, when the action is done.
    Listen& listen = bindung.zustand<Listen>();
    if (!std::exchange(listen.staende[&element].offen, true)) listen.offen.push_back(&element);
}

void zeigeAufgeschobeneListen(Bindung& bindung) {
    // Each list shows its latest state once, however many changes the action made to it.
    Listen& listen = bindung.zustand<Listen>();
    const std::vector<const Steuerelement*> offen = std::exchange(listen.offen, {});
    for (const Steuerelement* liste : offen) {
        listen.staende[liste].offen = false;
        zeigeStand(bindung, *liste);
    }
}

void nachNachricht(Bindung& bindung) { bindung.zustand<Listen>().gewaehlt = nullptr; }

}  // namespace win32
}  // namespace orva
