// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The user beside the Windows program: a console program that finds ORVA's window, does what a user does through
// real input (mouse clicks and keys sent with SendInput, a paste from the clipboard) and prints what the window then
// shows in the scenario driver's own lines ("Name.Property = value", "msgbox TITLE PROMPT", "focus = Name", "end"),
// so that a test can hold them beside what orva-script prints for the same steps. Each message box that comes up
// is printed and closed with a click on its button. Commands, one a line on standard input:
//
//   ort NAME KIND X Y "CAPTION"   where a control's middle lies, in twips of the client area, and its first caption
//   form WIDTH HEIGHT "TITLE"     the client area in twips and the window's title; then waits for the window
//   schreibtisch                  whose the desktop window is: Wine's desktop process (explorer) or none (fehlt);
//                                 also before form, as the first window of a server just started
//   startfehler "TITLE"           a program that could not make its window: its message box of that title (from any
//                                 process where no window came first) printed and closed; then the program's end
//   click NAME | pick NAME INDEX | type "TEXT" | key CODE | paste "TEXT" | show NAME[.PROPERTY] | show focus
//   press VK [shift|alt]          a key by its virtual-key code (Tab 9, Return 13, Space 32, arrows 37 to 40, F4 115),
//                                 alone or with Shift or Alt held
//   auswahl                       which option buttons are selected
//   zugang NAME                   the control's name and role as MSAA gives them
//   zufall SAAT SCHRITTE          a random walk of clicks and keys; the window must answer after each
//   speicher                      the program's peak working set in kB
//   groesse                       the client area's size in pixels, once the window has drawn itself anew
//   kante NAME                    whether the frame's right edge shows whole on the screen
//   textlage NAME                 the rows of the closed list's box above and below its text, read from the screen
//   pfeil NAME                    whether the closed list's drop-down button shows its arrow on the screen
//   kinder                        the window's children in their z-order, which screen readers walk, by name
//   sichtbar NAME                 whether the control shows anything darker than half grey (its text) on the screen
//   hintergrund NAME              the colour most of a field's box (a list's: its text field's) shows on the screen
//   tip NAME                      the text of the control's tool tip, as the tip would show it
//   ansagen                       the name changes the program announced since the last "ansagen" or the start:
//                                 their number, then each control with its name as MSAA gives it
//   lage                          the window's outer and client size and its small icon's, and each control's
//                                 rectangle in the client area and its font's height, in pixels, as read inside the
//                                 program (orva_blick.dll)
//   dpi N                         tells the window it moved to a monitor of N dpi, as Windows tells it: the size the
//                                 window asks for there (WM_GETDPISCALEDSIZE), then WM_DPICHANGED with a rectangle
//                                 of that size at its place
//   gdi                           the program's GDI objects

#include <windows.h>
// The Windows headers first.
#include <commctrl.h>
#include <oleacc.h>
#include <psapi.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Bedienerhilfen.h"

