// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Starts a program and measures the time until X shows a viewable top-level window with the given title,
// polling the server every 2 ms, and the program's peak resident set size. The program is left running for a
// short while after its window appears, so that its first paint counts, and is then terminated.
// Usage: fenstermessung TITLE PROGRAM [ARGUMENTS...]
// Prints: MILLISECONDS PEAK_RSS_KB
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr useconds_t Takt = 2000;        // µs between two looks at the server
constexpr double Frist = 20000;          // ms until the window must be there
constexpr useconds_t Nachlauf = 500000;  // µs the program runs on after its window appeared

double jetzt() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The window's title: _NET_WM_NAME in UTF-8, else WM_NAME.
bool hatTitel(Display* anzeige, Window fenster, const char* titel, Atom netWmName, Atom utf8) {
    Atom typ;
    int format;
    unsigned long anzahl, rest;
    unsigned char* daten = nullptr;
    if (XGetWindowProperty(anzeige, fenster, netWmName, 0, 1024, False, utf8, &typ, &format, &anzahl, &rest, &daten) ==
            Success &&
        daten) {
        const bool gleich = std::strcmp(reinterpret_cast<const char*>(daten), titel) == 0;
        XFree(daten);
        return gleich;
    }
    char* name = nullptr;
    bool gleich = false;
    if (XFetchName(anzeige, fenster, &name) && name) {
        gleich = std::strcmp(name, titel) == 0;
        XFree(name);
    }
    return gleich;
}

bool sichtbar(Display* anzeige, Window wurzel, const char* titel, Atom netWmName, Atom utf8) {
    Window w, eltern, *kinder = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(anzeige, wurzel, &w, &eltern, &kinder, &n)) return false;
    bool gefunden = false;
    for (unsigned int i = 0; i < n && !gefunden; ++i) {
        XWindowAttributes a;
        gefunden = XGetWindowAttributes(anzeige, kinder[i], &a) && a.map_state == IsViewable &&
                   hatTitel(anzeige, kinder[i], titel, netWmName, utf8);
    }
    if (kinder) XFree(kinder);
    return gefunden;
}

// A window may vanish between the query and the look at it.
int fehlerUebergehen(Display* /*anzeige*/, XErrorEvent* /*fehler*/) { return 0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(fehlerUebergehen);
    const Atom netWmName = XInternAtom(anzeige, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(anzeige, "UTF8_STRING", False);
    const Window wurzel = DefaultRootWindow(anzeige);

    const double start = jetzt();
    const pid_t kind = fork();
    if (kind < 0) return 2;
    if (kind == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double dauer = -1;
    while (jetzt() - start < Frist) {
        if (sichtbar(anzeige, wurzel, argv[1], netWmName, utf8)) {
            dauer = jetzt() - start;
            break;
        }
        if (waitpid(kind, nullptr, WNOHANG) == kind) {
            std::fprintf(stderr, "the program ended without a window\n");
            return 1;
        }
        usleep(Takt);
    }
    usleep(Nachlauf);
    kill(kind, SIGTERM);
    int status = 0;
    rusage verbrauch{};
    wait4(kind, &status, 0, &verbrauch);
    XCloseDisplay(anzeige);
    if (dauer < 0) {
        std::fprintf(stderr, "no window titled \"%s\" within %.0f ms\n", argv[1], Frist);
        return 1;
    }
    std::printf("%.1f %ld\n", dauer, verbrauch.ru_maxrss);
    return 0;
}
