// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/win32/Bindung.h"
#include "window/win32/Zugang.h"

namespace orva {
namespace win32 {

// The window class every ORVA window has: tools outside find the window by it.
inline constexpr const wchar_t* Fensterklasse = L"ORVA";

// The main window that shows the window model: its controls from the layout table, the model's property changes
// as they happen, and the user's actions passed to the model.
class Win32Fenster {
public:
    // Screen readers' annotations go to Windows' own service unless another source is given. A step of making the
    // window that fails throws Fensterfehler (Fehlerbericht.h), with nothing of the window left.
    Win32Fenster(Form1& form, HINSTANCE instanz, Zugang::Quelle annotationen = nullptr);
    ~Win32Fenster();
    Win32Fenster(const Win32Fenster&) = delete;
    Win32Fenster& operator=(const Win32Fenster&) = delete;

    HWND hwnd() const noexcept { return bindung_.fenster(); }
    // Loads the model's window (Form_Load) as one action: the lists it fills are shown once, full.
    void lade();
    // Shows the window; its first showing gives the model's first focus.
    void zeige(int anzeigen);
    // Shows what the current action changed and the window does not show yet.
    void zeigeAufgeschobenes() { bindung_.zeigeAufgeschobenes(); }
    // Delivers messages until the program ends or its window goes; returns its exit status. The tool tips' window,
    // made here, throws Fensterfehler where it cannot be made.
    int schleife();

private:
    void baueAuf();
    void zerstoere();
    static LRESULT CALLBACK prozedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam);
    LRESULT behandle(UINT nachricht, WPARAM wParam, LPARAM lParam);
    void zeigeAenderung(Steuerelement& element, Eigenschaft eigenschaft);
    void befehl(HWND quelle, int code);
    LRESULT farbe(HDC dc, HWND quelle, UINT nachricht);
    void neueDpi(int dpi, const RECT& vorschlag);
    void pruefeKontrast();

    Bindung bindung_;
    Zugang zugang_;
};

}  // namespace win32
}  // namespace orva