namespace bediener {
namespace {

// MinGW's oleacc exports IID_IAccessible as an import thunk, not as the GUID itself.
constexpr IID iidAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// ms the program has to take the input sent to it; generous, as the machine running the tests may be busy.
constexpr int eingabeZeit = 20000;

// The message box's prompt is the static control of this ID (Windows and Wine alike).
constexpr int meldungstextId = 0xFFFF;

struct Ort {
    std::string art;  // the driver's kind: CommandButton, OptionButton, ComboBox, TextBox, Label, Frame
    int x = 0, y = 0;
    std::string caption;
};

struct Suche {
    POINT punkt;
    const Ort* ort;
    std::vector<HWND> gefunden;
};

BOOL CALLBACK sammle(HWND hwnd, LPARAM daten) {
    auto& s = *reinterpret_cast<Suche*>(daten);
    RECT r;
    GetWindowRect(hwnd, &r);
    if (PtInRect(&r, s.punkt) && passt(s.ort->art, hwnd)) s.gefunden.push_back(hwnd);
    return TRUE;
}

struct Meldungssuche {
    DWORD prozess;  // 0: any process's box of the title
    HWND gefunden = nullptr;
    std::u16string titel = {};
};

BOOL CALLBACK findeMeldung(HWND hwnd, LPARAM daten) {
    auto& s = *reinterpret_cast<Meldungssuche*>(daten);
    DWORD prozess = 0;
    GetWindowThreadProcessId(hwnd, &prozess);
    if ((s.prozess != 0 && prozess != s.prozess) || !IsWindowVisible(hwnd) || klasse(hwnd) != "#32770") return TRUE;
    if (s.prozess == 0 && fenstertext(hwnd) != s.titel) return TRUE;
    s.gefunden = hwnd;
    return FALSE;
}

// Where a user clicks a control: a list into its field, left of its button; an option button on its circle.
POINT mitte(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    LONG x = (r.left + r.right) / 2;
    if (klasse(hwnd) == "ComboBox") x = r.left + (r.right - r.left) / 3;
    if (passt("OptionButton", hwnd)) x = r.left + (r.bottom - r.top) / 2;
    return POINT{x, (r.top + r.bottom) / 2};
}

// The key "press" holds around its key: Shift or Alt, or none.
WORD haltetaste(const std::string& wort) {
    if (wort.empty()) return 0;
    if (wort == "shift") return VK_SHIFT;
    if (wort == "alt") return VK_MENU;
    scheitere("press takes shift or alt, not " + wort);
}

void sendeEin(std::vector<INPUT> eingaben) {
    if (SendInput(static_cast<UINT>(eingaben.size()), eingaben.data(), sizeof(INPUT)) != eingaben.size())
        scheitere("Windows refused the input (SendInput, error " + std::to_string(GetLastError()) + ")");
}

void sendeKlick(POINT p) {
    const int breite = GetSystemMetrics(SM_CXSCREEN), hoehe = GetSystemMetrics(SM_CYSCREEN);
    // Each of the three events carries the place: under Wine the program's own X events may move the pointer in
    // between (the X server's echo of an earlier move, read late on a busy machine), and a button event without a
    // place would land there.
    std::vector<INPUT> eingaben(3);
    for (INPUT& e : eingaben) {
        e.type = INPUT_MOUSE;
        e.mi.dx = (p.x * 65535 + breite / 2) / (breite - 1);
        e.mi.dy = (p.y * 65535 + hoehe / 2) / (hoehe - 1);
        e.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    }
    eingaben[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    eingaben[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    sendeEin(std::move(eingaben));
}

INPUT taste(WORD vk, WORD scan, DWORD flags) {
    INPUT e{};
    e.type = INPUT_KEYBOARD;
    e.ki.wVk = vk;
    e.ki.wScan = scan;
    e.ki.dwFlags = flags;
    return e;
}

class Bediener {
public:
    void befehl(const std::vector<std::string>& w);
    bool beendet() const { return beendet_; }

private:
    void handle(const std::string& b, const std::vector<std::string>& w);
    bool liesAb(const std::string& b, const std::string& name);
    void warteAufFenster(const std::string& titel);
    HWND steuerelement(const std::string& name);
    void klicke(HWND hwnd);
    void tippe(const std::u16string& text);
    void druecke(WORD vk, WORD halten = 0);
    void waehle(const std::string& name, int index);
    void fuegeEin(const std::u16string& text);
    void zeige(const std::string& was);
    HWND fokussiert();
    void zeigeFokus();
    std::string nameVon(HWND hwnd);
    void zugang(const std::string& name);
    void zufall(unsigned saat, int schritte);
    void zufallsschritt(std::mt19937& zufall, const std::vector<std::string>& namen);
    void speicher();
    void groesse();
    void kante(const std::string& name);
    void textlage(const std::string& name);
    void pfeil(const std::string& name);
    void sichtbar(const std::string& name);
    void kinder();
    void hintergrund(const std::string& name);
    void auswahl();
    void tip(const std::string& name);
    HWND tipfenster();
    void ansagen();
    void blickbefehl(const std::string& b, const std::vector<std::string>& w);
    std::string blick(int dpi);
    const std::map<std::string, HWND>& fenster();
    void lage();
    void neueDpi(int dpi);
    void gdi();
    void startfehler(const std::string& titel);
    void antworte();
    bool schliesseMeldung();
    bool warteVerarbeitet();
    std::string vordergrund();
    bool antwortet(UINT ms);

    std::map<std::string, Ort> orte_;
    std::map<std::string, HWND> fenster_je_name_;
    int dpi_ = 0;  // the window's dpi: as it started, then as the client told it
    int formBreite_ = 0, formHoehe_ = 0;
    HWND fenster_ = nullptr;
    DWORD prozessId_ = 0, threadId_ = 0;
    HANDLE prozess_ = nullptr;
    bool beendet_ = false;
};

// Whose the desktop window is: "explorer" where Wine's desktop process made it, "fehlt" where it is no process's.
// At a server's first window Wine starts its desktop process and waits 10 s for it; where that comes later (a busy
// machine), the process that waited gets a desktop window of no process, and no window it makes is seen by another
// process for its life.
std::string schreibtisch() {
    DWORD prozess = 0;
    GetWindowThreadProcessId(GetDesktopWindow(), &prozess);
    if (!prozess) return "fehlt";
    std::u16string bild(MAX_PATH, u'\0');
    DWORD laenge = MAX_PATH;
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, prozess);
    const bool gelesen = h && QueryFullProcessImageNameW(h, 0, reinterpret_cast<LPWSTR>(bild.data()), &laenge);
    if (h) CloseHandle(h);
    if (!gelesen) return "process " + std::to_string(prozess);
    bild.resize(laenge);
    std::string name = utf8(bild.substr(bild.find_last_of(u"\\/") + 1));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "explorer.exe" ? "explorer" : name;
}

// The windows whose name the program said has changed (EVENT_OBJECT_NAMECHANGE on a control's client object), heard
// from outside its process as a screen reader hears them; delivered while the client takes its messages.
std::vector<HWND> gehoert;

void CALLBACK hoere(HWINEVENTHOOK /*haken*/, DWORD ereignis, HWND hwnd, LONG objekt, LONG kind, DWORD /*faden*/,
                    DWORD /*zeit*/) {
    if (ereignis == EVENT_OBJECT_NAMECHANGE && objekt == OBJID_CLIENT && kind == CHILDID_SELF) gehoert.push_back(hwnd);
}

void Bediener::befehl(const std::vector<std::string>& w) {
    const std::string& b = w[0];
    if (b == "ort" && w.size() == 6) {
        orte_[w[1]] = Ort{w[2], std::stoi(w[3]), std::stoi(w[4]), w[5]};
    } else if (b == "schreibtisch") {
        std::cout << "Schreibtisch = " << schreibtisch() << "\n";
    } else if (b == "startfehler" && w.size() == 2) {
        startfehler(w[1]);
    } else if (b == "form" && w.size() == 4) {
        formBreite_ = std::stoi(w[1]);
        formHoehe_ = std::stoi(w[2]);
        warteAufFenster(w[3]);
    } else if (!fenster_) {
        scheitere("no window yet: form must come first");
    } else {
        handle(b, w);
    }
}

void Bediener::handle(const std::string& b, const std::vector<std::string>& w) {
    const auto wort = [&](std::size_t i) { return i < w.size() ? w[i] : std::string(); };
    const auto zahl = [&](std::size_t i) { return i < w.size() ? std::stoi(w[i]) : 0; };
    if (liesAb(b, wort(1))) return;
    if (b == "click") {
        klicke(steuerelement(wort(1)));
    } else if (b == "pick") {
        waehle(wort(1), zahl(2));
    } else if (b == "type") {
        tippe(utf16(wort(1)));
    } else if (b == "key") {
        zahl(1) == VK_BACK ? druecke(VK_BACK) : tippe(std::u16string(1, static_cast<char16_t>(zahl(1))));
    } else if (b == "press") {
        druecke(static_cast<WORD>(zahl(1)), haltetaste(wort(2)));
    } else if (b == "paste") {
        fuegeEin(utf16(wort(1)));
    } else if (b == "zufall") {
        zufall(static_cast<unsigned>(std::stoul(wort(1))), zahl(2));
    } else {
        return blickbefehl(b, w);
    }
    antworte();
}

// The commands that look inside the program; any other is unknown. None acts as a user does: no message box follows.
void Bediener::blickbefehl(const std::string& b, const std::vector<std::string>& w) {
    if (b == "lage") return lage();
    if (b == "dpi" && w.size() == 2) return neueDpi(std::stoi(w[1]));
    if (b == "gdi") return gdi();
    scheitere("unknown command " + b);
}

// The commands that read what the window shows, and take no step: whether B is one of them.
bool Bediener::liesAb(const std::string& b, const std::string& name) {
    // Those that read one control.
    static const std::map<std::string, void (Bediener::*)(const std::string&)> ueberEines = {
        {"zugang", &Bediener::zugang},           {"kante", &Bediener::kante},
        {"textlage", &Bediener::textlage},       {"pfeil", &Bediener::pfeil},
        {"hintergrund", &Bediener::hintergrund}, {"tip", &Bediener::tip},
        {"sichtbar", &Bediener::sichtbar}};
    if (const auto leser = ueberEines.find(b); leser != ueberEines.end()) {
        (this->*leser->second)(name);
    } else if (b == "show") {
        name == "focus" ? zeigeFokus() : zeige(name);
    } else if (b == "speicher") {
        speicher();
    } else if (b == "groesse") {
        groesse();
    } else if (b == "ansagen") {
        ansagen();
    } else if (b == "auswahl") {
        auswahl();
    } else if (b == "kinder") {
        kinder();
    } else {
        return false;
    }
    return true;
}

// The top-level windows of the program's class, each with its title, whether it is shown and its process: what a
// client that found no window saw instead.
std::string fensterDerKlasse() {
    std::string liste;
    HWND hwnd = nullptr;
    while ((hwnd = FindWindowExW(nullptr, hwnd, L"ORVA", nullptr)) != nullptr) {
        DWORD prozess = 0;
        GetWindowThreadProcessId(hwnd, &prozess);
        liste.append("\"").append(utf8(fenstertext(hwnd))).append("\" (");
        liste.append(IsWindowVisible(hwnd) ? "shown" : "hidden").append(", process ");
        liste.append(std::to_string(prozess)).append(") ");
    }
    return liste.empty() ? "none" : liste;
}

void Bediener::warteAufFenster(const std::string& titel) {
    const std::u16string gesucht = utf16(titel);
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fenster_ || !IsWindowVisible(fenster_)) {
        if (std::chrono::steady_clock::now() > ende)
            scheitere("no visible window titled " + titel + " in 30 s; top-level windows of the class: " +
                      fensterDerKlasse() + "; the desktop window: " + schreibtisch());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        fenster_ = FindWindowW(L"ORVA", reinterpret_cast<LPCWSTR>(gesucht.c_str()));
    }
    threadId_ = GetWindowThreadProcessId(fenster_, &prozessId_);
    dpi_ = static_cast<int>(GetDpiForWindow(fenster_));
    // Its memory is read and written too: a tool tip's text is asked for there (tip).
    prozess_ =
        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE,
                    FALSE, prozessId_);
    if (!prozess_) scheitere("the program's process cannot be opened");
    if (!SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, hoere, prozessId_, 0,
                         WINEVENT_OUTOFCONTEXT))
        scheitere("SetWinEventHook failed");
    // The window comes up active with its first focus; activating it again would put the focus on the window
    // itself, so the client waits for that instead (and activates it only if it never comes).
    while (GetForegroundWindow() != fenster_ && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (GetForegroundWindow() != fenster_) SetForegroundWindow(fenster_);
    // Sharing the program's input state tells when it has taken the keys sent so far (warteVerarbeitet).
    if (!AttachThreadInput(GetCurrentThreadId(), threadId_, TRUE)) scheitere("AttachThreadInput failed");
    warteVerarbeitet();
    // Wine loses the first click into a window just shown unless the pointer has moved over it before.
    POINT ecke{2, 2};
    ClientToScreen(fenster_, &ecke);
    INPUT zeiger{};
    zeiger.type = INPUT_MOUSE;
    zeiger.mi.dx = ecke.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    zeiger.mi.dy = ecke.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    zeiger.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    SendInput(1, &zeiger, sizeof zeiger);
    warteVerarbeitet();
}

// The control of the name: the window of its kind under its middle; where two lie there (GO and the check button
// share a place), the one with its caption.
HWND Bediener::steuerelement(const std::string& name) {
    const auto it = orte_.find(name);
    if (it == orte_.end()) scheitere("no place for " + name);
    RECT client;
    GetClientRect(fenster_, &client);
    POINT p{client.right * it->second.x / formBreite_, client.bottom * it->second.y / formHoehe_};
    ClientToScreen(fenster_, &p);
    Suche s{p, &it->second, {}};
    EnumChildWindows(fenster_, sammle, reinterpret_cast<LPARAM>(&s));
    for (HWND hwnd : s.gefunden)
        if (s.gefunden.size() == 1 || utf8(fenstertext(hwnd)) == it->second.caption) return hwnd;
    scheitere("no single window of kind " + it->second.art + " at the place of " + name + " (" +
              std::to_string(s.gefunden.size()) + " found)");
}

void Bediener::klicke(HWND hwnd) {
    sendeKlick(mitte(hwnd));
    warteVerarbeitet();
}
void Bediener::tippe(const std::u16string& text) {
    for (char16_t zeichen : text)
        sendeEin({taste(0, zeichen, KEYEVENTF_UNICODE), taste(0, zeichen, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)});
    warteVerarbeitet();
}

// A key, with HALTEN (Shift, Alt) held around it where given.
void Bediener::druecke(WORD vk, WORD halten) {
    if (halten)
        sendeEin(
            {taste(halten, 0, 0), taste(vk, 0, 0), taste(vk, 0, KEYEVENTF_KEYUP), taste(halten, 0, KEYEVENTF_KEYUP)});
    else
        sendeEin({taste(vk, 0, 0), taste(vk, 0, KEYEVENTF_KEYUP)});
    warteVerarbeitet();
}

// Picking as a user picks with the keyboard: a click into the list's field, then Down or Up to the entry.
void Bediener::waehle(const std::string& name, int index) {
    HWND liste = steuerelement(name);
    klicke(liste);
    auto jetzt = static_cast<int>(frage(liste, CB_GETCURSEL));
    if (jetzt < 0) {
        druecke(VK_HOME);
        jetzt = 0;
    }
    for (; jetzt < index; ++jetzt) druecke(VK_DOWN);
    for (; jetzt > index; --jetzt) druecke(VK_UP);
}

// The whole text of Text1 replaced from the clipboard, as a user selects all and pastes; no click into the field,
// which would be an event of its own.
void Bediener::fuegeEin(const std::u16string& text) {
    HWND feld = steuerelement("Text1");
    frage(feld, EM_SETSEL, 0, -1);
    if (text.empty()) {
        frage(feld, WM_CLEAR);
    } else {
        legeInZwischenablage(text);
        frage(feld, WM_PASTE);
    }
}

void Bediener::zeige(const std::string& was) {
    const auto punkt = was.find('.');
    const std::string name = was.substr(0, punkt);
    std::string eigenschaft = punkt == std::string::npos ? "" : was.substr(punkt + 1);
    HWND hwnd = name == "Form1" ? fenster_ : steuerelement(name);
    if (eigenschaft.empty()) eigenschaft = name == "Form1" ? "Caption" : standardEigenschaft(orte_.at(name).art);
    std::cout << name << '.' << eigenschaft << " = " << lies(hwnd, eigenschaft) << '\n';
}

HWND Bediener::fokussiert() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(threadId_, &info);
    return info.hwndFocus;
}

