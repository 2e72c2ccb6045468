// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Bindung.h"

#include "window/win32/Listen.h"

namespace orva {
namespace win32 {

Bindung::Bindung(Form1& modell, HINSTANCE instanz) : Modellbindung(modell), instanz_(instanz) {}

Bindung::~Bindung() {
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
    fenster_je_element_[&element] = hwnd;
    elemente_[hwnd] = &element;
}

void Bindung::ordneTeilZu(Steuerelement& element, HWND teil) {
    if (teil) elemente_[teil] = &element;
}

HBRUSH Bindung::pinsel(COLORREF farbe) {
    auto p = pinsel_.find(farbe);
    if (p != pinsel_.end()) return p->second;
    return pinsel_[farbe] = CreateSolidBrush(farbe);
}

void Bindung::unterlege(HWND hwnd, WNDPROC prozedur) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    vorigeProzeduren_[hwnd] =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(prozedur)));
}

Bindung& Bindung::vonFenster(HWND hwnd) { return *reinterpret_cast<Bindung*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)); }

LRESULT Bindung::vorige(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam) const {
    if (nachricht == WM_GETOBJECT && frage_) frage_();
    const auto p = vorigeProzeduren_.find(hwnd);
    return p == vorigeProzeduren_.end() ? DefWindowProcW(hwnd, nachricht, wParam, lParam)
                                        : CallWindowProcW(p->second, hwnd, nachricht, wParam, lParam);
}

LRESULT CALLBACK Bindung::reicheWeiter(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam) {
    return vonFenster(hwnd).vorige(hwnd, nachricht, wParam, lParam);
}

void Bindung::zeigeAufgeschobenes() {
    // Each list shows its latest state once, however many changes the action made to it.
    const std::vector<const Steuerelement*> offen = std::exchange(offeneListen, {});
    for (const Steuerelement* liste : offen) zeigeAufgeschobeneListe(*this, *liste);
}

void Bindung::verbirgFenster() {
    if (fenster_ && IsWindowVisible(fenster_)) ShowWindow(fenster_, SW_HIDE);
}

void Bindung::sageErgebnis(const std::string& ansage) {
    if (ansage_) ansage_(ansage);
}

std::u16string textVon(HWND hwnd) {
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()))));
    return text;
}

}  // namespace win32
}  // namespace orva
