// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Zugang.h"

#include <oleacc.h>

#include <string>
#include <vector>

#include "window/Benennung.h"
#include "window/win32/Listen.h"
#include "window/win32/Systembibliothek.h"
#include "window/win32/Text16.h"

namespace orva {
namespace win32 {

namespace {

// The GUIDs as oleacc.h defines them; MinGW's import library does not export them as data.
constexpr GUID KlasseAccPropServices{0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID SchnittstelleAccPropServices{
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID EigenschaftName{0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr GUID EigenschaftBeschreibung{0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};

// UI Automation's notification, looked up at run time: systems before it still start.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
constexpr int ActionCompleted = 2;      // NotificationKind_ActionCompleted
constexpr int ImportantMostRecent = 1;  // NotificationProcessing_ImportantMostRecent

void meldeUia(HWND hwnd, const std::u16string& text) {
    static const auto provider =
        systemfunktion<HostProviderFromHwnd>(L"uiautomationcore.dll", "UiaHostProviderFromHwnd");
    static const auto melde =
        systemfunktion<RaiseNotificationEvent>(L"uiautomationcore.dll", "UiaRaiseNotificationEvent");
    static const auto zeichenkette = systemfunktion<decltype(&SysAllocString)>(L"oleaut32.dll", "SysAllocString");
    static const auto gibFrei = systemfunktion<decltype(&SysFreeString)>(L"oleaut32.dll", "SysFreeString");
    if (!provider || !melde || !zeichenkette || !gibFrei) return;
    IUnknown* element = nullptr;
    if (FAILED(provider(hwnd, &element)) || !element) return;
    BSTR anzeige = zeichenkette(breit(text));
    BSTR art = zeichenkette(L"ORVA.Ergebnis");
    melde(element, ActionCompleted, ImportantMostRecent, anzeige, art);
    gibFrei(anzeige);
    gibFrei(art);
    element->Release();
}

// One name or description for a screen reader: the window, the property, the text.
struct Annotation {
    HWND hwnd;
    const GUID& eigenschaft;
    std::string text;
};

// The window's names and descriptions; a label names its field by standing just before it, and the annotation says
// the same where that is not read.
std::vector<Annotation> annotationen(Bindung& bindung) {
    std::vector<Annotation> liste;
    for (const Benennung& b : Benennungen(bindung.form())) {
        const GUID& art = b.art == Benennungsart::Beschreibung ? EigenschaftBeschreibung : EigenschaftName;
        liste.push_back({bindung.hwnd(*b.element), art, b.text});
        // A list's text field is named as the list, for a reader that meets the field first.
        if (b.element->typ() == Typ::Liste) liste.push_back({listenfeld(bindung.hwnd(*b.element)), art, b.text});
    }
    return liste;
}

}  // namespace

Zugang::Zugang(Bindung& bindung, Quelle quelle) : bindung_(bindung), quelle_(quelle) {}

Zugang::~Zugang() {
    bindung_.setzeFrage(nullptr);
    if (dienste_) dienste_->Release();
    if (comEnde_) comEnde_();
}

void Zugang::wartet() {
    bindung_.setzeFrage([this] { werdeBereit(); });
    for (const Annotation& a : annotationen(bindung_))
        if (a.hwnd && !bindung_.unterlegt(a.hwnd)) bindung_.unterlege(a.hwnd, &Bindung::reicheWeiter);
}

void Zugang::werdeBereit() {
    if (bereit_) return;
    bereit_ = true;
    if (quelle_) {
        dienste_ = quelle_();
    } else {
        // Screen readers' annotations are COM, in this thread's single-threaded apartment; COM's library is loaded
        // here, not at the start.
        const auto initialisiere = systemfunktion<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        const auto erzeuge = systemfunktion<decltype(&CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
        if (initialisiere && SUCCEEDED(initialisiere(nullptr, COINIT_APARTMENTTHREADED)))
            comEnde_ = systemfunktion<decltype(&CoUninitialize)>(L"ole32.dll", "CoUninitialize");
        void* dienste = nullptr;
        if (erzeuge && SUCCEEDED(erzeuge(KlasseAccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                         SchnittstelleAccPropServices, &dienste)))
            dienste_ = static_cast<IAccPropServices*>(dienste);
    }
    for (const Annotation& a : annotationen(bindung_)) setze(a.hwnd, a.eigenschaft, a.text);
}

void Zugang::setze(HWND hwnd, const GUID& eigenschaft, const std::string& text) {
    if (!dienste_ || !hwnd || text.empty()) return;
    const std::u16string breit = zuUtf16(text);
    dienste_->SetHwndPropStr(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, eigenschaft,
                             reinterpret_cast<LPCWSTR>(breit.c_str()));
}

void Zugang::sage(const std::string& text) {
    // UI Automation's notification needs COM; a client may listen without having asked a window yet.
    werdeBereit();
    for (Steuerelement* e : bindung_.form().Steuerelemente()) {
        if (!bindung_.form().ZeigtErgebnis(*e)) continue;
        HWND hwnd = bindung_.hwnd(*e);
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
        meldeUia(hwnd, zuUtf16(text));
    }
}

}  // namespace win32
}  // namespace orva