void Bediener::zeigeFokus() {
    HWND hwnd = fokussiert();
    std::cout << "focus = " << (hwnd ? nameVon(hwnd) : "Nothing") << '\n';
}

// The driver's name of a window: the control whose place it holds, or whose list it is the field of.
std::string Bediener::nameVon(HWND hwnd) {
    for (const auto& [name, ort] : orte_) {
        Suche s{{}, &ort, {}};
        RECT client;
        GetClientRect(fenster_, &client);
        s.punkt = POINT{client.right * ort.x / formBreite_, client.bottom * ort.y / formHoehe_};
        ClientToScreen(fenster_, &s.punkt);
        EnumChildWindows(fenster_, sammle, reinterpret_cast<LPARAM>(&s));
        for (HWND kandidat : s.gefunden)
            if ((kandidat == hwnd || kandidat == GetParent(hwnd)) &&
                (s.gefunden.size() == 1 || utf8(fenstertext(kandidat)) == ort.caption))
                return name;
    }
    // Built piece by piece: GCC 12 warns falsely (-Wrestrict) of "(" + string + ")".
    std::string unbekannt = "(";
    unbekannt += klasse(hwnd);
    unbekannt += ')';
    return unbekannt;
}

// The name and role of a window's client object, as MSAA gives them to a screen reader; the role -1 where none is
// read.
std::pair<std::string, long> msaa(HWND hwnd, const std::string& name) {
    IAccessible* acc = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), iidAccessible,
                                          reinterpret_cast<void**>(&acc))) ||
        !acc)
        scheitere("no IAccessible for " + name);
    VARIANT selbst;
    VariantInit(&selbst);
    selbst.vt = VT_I4;
    selbst.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    VARIANT rolle;
    VariantInit(&rolle);
    const bool gelesen = SUCCEEDED(acc->get_accName(selbst, &text)) && SUCCEEDED(acc->get_accRole(selbst, &rolle));
    std::pair<std::string, long> ergebnis{text ? utf8(reinterpret_cast<const char16_t*>(text)) : "",
                                          gelesen && rolle.vt == VT_I4 ? rolle.lVal : -1};
    SysFreeString(text);
    acc->Release();
    return ergebnis;
}

