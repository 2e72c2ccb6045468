// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

namespace orva {
namespace win32 {

// A function of one of Windows' own libraries, loaded from the system folder when first asked for, not at the start;
// null where the library or the function is missing (an older Windows). The library stays for the program's life.
template <typename Funktion>
Funktion systemfunktion(const wchar_t* bibliothek, const char* name) {
    HMODULE modul = GetModuleHandleW(bibliothek);
    if (!modul) modul = LoadLibraryExW(bibliothek, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return modul ? reinterpret_cast<Funktion>(reinterpret_cast<void*>(GetProcAddress(modul, name))) : nullptr;
}

}  // namespace win32
}  // namespace orva
