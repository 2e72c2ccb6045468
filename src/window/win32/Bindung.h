// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "window/Modellbindung.h"
#include "window/win32/Schriften.h"

namespace orva {
namespace win32 {

// What the parts of the binding share: the model, the main window, the child window that shows each control, and
// this window's dots per inch, fonts and colours.
class Bindung : public Modellbindung {
public:
    Bindung(Form1& modell, HINSTANCE instanz);
    Bindung(const Bindung&) = delete;
    Bindung& operator=(const Bindung&) = delete;
    ~Bindung() override;

    HINSTANCE instanz() const noexcept { return instanz_; }
    HWND fenster() const noexcept { return fenster_; }
    void setzeFenster(HWND fenster) noexcept { fenster_ = fenster; }
    int dpi() const noexcept { return dpi_; }
    void setzeDpi(int dpi) noexcept { dpi_ = dpi; }

    // The child window that shows a control; the main window for the model's window.
    HWND hwnd(const Steuerelement& element) const;
    // The control a window shows, also for the parts of a list (its field, its open list); nullptr for none.
    Steuerelement* element(HWND hwnd) const;
    void ordneZu(Steuerelement& element, HWND hwnd);
    void ordneTeilZu(Steuerelement& element, HWND teil);

    // A control's own window procedure replaced by `prozedur`, which reaches this binding through `vonFenster` and
    // hands on what it does not take with `vorige`. The plain replacement, not comctl32's subclass chain: that asks
    // for a window property at every message, which under Wine is a trip to the server, at every paint of every
    // category button. The binding keeps the replaced windows in a map of its own and writes nothing into them
    // (a list's field is the combo box's window, whose user data is the combo box's to use); at the window's last
    // message (WM_NCDESTROY) its own procedure is back and the map forgets it.
    // A window is replaced once: `unterlegt` tells whether it is already.
    void unterlege(HWND hwnd, WNDPROC prozedur);
    bool unterlegt(HWND hwnd) const;
    // The binding that replaced the window's procedure; nullptr for a window it did not replace.
    static Bindung* vonFenster(HWND hwnd);
    // Hands a message on to the window's own procedure; a client's question for an accessible object (WM_GETOBJECT)
    // is told first to who asked for it (`setzeFrage`).
    LRESULT vorige(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam) const;
    // A replacement that takes nothing itself: the window's questions told, everything handed on.
    static LRESULT CALLBACK reicheWeiter(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam);

    // Shows the lists' changes put off during the action.
    void zeigeAufgeschobenes() override;

    // Who says a result to screen readers.
    void setzeAnsage(std::function<void(const std::string&)> ansage) { ansage_ = std::move(ansage); }
    // Who hears of a client's question to a replaced window, before the window answers it.
    void setzeFrage(std::function<void()> frage) { frage_ = std::move(frage); }

    Schriften& schriften() noexcept { return schriften_; }

    // The colours of the fields the layout colours, as the system's contrast setting has them now.
    bool hochkontrast() const noexcept { return hochkontrast_; }
    void setzeHochkontrast(bool an) noexcept { hochkontrast_ = an; }
    // A solid brush of a colour, kept for the window's life.
    HBRUSH pinsel(COLORREF farbe);

    // What one part of the binding keeps for the window's life: a value of a type of the part's own, made at its
    // first use, which no other part reads.
    template <typename Zustand>
    Zustand& zustand() {
        std::unique_ptr<Teilzustand>& platz = zustaende_[&schluessel<Zustand>];
        if (!platz) platz = std::make_unique<Zustandshalter<Zustand>>();
        return static_cast<Zustandshalter<Zustand>&>(*platz).wert;
    }

protected:
    void verbirgFenster() override;
    void sageErgebnis(const std::string& ansage) override;

private:
    struct Teilzustand {
        virtual ~Teilzustand() = default;
    };
    template <typename Zustand>
    struct Zustandshalter : Teilzustand {
        Zustand wert{};
    };
    // One address for each part's type of state.
    template <typename Zustand>
    static constexpr char schluessel = 0;

    HINSTANCE instanz_;
    HWND fenster_ = nullptr;
    int dpi_ = 96;
    bool hochkontrast_ = false;
    std::function<void(const std::string&)> ansage_;
    std::function<void()> frage_;
    Schriften schriften_;
    std::unordered_map<const Steuerelement*, HWND> fenster_je_element_;
    std::unordered_map<HWND, Steuerelement*> elemente_;
    std::unordered_map<COLORREF, HBRUSH> pinsel_;
    std::unordered_map<const void*, std::unique_ptr<Teilzustand>> zustaende_;
};

// The text a window (a field, a list's field) holds.
std::u16string textVon(HWND hwnd);

}  // namespace win32
}  // namespace orva