void Bediener::ansagen() {
    MSG nachricht;
    while (PeekMessageW(&nachricht, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&nachricht);
    std::cout << "ansagen = " << gehoert.size() << '\n';
    for (HWND hwnd : std::exchange(gehoert, {})) {
        std::string name = "?";
        for (const auto& [n, ort] : orte_)
            if (IsWindow(hwnd) && ort.art == "Label" && steuerelement(n) == hwnd) name = n;
        std::cout << "ansage " << name << " = " << zitat(msaa(hwnd, name).first) << '\n';
    }
}

void Bediener::zugang(const std::string& name) {
    const auto [text, rolle] = msaa(steuerelement(name), name);
    std::cout << name << ".accName = " << zitat(text) << '\n' << name << ".accRole = " << rolle << '\n';
}

// A walk of real input through the window: clicks on the controls (not "Beenden", which ends it) and keys, each
// message box closed; the window has to answer after each step.
void Bediener::zufall(unsigned saat, int schritte) {
    std::cout << "zufall saat = " << saat << '\n';
    std::mt19937 zufall(saat);
    std::vector<std::string> namen;
    for (const auto& [name, ort] : orte_)
        if (name != "Command5" && ort.art != "Label" && ort.art != "Frame") namen.push_back(name);
    for (int i = 0; i < schritte && !beendet_; ++i) {
        zufallsschritt(zufall, namen);
        antworte();
        if (beendet_) scheitere("the program ended in step " + std::to_string(i) + " of the walk");
    }
    // A list the walk left open takes the next click only to close itself, as it does for a user: Escape closes it.
    for (const auto& [name, ort] : orte_)
        if (ort.art == "ComboBox" && frage(steuerelement(name), CB_GETDROPPEDSTATE) != 0) {
            druecke(VK_ESCAPE);
            antworte();
        }
    std::cout << "zufall schritte = " << schritte << '\n';
}

void Bediener::zufallsschritt(std::mt19937& zufall, const std::vector<std::string>& namen) {
    static constexpr WORD tasten[] = {VK_TAB, VK_UP,   VK_DOWN,   VK_LEFT,   VK_RIGHT, VK_HOME,
                                      VK_END, VK_BACK, VK_DELETE, VK_RETURN, VK_SPACE, VK_F4};
    static const std::u16string zeichen = u"0123456789,.-+eE aZäß";
    const auto wahl = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall); };
    switch (wahl(3)) {
        case 0: {
            const std::string& name = namen[wahl(namen.size())];
            std::clog << "click " << name << '\n';
            return klicke(steuerelement(name));
        }
        case 1: {
            WORD vk = tasten[wahl(std::size(tasten))];
            // Space or Enter on "Beenden" would end the walk with the program.
            if ((vk == VK_SPACE || vk == VK_RETURN) && fokussiert() == steuerelement("Command5")) vk = VK_TAB;
            std::clog << "vk " << vk << '\n';
            return druecke(vk);
        }
        default: {
            const char16_t z = zeichen[wahl(zeichen.size())];
            std::clog << "char " << static_cast<int>(z) << '\n';
            return tippe(std::u16string(1, z));
        }
    }
}

