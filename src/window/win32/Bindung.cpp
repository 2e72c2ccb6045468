// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Bindung.h"

#include <iterator>

#include "window/win32/Listen.h"

namespace orva {
namespace win32 {

namespace {

// A window whose procedure a binding replaced: the binding, its procedure and the window's own.
struct Unterlegung {
    // Not owned: the binding's destructor removes each entry that names it, so the pointer does
    // not outlast the binding.
    Bindung* bindung;
    // Kept to tell later whether the window still runs this procedure or another has been set over
    // it.
    WNDPROC prozedur;
    WNDPROC vorige;
};

// Every replaced window of the program's thread, by its handle.
std::unordered_map<HWND, Unterlegung>& unterlegungen() {
    // One map for all bindings, as a window procedure is given only a handle and must find its
    // binding from that. No lock guards it.
    static std::unordered_map<HWND, Unterlegung> alle;
    return alle;
}

// The window's own procedure back, where no one has replaced the binding's since; the window forgotten.
void gibZurueck(std::unordered_map<HWND, Unterlegung>::iterator u) {
    HWND hwnd = u->first;
    // The handle may be dead by now. Where another procedure has been set over the binding's,
    // writing the old one back would cut that one out, so the window is left as it is.
    if (IsWindow(hwnd) && reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) == u->second.prozedur)
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(u->second.vorige));
    // From here the iterator is invalid; a caller that still needs something from the entry copies
    // it before the call.
    unterlegungen().erase(u);
}

}  // namespace

Bindung::Bindung(Form1& modell, HINSTANCE instanz) : Modellbindung(modell), instanz_(instanz) {}

Bindung::~Bindung() {
    // Windows that outlive the binding (none, where its window went first) get their own procedures back.
    auto& alle = unterlegungen();
    for (auto u = alle.begin(); u != alle.end();) {
        // Taken before the entry may be erased; erasing from an unordered_map leaves the iterators
        // to other entries valid.
        auto weiter = std::next(u);
        if (u->second.bindung == this) gibZurueck(u);
        u = weiter;
    }
    // Brushes are GDI objects, which the map's own destructor would not free.
    for (auto& [farbe, p] : pinsel_) DeleteObject(p);
}

HWND Bindung::hwnd(const Steuerelement& element) const {
    if (element.typ() == Typ::Fenster) return fenster_;
    auto w = fenster_je_element_.find(&element);
    return w == fenster_je_element_.end() ? nullptr : w->second;
}

Steuerelement* Bindung::element(HWND hwnd) const {
    auto e = elemente_.find(hwnd);
    return e == elemente_.end() ? nullptr : e->second;
}

void Bindung::ordneZu(Steuerelement& element, HWND hwnd) {
    // Both directions are set together: `hwnd` reads the first map, `element` the second.
    fenster_je_element_[&element] = hwnd;
    elemente_[hwnd] = &element;
}

void Bindung::ordneTeilZu(Steuerelement& element, HWND teil) {
    // Only the way from window to control is entered, so `hwnd` still gives the list's main window
    // and not one of its parts.
    if (teil) elemente_[teil] = &element;
}

HBRUSH Bindung::pinsel(COLORREF farbe) {
    auto p = pinsel_.find(farbe);
    if (p != pinsel_.end()) return p->second;
    // Made once for each colour, so repeated painting does not pile up GDI objects. The binding
    // owns the brush; callers must not delete it.
    return pinsel_[farbe] = CreateSolidBrush(farbe);
}

void Bindung::unterlege(HWND hwnd, WNDPROC prozedur) {
    // A second replacement would record the binding's procedure as the window's own, and `vorige`
    // would then call it without end.
    if (!hwnd || unterlegungen().contains(hwnd)) return;
    const auto vorige =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(prozedur)));
    // A null result gets no entry: there would be no earlier procedure to hand messages on to.
    if (vorige) unterlegungen()[hwnd] = {this, prozedur, vorige};
}

bool Bindung::unterlegt(HWND hwnd) const {
    const auto u = unterlegungen().find(hwnd);
    return u != unterlegungen().end() && u->second.bindung == this;
}

Bindung* Bindung::vonFenster(HWND hwnd) {
    const auto u = unterlegungen().find(hwnd);
    return u == unterlegungen().end() ? nullptr : u->second.bindung;
}

LRESULT Bindung::vorige(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam) const {
    if (nachricht == WM_GETOBJECT && frage_) frage_();
    const auto u = unterlegungen().find(hwnd);
    if (u == unterlegungen().end()) return DefWindowProcW(hwnd, nachricht, wParam, lParam);
    // Copied before `gibZurueck` erases the entry, so that WM_NCDESTROY too still reaches the
    // window's own procedure.
    const WNDPROC eigene = u->second.vorige;
    if (nachricht == WM_NCDESTROY) gibZurueck(u);
    return CallWindowProcW(eigene, hwnd, nachricht, wParam, lParam);
}

LRESULT CALLBACK Bindung::reicheWeiter(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam) {
    const Bindung* bindung = vonFenster(hwnd);
    return bindung ? bindung->vorige(hwnd, nachricht, wParam, lParam) : DefWindowProcW(hwnd, nachricht, wParam, lParam);
}

void Bindung::zeigeAufgeschobenes() { zeigeAufgeschobeneListen(*this); }

void Bindung::verbirgFenster() {
    if (fenster_ && IsWindowVisible(fenster_)) ShowWindow(fenster_, SW_HIDE);
}

void Bindung::sageErgebnis(const std::string& ansage) {
    if (ansage_) ansage_(ansage);
}

std::u16string textVon(HWND hwnd) {
    // The extra unit is for the terminating null. The length asked for may be larger than the
    // text, so the count really copied sets the final size: a text of 4 units gets a buffer of 5
    // and ends with 4.
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()))));
    return text;
}

}  // namespace win32
}  // namespace orva
