// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Win32Fenster.h"

#include <commctrl.h>

#include "window/win32/Aufbau.h"
#include "window/win32/Beschriftung.h"
#include "window/win32/Eingabe.h"
#include "window/win32/Einpassen.h"
#include "window/win32/Farbwahl.h"
#include "window/win32/Fehlerbericht.h"
#include "window/win32/Fokus.h"
#include "window/win32/Listen.h"
#include "window/win32/Platzierung.h"
#include "window/win32/Text16.h"
#include "window/win32/Tips.h"
#include "window/win32/Win32Dienste.h"

namespace orva {
namespace win32 {

namespace {

// Runs the main window as a link between the window model and the Windows controls. User actions
// arrive as messages in prozedur, go on to behandle and befehl, and reach the model through
// `bindung_`. Changes in the model come back through the observer to zeigeAenderung, which updates
// the control concerned. Both directions share `bindung_`, whose state tells a change made by the
// program from one made by the user. The constructor builds everything while the window is hidden;
// zeige and then schleife follow.
constexpr int SymbolKennung = 1;

Farbe alsFarbe(COLORREF c) {
    return {static_cast<std::uint8_t>(GetRValue(c)), static_cast<std::uint8_t>(GetGValue(c)),
            static_cast<std::uint8_t>(GetBValue(c))};
}

COLORREF alsColorref(const Farbe& f) { return RGB(f.rot, f.gruen, f.blau); }

// A failed query counts as high contrast off. The system reads `cbSize` to know the structure, so
// it is set before the call.
bool hochkontrastAn() {
    HIGHCONTRASTW kontrast{};
    kontrast.cbSize = sizeof(kontrast);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(kontrast), &kontrast, 0) &&
           (kontrast.dwFlags & HCF_HIGHCONTRASTON);
}

void registriereKlasse(HINSTANCE instanz, WNDPROC prozedur) {
    // A window made before by this program has registered it already; a class of the name with another procedure is
    // not the program's.
    WNDCLASSEXW da{};
    da.cbSize = sizeof(da);
    if (GetClassInfoExW(instanz, Fensterklasse, &da) && da.lpfnWndProc == prozedur) return;
    WNDCLASSEXW klasse{};
    klasse.cbSize = sizeof(klasse);
    klasse.lpfnWndProc = prozedur;
    klasse.hInstance = instanz;
    klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    klasse.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    klasse.lpszClassName = Fensterklasse;
    klasse.hIcon = static_cast<HICON>(
        LoadImageW(instanz, MAKEINTRESOURCEW(SymbolKennung), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    klasse.hIconSm =
        static_cast<HICON>(LoadImageW(instanz, MAKEINTRESOURCEW(SymbolKennung), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    if (!RegisterClassExW(&klasse)) scheitere(u"RegisterClassExW");
}

// The caption's small icon at the window's dots per inch: the class's, loaded for the system's, where the window has
// those; else one loaded at its size for the window's, in place of the one set before, which is freed.
void zeigeKleinesSymbol(const Bindung& bindung) {
    const int dpi = bindung.dpi();
    HICON symbol = nullptr;
    if (dpi != static_cast<int>(GetDpiForSystem()))
        symbol = static_cast<HICON>(LoadImageW(bindung.instanz(), MAKEINTRESOURCEW(SymbolKennung), IMAGE_ICON,
                                               GetSystemMetricsForDpi(SM_CXSMICON, static_cast<UINT>(dpi)),
                                               GetSystemMetricsForDpi(SM_CYSMICON, static_cast<UINT>(dpi)), 0));
    if (HICON vorher = reinterpret_cast<HICON>(
            SendMessageW(bindung.fenster(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(symbol))))
        DestroyIcon(vorher);
}

// `zeigen` lives until the message has been handled. befehl passes no option click on while
// zeigt() holds, so a value set by the model does not come back as a click by the user.
void zeigeWert(Bindung& bindung, const Steuerelement& option) {
    const Bindung::Zeigen zeigen(bindung);
    SendMessageW(bindung.hwnd(option), BM_SETCHECK, option.Value() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void zeigeCaption(Bindung& bindung, const Steuerelement& element) {
    // The same result written again is said again; a caption set to the text it shows is neither drawn nor fitted
    // anew (setting a category up again writes its captions again).
    if (bindung.form().ZeigtErgebnis(element)) bindung.ergebnisGeschrieben();
    HWND hwnd = bindung.hwnd(element);
    const std::u16string text = zuUtf16(element.Caption());
    if (textVon(hwnd) == text) return;
    SetWindowTextW(hwnd, breit(text));
    if (element.typ() != Typ::Fenster) passeEin(bindung, element);
}

}  // namespace

Win32Fenster::Win32Fenster(Form1& form, HINSTANCE instanz, Zugang::Quelle annotationen)
    : bindung_(form, instanz), zugang_(bindung_, annotationen) {
    // A window half made goes again before its failure is said.
    try {
        baueAuf();
    } catch (...) {
        zerstoere();
        throw;
    }
}

Win32Fenster::~Win32Fenster() { zerstoere(); }

void Win32Fenster::baueAuf() {
    Form1& form = bindung_.form();
    HINSTANCE instanz = bindung_.instanz();
    registriereKlasse(instanz, &Win32Fenster::prozedur);
    const std::u16string titel = zuUtf16(form.Fenster.Caption());
    // Made at its size for the system's dots per inch; a window that opens on a monitor of other dots per inch is
    // sized again when it is placed.
    constexpr DWORD stil = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    constexpr DWORD exStil = 0;
    const SIZE groesse = fenstergroesse(form, stil, exStil, static_cast<int>(GetDpiForSystem()));
    if (!CreateWindowExW(exStil, Fensterklasse, reinterpret_cast<const wchar_t*>(titel.c_str()), stil, CW_USEDEFAULT,
                         CW_USEDEFAULT, groesse.cx, groesse.cy, nullptr, nullptr, instanz, this))
        scheitere(u"CreateWindowExW", "Form1");
    bindung_.setzeDpi(static_cast<int>(GetDpiForWindow(bindung_.fenster())));
    bindung_.setzeHochkontrast(hochkontrastAn());
    baue(bindung_);
    for (Steuerelement* e : form.Steuerelemente()) {
        if (e->typ() == Typ::Textfeld) richteTextfeldEin(bindung_, *e);
        if (e->typ() == Typ::Optionsfeld) richteOptionEin(bindung_, *e);
    }
    zugang_.wartet();
    bindung_.setzeAnsage([this](const std::string& text) { zugang_.sage(text); });
    form.setzeBeobachter(
        [this](Steuerelement& element, Eigenschaft eigenschaft) { zeigeAenderung(element, eigenschaft); });
}

void Win32Fenster::zerstoere() {
    bindung_.form().setzeBeobachter(nullptr);
    if (HWND fenster = bindung_.fenster(); fenster && IsWindow(fenster)) DestroyWindow(fenster);
}

void Win32Fenster::lade() {
    bindung_.fuehreAus([](Form1& form) { form.Laden(); });
}

void Win32Fenster::zeige(int anzeigen) {
    ShowWindow(bindung_.fenster(), anzeigen);
    // The first focus sets the first category up: the window is painted after it, once, with its lists filled.
    if (!bindung_.form().Gezeigt()) ersterFokus(bindung_);
    UpdateWindow(bindung_.fenster());
}

int Win32Fenster::schleife() {
    MSG nachricht{};
    while (GetMessageW(&nachricht, nullptr, 0, 0) > 0) {
        if (fokustaste(bindung_, nachricht)) continue;
        if (nachricht.message >= WM_MOUSEFIRST && nachricht.message <= WM_MOUSELAST) {
            reicheMausWeiter(bindung_, nachricht);
        }
        TranslateMessage(&nachricht);
        DispatchMessageW(&nachricht);
        nachNachricht(bindung_);
    }
    return static_cast<int>(nachricht.wParam);
}

LRESULT CALLBACK Win32Fenster::prozedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam) {
    if (nachricht == WM_NCCREATE) {
        // A window of the class made by anyone but Win32Fenster carries none and is left to the system.
        if (auto* fenster = static_cast<Win32Fenster*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)) {
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(fenster));
            fenster->bindung_.setzeFenster(hwnd);
        }
    }
    auto* fenster = reinterpret_cast<Win32Fenster*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!fenster) return DefWindowProcW(hwnd, nachricht, wParam, lParam);
    if (nachricht == WM_NCDESTROY) {
        // The window's last message: nothing of it is reached through the binding any more.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        fenster->bindung_.setzeFenster(nullptr);
        return DefWindowProcW(hwnd, nachricht, wParam, lParam);
    }
    return fenster->behandle(nachricht, wParam, lParam);
}

LRESULT Win32Fenster::behandle(UINT nachricht, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = bindung_.fenster();
    switch (nachricht) {
        case WM_COMMAND:
            if (lParam != 0) befehl(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            return 0;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORLISTBOX: return farbe(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), nachricht);
        case WM_DRAWITEM: zeichneBeschriftung(bindung_, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        // Asked before a move to a monitor of other dots per inch: the window's size there is the layout's client area
        // with the frame and caption of that dpi, which the linear scaling of its size here misses by a few pixels;
        // so it is sized once, to it, and not again when it lays itself out.
        case WM_GETDPISCALEDSIZE:
            *reinterpret_cast<SIZE*>(lParam) = fenstergroesse(bindung_, static_cast<int>(wParam));
            return TRUE;
        case WM_DPICHANGED: neueDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE: pruefeKontrast(); break;
        case WM_SETCURSOR:
            // While the program is busy its pointer shows it, over every control.
            if (zeigerBeschaeftigt()) {
                SetCursor(LoadCursorW(nullptr, IDC_WAIT));
                return TRUE;
            }
            break;
        case WM_ACTIVATE:
            if (aktivierung(bindung_, wParam)) return 0;
            break;
        case WM_CLOSE: bindung_.fuehreAus([](Form1& form) { form.Schliessen(); }); return 0;
        case WM_DESTROY:
            // Sent before the controls go: their annotations come off while they are there. However the window goes
            // (the model's end, or the system's), the message loop ends with it.
            zugang_.raeumeAuf();
            PostQuitMessage(0);
            return 0;
        default: break;
    }
    return DefWindowProcW(hwnd, nachricht, wParam, lParam);
}

void Win32Fenster::befehl(HWND quelle, int code) {
    Steuerelement* element = bindung_.element(quelle);
    if (!element) return;
    switch (element->typ()) {
        case Typ::Schaltflaeche:
            if (code == BN_CLICKED) {
                bool geklickt = false;
                // The form's answer comes out through the captured reference. nachKlick runs only
                // where the form took the click.
                bindung_.fuehreAus([element, &geklickt](Form1& form) { geklickt = form.Klick(*element); });
                if (geklickt) nachKlick(bindung_, *element);
            }
            break;
        case Typ::Optionsfeld:
            if (code == BN_CLICKED && !bindung_.zeigt())
                bindung_.fuehreAus([element](Form1& form) { form.Klick(*element); });
            break;
        case Typ::Liste: listenbefehl(bindung_, *element, code); break;
        case Typ::Textfeld:
            // EN_CHANGE also comes when the program writes the text; while zeigt() holds it is not
            // taken as typing.
            if (code == EN_CHANGE && !bindung_.zeigt()) uebernimmTextfeld(bindung_, *element);
            break;
        default: break;
    }
}

LRESULT Win32Fenster::farbe(HDC dc, HWND quelle, UINT nachricht) {
    HWND hwnd = bindung_.fenster();
    const Steuerelement* element = bindung_.element(quelle);
    const Systemfarben system{alsFarbe(GetSysColor(COLOR_WINDOW)), alsFarbe(GetSysColor(COLOR_WINDOWTEXT))};
    // No value, for an unknown control or from feldfarben itself, leaves the colours to the
    // system.
    const std::optional<Feldfarben> farben =
        element ? feldfarben(element->gestalt().backColor, element->Enabled(), bindung_.hochkontrast(), system)
                : std::nullopt;
    if (!farben) return DefWindowProcW(hwnd, nachricht, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(quelle));
    SetTextColor(dc, alsColorref(farben->text));
    SetBkColor(dc, alsColorref(farben->hintergrund));
    // SetBkColor colours only the ground behind the letters and the brush fills the rest, so both
    // use the same colour. The system does not free the brush.
    return reinterpret_cast<LRESULT>(bindung_.pinsel(alsColorref(farben->hintergrund)));
}

void Win32Fenster::zeigeAenderung(Steuerelement& element, Eigenschaft eigenschaft) {
    if (bindung_.uebernimmt(element)) return;
    HWND w = bindung_.hwnd(element);
    if (!w) return;
    switch (eigenschaft) {
        case Eigenschaft::Caption:
            zeigeCaption(bindung_, element);
            zugang_.folge(element);
            break;
        case Eigenschaft::Text:
        case Eigenschaft::SelStart:
            if (element.typ() == Typ::Textfeld) zeigeTextfeld(bindung_, element);
            if (element.typ() == Typ::Liste) zeigeListe(bindung_, element);
            break;
        case Eigenschaft::Visible: ShowWindow(w, element.Visible() ? SW_SHOWNA : SW_HIDE); break;
        case Eigenschaft::Enabled: EnableWindow(w, element.Enabled()); break;
        case Eigenschaft::Value:
            if (element.typ() == Typ::Optionsfeld) zeigeWert(bindung_, element);
            break;
        case Eigenschaft::ToolTipText:
            zeigeTip(bindung_, element);
            zugang_.folge(element);
            break;
        case Eigenschaft::Eintraege:
        case Eigenschaft::ListIndex:
            if (element.typ() == Typ::Liste) zeigeListe(bindung_, element);
            break;
    }
}

void Win32Fenster::neueDpi(int dpi, const RECT& vorschlag) {
    // The new dpi first: every place, font and measure of the layout below is taken at it, as at a start there.
    bindung_.setzeDpi(dpi);
    SetWindowPos(bindung_.fenster(), nullptr, vorschlag.left, vorschlag.top, vorschlag.right - vorschlag.left,
                 vorschlag.bottom - vorschlag.top, SWP_NOZORDER | SWP_NOACTIVATE);
    platziere(bindung_);
    zeigeKleinesSymbol(bindung_);
    InvalidateRect(bindung_.fenster(), nullptr, TRUE);
}

void Win32Fenster::pruefeKontrast() {
    const bool an = hochkontrastAn();
    // WM_SETTINGCHANGE comes for many settings; only a real change of contrast is worth a redraw.
    // The redraw includes the children, which then ask for their colours again.
    if (an == bindung_.hochkontrast()) return;
    bindung_.setzeHochkontrast(an);
    RedrawWindow(bindung_.fenster(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

}  // namespace win32
}  // namespace orva