void Bediener::speicher() {
    PROCESS_MEMORY_COUNTERS zaehler{};
    if (!GetProcessMemoryInfo(prozess_, &zaehler, sizeof zaehler)) scheitere("GetProcessMemoryInfo failed");
    std::cout << "speicher = " << zaehler.PeakWorkingSetSize / 1024 << '\n';
}

void Bediener::groesse() {
    RedrawWindow(fenster_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT r;
    GetClientRect(fenster_, &r);
    std::cout << "groesse = " << r.right << ' ' << r.bottom << '\n';
}

// Whether the frame's right edge is drawn whole on the screen: the column of its outer line, found at half its
// height, has that line's colour from just below the caption to its foot, also where a control outside lies beside
// it.
void Bediener::kante(const std::string& name) {
    HWND rahmen = steuerelement(name);
    RECT r;
    GetWindowRect(rahmen, &r);
    // The strip along the edge drawn anew, as the window does under a label whose text changes.
    RECT streifen{r.right - 4, r.top, r.right + 4, r.bottom};
    MapWindowPoints(nullptr, fenster_, reinterpret_cast<POINT*>(&streifen), 2);
    RedrawWindow(fenster_, &streifen, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    HDC bild = GetDC(nullptr);
    const COLORREF grund = GetPixel(bild, r.right + 2, (r.top + r.bottom) / 2);
    int x = r.right - 1;
    while (x > r.right - 5 && GetPixel(bild, x, (r.top + r.bottom) / 2) == grund) --x;
    const COLORREF linie = GetPixel(bild, x, (r.top + r.bottom) / 2);
    int luecke = -1;
    for (int y = r.top + (r.bottom - r.top) / 40; y < r.bottom - 3 && luecke < 0; ++y)
        if (GetPixel(bild, x, y) != linie) luecke = y - r.top;
    ReleaseDC(nullptr, bild);
    std::cout << name
              << ".Kante = " << (luecke < 0 ? "ganz" : "unterbrochen " + std::to_string(luecke) + " px unter oben")
              << '\n';
}

// A rectangle of the screen as it shows now, row by row, 0x00RRGGBB a pixel.
std::vector<std::uint32_t> bildschirm(const RECT& r) {
    const int breite = r.right - r.left, hoehe = r.bottom - r.top;
    std::vector<std::uint32_t> bild(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
    HDC schirm = GetDC(nullptr);
    HDC speicher = CreateCompatibleDC(schirm);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), breite, -hoehe, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* punkte = nullptr;
    HBITMAP karte = CreateDIBSection(schirm, &info, DIB_RGB_COLORS, &punkte, nullptr, 0);
    HGDIOBJ vorher = SelectObject(speicher, karte);
    BitBlt(speicher, 0, 0, breite, hoehe, schirm, r.left, r.top, SRCCOPY);
    GdiFlush();
    std::copy_n(static_cast<const std::uint32_t*>(punkte), bild.size(), bild.begin());
    SelectObject(speicher, vorher);
    DeleteObject(karte);
    DeleteDC(speicher);
    ReleaseDC(nullptr, schirm);
    return bild;
}

bool dunkel(std::uint32_t p) { return ((p >> 16 & 0xff) + (p >> 8 & 0xff) + (p & 0xff)) < 3 * 128; }

// The screen may show a control erased before it shows it drawn anew: read until the control shows what is looked
// for, for at most 2 s; false if it never did.
template <typename Gefunden>
bool liesBisGefunden(const RECT& r, Gefunden gefunden) {
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        if (gefunden(bildschirm(r))) return true;
        if (std::chrono::steady_clock::now() >= bis) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Where a closed list's text stands in its box on the screen: the rows from the box's outer edge to the first and
// from the last row of text to the other edge. Text is what is darker than half grey, within the left half of the
// field (the arrow's button lies right); the box's own edge lines are left out.
void Bediener::textlage(const std::string& name) {
    HWND liste = steuerelement(name);
    RedrawWindow(liste, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT r;
    GetWindowRect(liste, &r);
    r.right = r.left + (r.right - r.left) / 2;
    const int breite = r.right - r.left, hoehe = r.bottom - r.top;
    const int rand = 3;
    int erste = -1, letzte = -1;
    liesBisGefunden(r, [&](const std::vector<std::uint32_t>& pixel) {
        for (int y = rand; y < hoehe - rand; ++y)
            for (int x = rand; x < breite; ++x)
                if (dunkel(pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) +
                                 static_cast<std::size_t>(x)])) {
                    if (erste < 0) erste = y;
                    letzte = y;
                    break;
                }
        return erste >= 0;
    });
    if (erste < 0) scheitere("no text in the box of " + name);
    std::cout << name << ".Textlage = " << erste << " oben, " << hoehe - 1 - letzte << " unten\n";
}

void Bediener::pfeil(const std::string& name) {
    HWND liste = steuerelement(name);
    // The button is a square at the right end of the closed box (GetComboBoxInfo does not reach into another
    // process under Wine); read as the program last drew it: the client draws nothing anew here.
    RECT box;
    GetWindowRect(liste, &box);
    const RECT knopf{box.right - (box.bottom - box.top), box.top + 2, box.right - 2, box.bottom - 2};
    const bool gezeichnet = liesBisGefunden(
        knopf, [](const std::vector<std::uint32_t>& pixel) { return std::any_of(pixel.begin(), pixel.end(), dunkel); });
    std::cout << name << ".Pfeil = " << (gezeichnet ? "gezeichnet" : "fehlt") << "\n";
}

void Bediener::kinder() {
    std::string folge;
    for (HWND kind = GetWindow(fenster_, GW_CHILD); kind; kind = GetWindow(kind, GW_HWNDNEXT))
        folge += (folge.empty() ? "" : ", ") + nameVon(kind);
    std::cout << "kinder = " << folge << '\n';
}

// Whether a control shows its text on the screen, as the program last drew it: a frame drawn over what it holds
// hides it.
void Bediener::sichtbar(const std::string& name) {
    RECT r;
    GetWindowRect(steuerelement(name), &r);
    const bool gezeichnet = liesBisGefunden(
        r, [](const std::vector<std::uint32_t>& pixel) { return std::any_of(pixel.begin(), pixel.end(), dunkel); });
    std::cout << name << ".Sichtbar = " << (gezeichnet ? "ja" : "nein") << "\n";
}

// What orva_blick.dll (beside the client) answers inside the program's thread, after moving the window to `dpi`
// where that is not 0.
std::string Bediener::blick(int dpi) {
    std::wstring pfad(MAX_PATH, L'\0');
    pfad.resize(GetModuleFileNameW(nullptr, pfad.data(), MAX_PATH));
    pfad = pfad.substr(0, pfad.find_last_of(L"\\/") + 1) + L"orva_blick.dll";
    HMODULE modul = LoadLibraryW(pfad.c_str());
    const auto haken =
        modul ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(modul, "blickHaken"))) : nullptr;
    if (!haken) scheitere("orva_blick.dll cannot be loaded beside the client");
    const std::wstring name = L"Local\\orva_blick_" + std::to_wstring(GetCurrentProcessId());
    constexpr DWORD groesse = 1 << 16;
    HANDLE speicher = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, groesse, name.c_str());
    auto* text = speicher ? static_cast<char*>(MapViewOfFile(speicher, FILE_MAP_READ, 0, 0, groesse)) : nullptr;
    if (!text) scheitere("no shared memory for the look inside the program");
    HHOOK h = SetWindowsHookExW(WH_CALLWNDPROC, haken, modul, threadId_);
    if (!h) scheitere("the look cannot be hooked into the program's thread");
    // A move lays the whole window out anew: it has the time the program has to take input.
    DWORD_PTR ergebnis = 0;
    const bool beantwortet = SendMessageTimeoutW(fenster_, RegisterWindowMessageW(L"orva_blick"), GetCurrentProcessId(),
                                                 MAKELPARAM(dpi, dpi_), SMTO_ABORTIFHUNG, eingabeZeit, &ergebnis) != 0;
    UnhookWindowsHookEx(h);
    if (!beantwortet) scheitere("the window gave no answer to the look inside it within 20 s");
    std::string antwort(text);
    UnmapViewOfFile(text);
    CloseHandle(speicher);
    if (antwort.empty()) scheitere("the look inside the program gave no answer");
    return antwort;
}

