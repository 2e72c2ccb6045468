// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// zugangsprobe.exe: when ORVA's window gives screen readers its names and makes its result a live region. The
// program's window, made and shown as orva.exe makes it, hands its annotations to a recording service here instead of
// Windows' own, whose store Wine cannot read back. Four windows, one after the other:
//   - the first is asked for its accessible object (WM_GETOBJECT) from another thread, as a reader asks from its
//     process, at the text field of a list, a window that is not one of the model's controls; then its category and
//     its given unit are changed, and the value field's description, the unit beside it, follows; then tool tips
//     are changed by the model, and the descriptions of the controls the keyboard comes to follow them;
//   - the second says results (values typed, GO clicked, the same result again) and is never asked;
//   - the third has Windows' own service and is asked like the first: COM is set up for the thread by then;
//   - the fourth has its category and unit changed before it is asked: nothing is given until the question, and
//     then the unit as it reads then.
// Prints what the service got and when, in one order with the result's events (a hook in this process, called as
// each event is raised) and the annotations taken off as each window goes; the descriptions as the service holds
// them after each step; and whether the windows whose procedure
// the program replaced have their own back at their last message (WM_NCDESTROY). For the test to hold against its
// own lines.

#include <windows.h>

#include <oleacc.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Aufzeichnung.h"
#include "Bedienerhilfen.h"
#include "window/Form1.h"
#include "window/win32/Systembibliothek.h"
#include "window/win32/Text16.h"
#include "window/win32/Win32Fenster.h"

namespace {

// Windows' property GUIDs for an accessible object's name and description (oleacc.h) and UI Automation's live
// setting (UIAutomationCoreApi.h).
constexpr GUID Name{0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr GUID Beschreibung{0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};
constexpr GUID Lebendig{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};

std::string fensterText(HWND hwnd) { return orva::win32::zuUtf8(orva::win32::textVon(hwnd)); }

// A window as the lines name it: its class and text.
std::string fenster(HWND hwnd) { return bediener::klasse(hwnd) + " \"" + fensterText(hwnd) + "\""; }

std::string eigenschaft(const GUID& e) {
    return IsEqualGUID(e, Name)           ? "name"
           : IsEqualGUID(e, Beschreibung) ? "description"
           : IsEqualGUID(e, Lebendig)     ? "live setting"
                                          : "?";
}

// The service, recording each string and value given to a window's client object and each window's annotations
// taken off; every other call is refused.
class Aufzeichnender final : public IAccPropServices {
public:
    std::vector<std::string> eintraege;  // what the service got, and the result's events, in their order
    std::atomic<std::size_t> anzahl{0};  // of the annotations given, for the thread that asks
    HWND ergebnis = nullptr;             // the window described as the result
    int gefragt = 0;
    std::map<HWND, std::string> beschreibungen;  // each window's description as it stands

    void leere() {
        eintraege.clear();
        anzahl = 0;
        ergebnis = nullptr;
        gefragt = 0;
        beschreibungen.clear();
    }

    HRESULT WINAPI QueryInterface(REFIID iid, void** objekt) override {
        if (iid != IID_IUnknown) return *objekt = nullptr, E_NOINTERFACE;
        *objekt = this;
        AddRef();
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return ++referenzen_; }
    ULONG WINAPI Release() override { return --referenzen_; }

    HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD objekt, DWORD kind, MSAAPROPID art, LPCWSTR text) override {
        std::ostringstream zeile;
        zeile << fenster(hwnd) << ' ' << eigenschaft(art);
        zeile << " \"" << orva::win32::zuUtf8(reinterpret_cast<const char16_t*>(text)) << "\"";
        if (objekt != static_cast<DWORD>(OBJID_CLIENT) || kind != CHILDID_SELF) zeile << " (not the client object)";
        if (std::u16string_view(reinterpret_cast<const char16_t*>(text)) == u"Ergebnis") ergebnis = hwnd;
        if (IsEqualGUID(art, Beschreibung))
            beschreibungen[hwnd] = orva::win32::zuUtf8(reinterpret_cast<const char16_t*>(text));
        eintraege.push_back(zeile.str());
        ++anzahl;
        return S_OK;
    }

    HRESULT WINAPI SetHwndProp(HWND hwnd, DWORD objekt, DWORD kind, MSAAPROPID art, VARIANT wert) override {
        std::ostringstream zeile;
        zeile << fenster(hwnd) << ' ' << eigenschaft(art) << ' ';
        if (IsEqualGUID(art, Lebendig) && wert.vt == VT_I4 && wert.lVal == 1)
            zeile << "polite";
        else
            zeile << "of type " << wert.vt;
        if (objekt != static_cast<DWORD>(OBJID_CLIENT) || kind != CHILDID_SELF) zeile << " (not the client object)";
        eintraege.push_back(zeile.str());
        ++anzahl;
        return S_OK;
    }

    HRESULT WINAPI ClearHwndProps(HWND hwnd, DWORD objekt, DWORD kind, const MSAAPROPID* arten, int n) override {
        std::ostringstream zeile;
        zeile << "cleared " << fenster(hwnd) << ':';
        for (int i = 0; i < n; ++i) {
            zeile << (i > 0 ? ", " : " ") << eigenschaft(arten[i]);
            if (IsEqualGUID(arten[i], Beschreibung)) beschreibungen.erase(hwnd);
        }
        if (objekt != static_cast<DWORD>(OBJID_CLIENT) || kind != CHILDID_SELF) zeile << " (not the client object)";
        zeile << (IsWindow(hwnd) ? " (the window still there)" : " (the window gone)");
        eintraege.push_back(zeile.str());
        return S_OK;
    }

    // The calls the program does not make, refused; their parameters are not read.
    // NOLINTBEGIN(readability-named-parameter)
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override { return E_NOTIMPL; }
    // NOLINTEND(readability-named-parameter)

private:
    ULONG referenzen_ = 1;
};

Aufzeichnender dienst;

IAccPropServices* quelle() {
    ++dienst.gefragt;
    dienst.AddRef();
    return &dienst;
}

// The result's events as the program raises them, each with the text its window holds then: the hook is called
// within NotifyWinEvent, in this process, so an event raised before its text was set shows the old one.
void CALLBACK hoere(HWINEVENTHOOK /*haken*/, DWORD ereignis, HWND hwnd, LONG objekt, LONG kind, DWORD /*faden*/,
                    DWORD /*zeit*/) {
    if (objekt != OBJID_CLIENT || kind != CHILDID_SELF) return;
    if (ereignis == EVENT_OBJECT_NAMECHANGE) dienst.eintraege.push_back("event " + fenster(hwnd) + " name change");
    if (ereignis == EVENT_OBJECT_DESCRIPTIONCHANGE)
        dienst.eintraege.push_back("event " + fenster(hwnd) + " description change");
    if (ereignis == EVENT_OBJECT_LIVEREGIONCHANGED)
        dienst.eintraege.push_back("event " + fenster(hwnd) + " live region changed");
}

// The windows whose procedure was replaced when their last message came, and those of them whose own procedure (their
// class's) was not back after it.
struct Ende {
    std::set<HWND> ersetzt;
    int ohneEigene = 0;
} ende;

bool eigeneProzedur(HWND hwnd) {
    return static_cast<ULONG_PTR>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) == GetClassLongPtrW(hwnd, GCLP_WNDPROC);
}

