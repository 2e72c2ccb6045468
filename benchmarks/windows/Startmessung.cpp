// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// startmessung.exe PROGRAM: starts PROGRAM and prints, on one line, the milliseconds from the start of the process
// until its top-level window is visible with every drop-down list filled, and its peak working set in kB at that
// moment; then closes it. Polls every millisecond from the Windows side, where the window is made.

#include <windows.h>
// The Windows headers first.
#include <psapi.h>

#include <cstdio>
#include <string>

namespace {

struct Suche {
    DWORD prozess;
    HWND fenster = nullptr;
};

BOOL CALLBACK findeFenster(HWND hwnd, LPARAM daten) {
    auto& s = *reinterpret_cast<Suche*>(daten);
    DWORD prozess = 0;
    GetWindowThreadProcessId(hwnd, &prozess);
    if (prozess != s.prozess || !IsWindowVisible(hwnd) || GetWindow(hwnd, GW_OWNER)) return TRUE;
    s.fenster = hwnd;
    return FALSE;
}

struct Listen {
    int alle = 0, gefuellt = 0;
};

BOOL CALLBACK zaehleListen(HWND hwnd, LPARAM daten) {
    auto& l = *reinterpret_cast<Listen*>(daten);
    wchar_t klasse[32] = {};
    GetClassNameW(hwnd, klasse, 32);
    if (lstrcmpiW(klasse, L"ComboBox") != 0) return TRUE;
    ++l.alle;
    DWORD_PTR anzahl = 0;
    if (SendMessageTimeoutW(hwnd, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 1000, &anzahl) && anzahl > 0) ++l.gefuellt;
    return TRUE;
}

bool bereit(DWORD prozess) {
    Suche s{prozess};
    EnumWindows(findeFenster, reinterpret_cast<LPARAM>(&s));
    if (!s.fenster) return false;
    Listen l;
    EnumChildWindows(s.fenster, zaehleListen, reinterpret_cast<LPARAM>(&l));
    return l.alle > 0 && l.gefuellt == l.alle;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: startmessung.exe PROGRAM\n", stderr);
        return 2;
    }
    std::wstring befehl = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    LARGE_INTEGER frequenz, anfang, jetzt;
    QueryPerformanceFrequency(&frequenz);
    QueryPerformanceCounter(&anfang);
    if (!CreateProcessW(nullptr, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return 1;
    do {
        if (WaitForSingleObject(pi.hProcess, 1) == WAIT_OBJECT_0) return 1;
    } while (!bereit(pi.dwProcessId));
    QueryPerformanceCounter(&jetzt);
    PROCESS_MEMORY_COUNTERS zaehler{};
    GetProcessMemoryInfo(pi.hProcess, &zaehler, sizeof zaehler);
    std::printf("%.1f %zu\n", 1000.0 * static_cast<double>(jetzt.QuadPart - anfang.QuadPart) / frequenz.QuadPart,
                zaehler.PeakWorkingSetSize / 1024);
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 5000);
    return 0;
}