// Each control's window, found by its place once, before the window changes its size.
const std::map<std::string, HWND>& Bediener::fenster() {
    if (fenster_je_name_.empty())
        for (const auto& [name, ort] : orte_) fenster_je_name_[name] = steuerelement(name);
    return fenster_je_name_;
}

void Bediener::lage() {
    const std::map<std::string, HWND>& namen = fenster();
    std::istringstream antwort(blick(0));
    std::map<std::uint64_t, std::string> kinder, listen;
    std::string art, zeile;
    while (std::getline(antwort, zeile)) {
        std::istringstream w(zeile);
        w >> art;
        std::string rest;
        std::getline(w, rest);
        if (art == "fenster") {
            std::istringstream g(rest);
            int b = 0, h = 0, ib = 0, ih = 0;
            g >> b >> h >> ib >> ih;
            std::cout << "Form1.Aussen = " << b << ' ' << h << "\nForm1.Innen = " << ib << ' ' << ih << '\n';
        } else if (art == "symbol") {
            std::cout << "Form1.Symbol =" << rest << '\n';
        } else if (art == "kind") {
            std::istringstream k(rest);
            std::uint64_t hwnd = 0;
            k >> hwnd;
            std::getline(k, kinder[hwnd]);
        } else if (art == "liste") {
            std::istringstream k(rest);
            std::uint64_t hwnd = 0;
            k >> hwnd;
            std::getline(k, listen[hwnd]);
        }
    }
    for (const auto& [name, hwnd] : namen) {
        const auto kind = kinder.find(reinterpret_cast<std::uintptr_t>(hwnd));
        if (kind == kinder.end()) scheitere("the look inside the program did not see " + name);
        std::istringstream k(kind->second);
        int l = 0, o = 0, r = 0, u = 0, schrift = 0;
        k >> l >> o >> r >> u >> schrift;
        std::cout << name << ".Lage = " << l << ' ' << o << ' ' << r << ' ' << u << '\n';
        std::cout << name << ".Schrift = " << schrift << '\n';
        const auto liste = listen.find(reinterpret_cast<std::uintptr_t>(hwnd));
        if (liste == listen.end()) continue;
        std::istringstream t(liste->second);
        int f[8] = {};
        for (int& wert : f) t >> wert;
        std::cout << name << ".Feld = " << f[0] << ' ' << f[1] << ' ' << f[2] << ' ' << f[3] << '\n';
        std::cout << name << ".Knopf = " << f[4] << ' ' << f[5] << ' ' << f[6] << ' ' << f[7] << '\n';
    }
}