LRESULT CALLBACK vorDerNachricht(int code, WPARAM wParam, LPARAM lParam) {
    const auto* n = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && n->message == WM_NCDESTROY && !eigeneProzedur(n->hwnd)) ende.ersetzt.insert(n->hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK nachDerNachricht(int code, WPARAM wParam, LPARAM lParam) {
    const auto* n = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && n->message == WM_NCDESTROY && ende.ersetzt.contains(n->hwnd) && !eigeneProzedur(n->hwnd))
        ++ende.ohneEigene;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Watches the windows' last messages from now until it ends, after the window has gone.
class Abbau {
public:
    Abbau()
        : vor_(SetWindowsHookExW(WH_CALLWNDPROC, vorDerNachricht, nullptr, GetCurrentThreadId())),
          nach_(SetWindowsHookExW(WH_CALLWNDPROCRET, nachDerNachricht, nullptr, GetCurrentThreadId())) {
        ende = {};
    }
    ~Abbau() {
        UnhookWindowsHookEx(vor_);
        UnhookWindowsHookEx(nach_);
    }
    Abbau(const Abbau&) = delete;
    Abbau& operator=(const Abbau&) = delete;

private:
    HHOOK vor_;
    HHOOK nach_;
};

// How many names the service had when the question came back to the thread that asked: what a reader's
// accessibility proxy, made after the answer, can read.
std::atomic<std::size_t> beiDerAntwort{0};

DWORD WINAPI frage(void* ziel) {
    SendMessageW(static_cast<HWND>(ziel), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    beiDerAntwort = dienst.anzahl.load();
    return 0;
}

// Asks ZIEL from another thread. This thread answers the question and takes nothing else until the asking thread
// has counted the names at the answer, so nothing the program put off to later can come in between; then it
// delivers what waits, as the program's loop would.
void frageAusAnderemFaden(HWND ziel) {
    HANDLE faden = CreateThread(nullptr, 0, frage, ziel, 0, nullptr);
    MSG nachricht;
    while (MsgWaitForMultipleObjects(1, &faden, FALSE, 10000, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1)
        PeekMessageW(&nachricht, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    CloseHandle(faden);
    while (PeekMessageW(&nachricht, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&nachricht);
}

void zeigeEintraege(std::size_t ab) {
    for (std::size_t i = ab; i < dienst.eintraege.size(); ++i) std::printf("  %s\n", dienst.eintraege[i].c_str());
}

void zeigeAbbau(const char* welches, std::size_t ab) {
    std::printf("%s window gone:\n", welches);
    zeigeEintraege(ab);
    std::printf("  %zu windows with a replaced procedure at their last message, %d without their own after it\n",
                ende.ersetzt.size(), ende.ohneEigene);
}

// The value field: the window's own text field (a list's field is the list's child).
HWND wertfeld(HWND fenster) { return FindWindowExW(fenster, nullptr, L"Edit", nullptr); }

// Types a value over the value field's text and clicks GO, as the second window's user does.
void gibEinUndRechne(HWND fenster, wchar_t zeichen) {
    HWND wert = wertfeld(fenster);
    SendMessageW(wert, EM_SETSEL, 0, -1);
    SendMessageW(wert, WM_CHAR, zeichen, 0);
    HWND go = FindWindowExW(fenster, nullptr, L"Button", L"GO");
    SendMessageW(fenster, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(go), BN_CLICKED), reinterpret_cast<LPARAM>(go));
}

// A window's description as the service holds it now.
std::string beschreibungVon(HWND hwnd) {
    const auto b = dienst.beschreibungen.find(hwnd);
    return b == dienst.beschreibungen.end() ? "not described" : "described \"" + b->second + "\"";
}

// The value field's description as the service holds it now.
std::string beschreibung(HWND fenster) { return beschreibungVon(wertfeld(fenster)); }

// A button of the window by its caption (an option button too), after `nach` where given.
HWND knopf(HWND fenster, const std::u16string& caption, HWND nach = nullptr) {
    HWND k = FindWindowExW(fenster, nach, L"Button", reinterpret_cast<const wchar_t*>(caption.c_str()));
    if (!k) bediener::scheitere("no button \"" + orva::win32::zuUtf8(caption) + "\"");
    return k;
}

// Clicks an option button as the mouse does (BM_CLICK): the button is checked and tells the window.
void waehleKategorie(HWND fenster, const std::u16string& caption) {
    SendMessageW(knopf(fenster, caption), BM_CLICK, 0, 0);
}

// The list the label "gegebene Maßeinheit" stands before.
HWND gegebeneListe(HWND fenster) {
    HWND beschriftung = FindWindowExW(fenster, nullptr, L"Static", L"gegebene Maßeinheit");
    HWND liste = beschriftung ? GetWindow(beschriftung, GW_HWNDNEXT) : nullptr;
    if (!liste || bediener::klasse(liste) != "ComboBox") bediener::scheitere("no list after \"gegebene Maßeinheit\"");
    return liste;
}

// Picks the entry after the selected one in the list the label "gegebene Maßeinheit" stands before, as the Down key
// in the closed list does; its new text.
std::string waehleNaechsteEinheit(HWND fenster) {
    HWND liste = gegebeneListe(fenster);
    const auto index = SendMessageW(liste, CB_GETCURSEL, 0, 0);
    SendMessageW(liste, CB_SETCURSEL, static_cast<WPARAM>(index + 1), 0);
    SendMessageW(fenster, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(liste), CBN_SELCHANGE), reinterpret_cast<LPARAM>(liste));
    return fensterText(liste);
}

// The first window, asked already: the category changed, the same one clicked again, another given unit picked,
// and the field's tool tip and then its unit's caption emptied by the model; after each step the value field's
// description and what the service got.
void folgeDerEinheit(HWND fenster, orva::Form1& form) {
    std::size_t bis = dienst.eintraege.size();
    const auto zeige = [&bis, fenster](const std::string& schritt) {
        std::printf("%s: value field %s\n", schritt.c_str(), beschreibung(fenster).c_str());
        zeigeEintraege(bis);
        bis = dienst.eintraege.size();
    };
    zeige("at the question");
    waehleKategorie(fenster, u"Länge [l]");
    zeige("category \"Länge [l]\" clicked");
    waehleKategorie(fenster, u"Länge [l]");
    zeige("\"Länge [l]\" clicked again");
    const std::string einheit = waehleNaechsteEinheit(fenster);
    zeige("given unit \"" + einheit + "\" picked");
    form.Text1.setToolTipText("");
    zeige("the field's tool tip emptied by the model");
    form.Label3.setCaption("");
    zeige("the unit's caption emptied by the model");
}

// The controls the keyboard comes to, each with its description as the service holds it now: both GO buttons (one
// of them shown), "Beenden", the list of the given unit and its text field, and the option button "Länge [l]".
void zeigeBeschreibungen(const std::string& schritt, HWND fenster) {
    HWND go = knopf(fenster, u"GO");
    HWND liste = gegebeneListe(fenster);
    const std::pair<const char*, HWND> teile[] = {
        {"first GO", go},
        {"second GO", knopf(fenster, u"GO", go)},
        {"\"Beenden\"", knopf(fenster, u"Beenden")},
        {"list \"gegebene Maßeinheit\"", liste},
        {"its field", FindWindowExW(liste, nullptr, L"Edit", nullptr)},
        {"option button \"Länge [l]\"", knopf(fenster, u"Länge [l]")},
    };
    for (const auto& [was, hwnd] : teile)
        std::printf("%s: %s %s\n", schritt.c_str(), was, beschreibungVon(hwnd).c_str());
}

// The first window, asked already: tool tips changed by the model, each step followed by what the service got and
// the controls' descriptions.
void folgeDenTips(HWND fenster, orva::Form1& form) {
    std::size_t bis = dienst.eintraege.size();
    const auto zeige = [&bis, fenster](const std::string& schritt) {
        zeigeBeschreibungen(schritt, fenster);
        zeigeEintraege(bis);
        bis = dienst.eintraege.size();
    };
    form.Combo1.setToolTipText("die Einheit des Ausgangswerts");
    zeige("the given unit's list given another tool tip by the model");
    form.OptLaenge.setToolTipText("Längen von mm bis km");
    zeige("\"Länge [l]\" given a tool tip by the model");
    form.OptLaenge.setToolTipText("Längen von mm bis km");
    zeige("the same tool tip again");
    form.Command5.setToolTipText("");
    zeige("\"Beenden\"'s tool tip emptied by the model");
}

// The fourth window: its category and given unit changed before any question, then asked at the value field.
void einheitVorDerFrage(HWND fenster) {
    waehleKategorie(fenster, u"Länge [l]");
    const std::string einheit = waehleNaechsteEinheit(fenster);
    std::printf(
        "fourth window shown, category \"Länge [l]\" clicked, \"%s\" picked: service asked %d times, %zu "
        "annotations\n",
        einheit.c_str(), dienst.gefragt, dienst.anzahl.load());
    frageAusAnderemFaden(wertfeld(fenster));
    std::printf("asked at the value field (service asked %d times): value field %s\n", dienst.gefragt,
                beschreibung(fenster).c_str());
}

// The text field of the window's first list.
HWND listenfeld(HWND fenster) {
    return FindWindowExW(FindWindowExW(fenster, nullptr, L"ComboBox", nullptr), nullptr, L"Edit", nullptr);
}

// Whether COM is set up for this thread: setting it up again says so (S_FALSE); what this asks is undone.
bool comEingerichtet() {
    const auto initialisiere = orva::win32::systemfunktion<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    const auto beende = orva::win32::systemfunktion<decltype(&CoUninitialize)>(L"ole32.dll", "CoUninitialize");
    if (!initialisiere || !beende) return false;
    const HRESULT status = initialisiere(nullptr, COINIT_APARTMENTTHREADED);
    if (SUCCEEDED(status)) beende();
    return status == S_FALSE;
}

}  // namespace

int wmain() {
    std::ostringstream protokoll;
    orva::Aufzeichnung aufzeichnung(protokoll);
    const HINSTANCE instanz = GetModuleHandleW(nullptr);
    const HWINEVENTHOOK haken = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED, instanz, hoere,
                                                GetCurrentProcessId(), 0, WINEVENT_INCONTEXT);
    if (!haken) return std::printf("no hook for the result's events\n"), 1;
    std::size_t bis = 0;
    {
        std::optional<Abbau> abbau;  // goes after the window
        orva::Form1 form(aufzeichnung.dienste());
        orva::win32::Win32Fenster fenster(form, instanz, quelle);
        fenster.lade();
        fenster.zeige(SW_SHOWNORMAL);
        std::printf("first window shown: service asked %d times, %zu annotations\n", dienst.gefragt,
                    dienst.anzahl.load());
        HWND liste = FindWindowExW(fenster.hwnd(), nullptr, L"ComboBox", nullptr);
        HWND feld = listenfeld(fenster.hwnd());
        if (!feld) return std::printf("no list with a text field\n"), 1;
        frageAusAnderemFaden(feld);
        std::printf("asked at the list field \"%s\": service asked %d times, %zu annotations, %zu at the answer\n",
                    fensterText(liste).c_str(), dienst.gefragt, dienst.anzahl.load(), beiDerAntwort.load());
        zeigeEintraege(0);
        frageAusAnderemFaden(fenster.hwnd());
        std::printf("asked again at the window: service asked %d times, %zu annotations\n", dienst.gefragt,
                    dienst.anzahl.load());
        // The list's own windows are the combo box's: their user data is its to use, not the program's.
        COMBOBOXINFO teile{};
        teile.cbSize = sizeof(teile);
        GetComboBoxInfo(liste, &teile);
        std::printf("user data of the list's field and open list: %lld, %lld\n",
                    static_cast<long long>(GetWindowLongPtrW(teile.hwndItem, GWLP_USERDATA)),
                    static_cast<long long>(GetWindowLongPtrW(teile.hwndList, GWLP_USERDATA)));
        zeigeBeschreibungen("at the question", fenster.hwnd());
        folgeDerEinheit(fenster.hwnd(), form);
        folgeDenTips(fenster.hwnd(), form);
        bis = dienst.eintraege.size();
        abbau.emplace();
    }
    zeigeAbbau("first", bis);
    dienst.leere();
    {
        std::optional<Abbau> abbau;
        orva::Form1 form(aufzeichnung.dienste());
        orva::win32::Win32Fenster fenster(form, instanz, quelle);
        fenster.lade();
        fenster.zeige(SW_SHOWNORMAL);
        HWND wert = wertfeld(fenster.hwnd());
        SendMessageW(wert, EM_SETSEL, 0, -1);
        SendMessageW(wert, WM_CHAR, L'7', 0);
        std::printf("second window shown, \"%s\" typed: service asked %d times\n", fensterText(wert).c_str(),
                    dienst.gefragt);
        gibEinUndRechne(fenster.hwnd(), L'7');
        std::printf("GO clicked: service asked %d times, %zu annotations, the result \"%s\"\n", dienst.gefragt,
                    dienst.anzahl.load(), dienst.ergebnis ? fensterText(dienst.ergebnis).c_str() : "not described");
        zeigeEintraege(0);
        bis = dienst.eintraege.size();
        gibEinUndRechne(fenster.hwnd(), L'8');
        std::printf("\"8\" typed, GO clicked: %zu annotations\n", dienst.anzahl.load());
        zeigeEintraege(bis);
        bis = dienst.eintraege.size();
        gibEinUndRechne(fenster.hwnd(), L'8');
        std::printf("\"8\" typed again, GO clicked: %zu annotations\n", dienst.anzahl.load());
        zeigeEintraege(bis);
        bis = dienst.eintraege.size();
        abbau.emplace();
    }
    zeigeAbbau("second", bis);
    {
        // Windows' own service: COM set up for this thread at the first question, not before.
        orva::Form1 form(aufzeichnung.dienste());
        orva::win32::Win32Fenster fenster(form, instanz);
        fenster.lade();
        fenster.zeige(SW_SHOWNORMAL);
        const bool vorher = comEingerichtet();
        frageAusAnderemFaden(listenfeld(fenster.hwnd()));
        std::printf("third window, Windows' own service: COM set up before the question: %s, after it: %s\n",
                    vorher ? "yes" : "no", comEingerichtet() ? "yes" : "no");
    }
    dienst.leere();
    {
        orva::Form1 form(aufzeichnung.dienste());
        orva::win32::Win32Fenster fenster(form, instanz, quelle);
        fenster.lade();
        fenster.zeige(SW_SHOWNORMAL);
        einheitVorDerFrage(fenster.hwnd());
    }
    UnhookWinEvent(haken);
    std::printf("%s", protokoll.str().c_str());
    return 0;
}
