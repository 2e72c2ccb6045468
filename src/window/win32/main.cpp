// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Starts ORVA on Windows: the common controls, the platform services, the window model and the window that
// shows it; then the services are wired, the window loads (Form_Load) and shows. A window that cannot be made is said
// in a message box, and the program ends with status 1.
#include <windows.h>

#include <commctrl.h>

#include "window/Form1.h"
#include "window/win32/Fehlerbericht.h"
#include "window/win32/Win32Dienste.h"
#include "window/win32/Win32Drucker.h"
#include "window/win32/Win32Fenster.h"

// Windows' headers declare the entry point with their own parameter names.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE /*vorher*/, PWSTR /*befehlszeile*/, int anzeigen) {
    // The controls are those of version 6.
    const INITCOMMONCONTROLSEX steuerelemente{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&steuerelemente);

    orva::win32::Win32Meldungen meldungen;
    orva::win32::Win32Programmende ende;
    orva::win32::Win32Drucker drucker;
    orva::win32::Win32Mauszeiger zeiger;
    orva::win32::Win32Uhr uhr;
    try {
        orva::Form1 form({meldungen, ende, drucker, zeiger, uhr});
        orva::win32::Win32Fenster fenster(form, instanz);
        meldungen.zeigeUeber(fenster.hwnd(), [&fenster] { fenster.zeigeAufgeschobenes(); });
        fenster.lade();
        fenster.zeige(anzeigen);
        return fenster.schleife();
    } catch (const orva::win32::Fensterfehler& fehler) {
        // Without its window the program cannot go on: it says which step failed and why, and ends.
        orva::win32::zeigeFehler(fehler);
        return 1;
    }
}