void Bediener::neueDpi(int dpi) {
    fenster();
    std::istringstream antwort(blick(dpi));
    std::string art;
    int n = 0, b = 0, h = 0, geantwortet = 0;
    antwort >> art >> n >> b >> h >> geantwortet;
    if (art != "dpi" || n != dpi) scheitere("the window was not moved to " + std::to_string(dpi) + " dpi");
    std::cout << "dpi " << dpi << " = " << b << ' ' << h << ' ' << (geantwortet ? "erfragt" : "linear") << '\n';
    dpi_ = dpi;
}

void Bediener::gdi() {
    std::istringstream antwort(blick(0));
    std::string zeile;
    while (std::getline(antwort, zeile))
        if (zeile.starts_with("gdi ")) {
            if (zeile == "gdi -1") scheitere("the program's GDI objects cannot be counted");
            std::cout << "gdi = " << zeile.substr(4) << '\n';
            return;
        }
    scheitere("the look inside the program counted no GDI objects");
}

// A program whose window could not be made, or went: it must say so in a message box and end, not hang. Where no
// window of it was found, the box of the title is looked for in every process, and its process is the program's.
void Bediener::startfehler(const std::string& titel) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    Meldungssuche s{prozessId_, nullptr, utf16(titel)};
    for (;;) {
        EnumWindows(findeMeldung, reinterpret_cast<LPARAM>(&s));
        if (s.gefunden) break;
        if (prozess_ && WaitForSingleObject(prozess_, 0) == WAIT_OBJECT_0)
            scheitere("the program ended without a message box");
        if (std::chrono::steady_clock::now() > ende) scheitere("no message box titled " + titel + " in 30 s");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!prozess_) {
        GetWindowThreadProcessId(s.gefunden, &prozessId_);
        prozess_ = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, prozessId_);
        if (!prozess_) scheitere("the process of the message box cannot be opened");
    }
    while (schliesseMeldung()) {
    }
    if (WaitForSingleObject(prozess_, antwortZeit) != WAIT_OBJECT_0) scheitere("the program did not end after its box");
    std::cout << "end\n";
    beendet_ = true;
}

// The colour most of a field's box shows on the screen, its background wherever its text leaves it: the client
// area of a value field, of a list its text field (the drop-down button beside it has the system's colours).
void Bediener::hintergrund(const std::string& name) {
    HWND feld = steuerelement(name);
    if (HWND text = klasse(feld) == "ComboBox" ? FindWindowExW(feld, nullptr, L"Edit", nullptr) : nullptr) feld = text;
    RECT r;
    GetClientRect(feld, &r);
    MapWindowPoints(feld, nullptr, reinterpret_cast<POINT*>(&r), 2);
    if (r.right <= r.left || r.bottom <= r.top) scheitere("the box of " + name + " has no room on the screen");
    std::uint32_t meiste = 0;
    // Read until one colour covers more than half the box: a box just erased or half drawn shows less.
    liesBisGefunden(r, [&](const std::vector<std::uint32_t>& pixel) {
        std::map<std::uint32_t, std::size_t> anzahl;
        for (const std::uint32_t p : pixel) ++anzahl[p & 0xffffff];
        const auto haeufigste = std::max_element(anzahl.begin(), anzahl.end(),
                                                 [](const auto& a, const auto& b) { return a.second < b.second; });
        meiste = haeufigste->first;
        return 2 * haeufigste->second > pixel.size();
    });
    std::cout << name << ".Hintergrund = " << (meiste >> 16 & 0xff) << ' ' << (meiste >> 8 & 0xff) << ' '
              << (meiste & 0xff) << '\n';
}

// The option buttons that are selected, in the driver's order of names; Nothing for none.
void Bediener::auswahl() {
    std::string gewaehlt;
    for (const auto& [name, ort] : orte_)
        if (ort.art == "OptionButton" && frage(steuerelement(name), BM_GETCHECK) == BST_CHECKED)
            gewaehlt += (gewaehlt.empty() ? "" : " ") + name;
    std::cout << "auswahl = " << (gewaehlt.empty() ? "Nothing" : gewaehlt) << '\n';
}

// The program's tool tips' window: the tips' popup its main window owns.
HWND Bediener::tipfenster() {
    HWND tips = nullptr;
    while ((tips = FindWindowExW(nullptr, tips, TOOLTIPS_CLASSW, nullptr)) != nullptr)
        if (GetWindow(tips, GW_OWNER) == fenster_) return tips;
    return nullptr;
}

// The text of a control's tool tip (TTM_GETTEXTW), as the tip shows it when the mouse rests on the control. The
// tip window answers into memory of its own process only: the question and the room for the answer are put
// there.
void Bediener::tip(const std::string& name) {
    HWND hwnd = steuerelement(name);
    HWND tips = tipfenster();
    if (!tips) scheitere("the program has no tool tips' window (it is made when the mouse first moves over it)");
    constexpr std::size_t zeichen = 4096;
    TTTOOLINFOW info{};
    const std::size_t groesse = sizeof info + zeichen * sizeof(char16_t);
    void* dort = VirtualAllocEx(prozess_, nullptr, groesse, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!dort) scheitere("no memory in the program's process for the tip of " + name);
    info.cbSize = sizeof info;
    // A frame lets the mouse through to the window beneath it, whose rectangle of it has the tip.
    info.hwnd = passt("Frame", hwnd) ? fenster_ : hwnd;
    info.uId = reinterpret_cast<UINT_PTR>(hwnd);
    // The room for the text follows the question; fresh memory is zeros, an empty text where the tool has none.
    info.lpszText = reinterpret_cast<LPWSTR>(static_cast<char*>(dort) + sizeof info);
    std::u16string text(zeichen, u'\0');
    const bool geschrieben = WriteProcessMemory(prozess_, dort, &info, sizeof info, nullptr);
    if (geschrieben) frage(tips, TTM_GETTEXTW, zeichen, reinterpret_cast<LPARAM>(dort));
    const bool gelesen = geschrieben && ReadProcessMemory(prozess_, info.lpszText, text.data(),
                                                          (zeichen - 1) * sizeof(char16_t), nullptr);
    VirtualFreeEx(prozess_, dort, 0, MEM_RELEASE);
    if (!gelesen) scheitere("the tip of " + name + " could not be asked for in the program's memory");
    text.resize(text.find(u'\0'));
    std::cout << name << ".Tip = " << zitat(utf8(text)) << '\n';
}

// After an action: every message box it brought printed and closed; the end once the program has ended.
void Bediener::antworte() {
    bool meldung = false;
    while (schliesseMeldung()) meldung = true;
    // What the handler does after its box: it has done it once the program takes the next input, unless it
    // ended.
    if ((!meldung || warteVerarbeitet()) && WaitForSingleObject(prozess_, 0) != WAIT_OBJECT_0) {
        if (antwortet(antwortZeit)) return;
        // A window that is gone belongs to a program that is ending (after the box of "Beenden", say).
        if (IsWindow(fenster_)) scheitere("the window gave no answer within 5 s; " + vordergrund());
    }
    if (WaitForSingleObject(prozess_, antwortZeit) != WAIT_OBJECT_0) scheitere("the program did not end");
    std::cout << "end\n";
    beendet_ = true;
}

bool Bediener::schliesseMeldung() {
    Meldungssuche s{prozessId_};
    EnumWindows(findeMeldung, reinterpret_cast<LPARAM>(&s));
    if (!s.gefunden) return false;
    HWND text = GetDlgItem(s.gefunden, meldungstextId);
    HWND ok = GetDlgItem(s.gefunden, IDOK);
    if (!text || !ok) scheitere("a dialog that is no message box: " + utf8(fenstertext(s.gefunden)));
    std::cout << "msgbox " << zitat(utf8(fenstertext(s.gefunden))) << ' ' << zitat(utf8(fenstertext(text))) << '\n';
    // Not waited on as other clicks are: the program may end with its box.
    sendeKlick(mitte(ok));
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    auto nochmal = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (IsWindow(s.gefunden) && IsWindowVisible(s.gefunden)) {
        if (std::chrono::steady_clock::now() > ende) scheitere("the message box stayed open after its OK");
        // Wine now and then loses the first click on a box just shown, while the machine is busy. The button is
        // then pressed by its own message, which goes nowhere once the box is gone, where a second click could
        // land on the window beneath it.
        if (std::chrono::steady_clock::now() > nochmal) {
            PostMessageW(ok, BM_CLICK, 0, 0);
            nochmal = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// What has the keyboard, for the message of a test that waited in vain: the foreground window, whose it is, the
// program's focus and whether the program still answers.
std::string Bediener::vordergrund() {
    HWND vorn = GetForegroundWindow();
    if (!vorn) return "no foreground window";
    DWORD prozess = 0;
    GetWindowThreadProcessId(vorn, &prozess);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(threadId_, &info);
    std::string s = "the foreground window is a " + klasse(vorn) +
                    (prozess == prozessId_ ? " of the program" : " of another process");
    s += info.hwndFocus ? ", the focus on a " + klasse(info.hwndFocus) : ", no focus";
    return s + (antwortet(2000) ? ", the program answers" : ", the program hangs");
}

// Whether the window answers a message within MS milliseconds.
bool Bediener::antwortet(UINT ms) {
    DWORD_PTR antwort = 0;
    return SendMessageTimeoutW(fenster_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, ms, &antwort) != 0;
}

// Returns once the program has taken every input sent so far: a key no control uses (F24) goes after them, and
// the key state the two threads share says when the program has taken it. False when the program ended
// meanwhile. Wine sets its key state anew from the X server's whenever the X focus moves (a message box opening
// or closing), and X has never seen F24 go down: a down the program took may so read as up. The key is then
// sent again after a second; a repeated F24 does nothing either.
bool Bediener::warteVerarbeitet() {
    // The key goes down, then up; each once the program has taken the step before.
    const auto genommen = [this](bool unten) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(eingabeZeit);
        auto senden = std::chrono::steady_clock::now();
        while (((GetKeyState(VK_F24) & 0x8000) != 0) != unten) {
            const auto jetzt = std::chrono::steady_clock::now();
            if (jetzt > ende) scheitere("the program took no input within 20 s; " + vordergrund());
            if (jetzt >= senden) {
                sendeEin({taste(VK_F24, 0, unten ? 0 : KEYEVENTF_KEYUP)});
                senden = jetzt + std::chrono::seconds(1);
            }
            if (WaitForSingleObject(prozess_, 2) == WAIT_OBJECT_0) return false;
        }
        return true;
    };
    return genommen(true) && genommen(false);
}

}  // namespace
}  // namespace bediener

int wmain() {
    // The lines go out as the driver writes them, without a carriage return.
    _setmode(_fileno(stdout), _O_BINARY);
    CoInitialize(nullptr);
    bediener::Bediener b;
    std::string zeile;
    while (std::getline(std::cin, zeile)) {
        auto woerter = bediener::zerlege(zeile);
        if (!woerter) bediener::scheitere("unclosed quote: " + zeile);
        if (woerter->empty() || (*woerter)[0].starts_with("#")) continue;
        if (b.beendet()) bediener::scheitere("a command after the program ended: " + zeile);
        b.befehl(*woerter);
        std::cout.flush();
    }
    CoUninitialize();
    return 0;
}
