// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Zugang.h"

#include <oleacc.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <string>
#include <utility>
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
// UI Automation's LiveSetting_Property_GUID (UIAutomationCoreApi.h), which MinGW's headers lack; its value Polite.
constexpr GUID EigenschaftLebendig{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG Hoeflich = 1;

// A failed call whose failure the program can do nothing about: the window it concerns keeps what the system gives it
// (its own name, no live region, no notification), which leaves it usable. It is not dropped unseen but told to a
// debugger (OutputDebugStringW), as Windows' own libraries log such failures.
void meldeFehlschlag(HRESULT ergebnis, const wchar_t* aufruf) {
    if (SUCCEEDED(ergebnis)) return;
    wchar_t zeile[160];
    std::swprintf(zeile, std::size(zeile), L"ORVA: %ls failed, HRESULT 0x%08lX\n", aufruf,
                  static_cast<unsigned long>(ergebnis));
    OutputDebugStringW(zeile);
}

// UI Automation's notification, looked up at run time: systems before it still start.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
using ClientsAreListening = BOOL(WINAPI*)();
constexpr int ActionCompleted = 2;      // NotificationKind_ActionCompleted
constexpr int ImportantMostRecent = 1;  // NotificationProcessing_ImportantMostRecent

// The notification, only while a client of UI Automation listens: with none, its provider and strings would be made
// for no one.
void meldeUia(HWND hwnd, const std::u16string& text) {
    static const auto zuhoerer = systemfunktion<ClientsAreListening>(L"uiautomationcore.dll", "UiaClientsAreListening");
    if (!zuhoerer || !zuhoerer()) return;
    static const auto provider =
        systemfunktion<HostProviderFromHwnd>(L"uiautomationcore.dll", "UiaHostProviderFromHwnd");
    static const auto melde =
        systemfunktion<RaiseNotificationEvent>(L"uiautomationcore.dll", "UiaRaiseNotificationEvent");
    static const auto zeichenkette = systemfunktion<decltype(&SysAllocString)>(L"oleaut32.dll", "SysAllocString");
    static const auto gibFrei = systemfunktion<decltype(&SysFreeString)>(L"oleaut32.dll", "SysFreeString");
    if (!provider || !melde || !zeichenkette || !gibFrei) return;
    ComZeiger<IUnknown> element;
    const HRESULT gefunden = provider(hwnd, element.ziel());
    meldeFehlschlag(gefunden, L"UiaHostProviderFromHwnd");
    if (FAILED(gefunden) || !element) return;
    const Bstr anzeige(zeichenkette(breit(text)), gibFrei);
    const Bstr art(zeichenkette(L"ORVA.Ergebnis"), gibFrei);
    if (!anzeige || !art) return;
    meldeFehlschlag(melde(element.get(), ActionCompleted, ImportantMostRecent, anzeige.get(), art.get()),
                    L"UiaRaiseNotificationEvent");
}

// One name or description for a screen reader: the window, the property, the text.
struct Annotation {
    HWND hwnd;
    const GUID& eigenschaft;
    std::string text;
};

// The windows a control's annotations go to: its own, and a list's text field, for a reader that meets the field
// first.
std::vector<HWND> fensterVon(Bindung& bindung, const Steuerelement& element) {
    HWND hwnd = bindung.hwnd(element);
    if (element.typ() == Typ::Liste) return {hwnd, listenfeld(hwnd)};
    return {hwnd};
}

// The window's names; a label names its field by standing just before it, and the annotation says the same where that
// is not read. The descriptions are the model's whole ones (Beschreibungstext), a frame's caption in them.
std::vector<Annotation> annotationen(Bindung& bindung) {
    std::vector<Annotation> liste;
    for (const Benennung& b : Benennungen(bindung.form()))
        if (b.art == Benennungsart::Name)
            for (HWND hwnd : fensterVon(bindung, *b.element)) liste.push_back({hwnd, EigenschaftName, b.text});
    return liste;
}

}  // namespace

Zugang::Zugang(Bindung& bindung, Quelle quelle) : bindung_(bindung), quelle_(quelle) {}

Zugang::~Zugang() {
    bindung_.setzeFrage(nullptr);
    // The service goes before COM.
    dienste_.gibFrei();
    if (comEnde_) comEnde_();
}

void Zugang::wartet() {
    bindung_.setzeFrage([this] { werdeBereit(); });
    Form1& form = bindung_.form();
    for (Steuerelement* e : form.Steuerelemente())
        if (WirdBeschrieben(form, *e)) beschreibungen_.push_back({e, Wertbeschreiber(form, *e), std::nullopt});
    const auto hoere = [this](HWND hwnd) {
        if (hwnd && !bindung_.unterlegt(hwnd)) bindung_.unterlege(hwnd, &Bindung::reicheWeiter);
    };
    for (const Annotation& a : annotationen(bindung_)) hoere(a.hwnd);
    // A control without a description now may get one later (its tool tip set): it hears the question too.
    for (const Beschreibung& b : beschreibungen_)
        for (HWND hwnd : fensterVon(bindung_, *b.element)) hoere(hwnd);
}

void Zugang::werdeBereit() {
    if (bereit_) return;
    bereit_ = true;
    if (quelle_) {
        dienste_ = ComZeiger<IAccPropServices>(quelle_());
    } else {
        // Screen readers' annotations are COM, in this thread's single-threaded apartment; COM's library is loaded
        // here, not at the start.
        const auto initialisiere = systemfunktion<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        const auto erzeuge = systemfunktion<decltype(&CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
        // A thread whose COM is set up already for another apartment (RPC_E_CHANGED_MODE) keeps it, and it is not
        // ended here.
        if (initialisiere && SUCCEEDED(initialisiere(nullptr, COINIT_APARTMENTTHREADED)))
            comEnde_ = systemfunktion<decltype(&CoUninitialize)>(L"ole32.dll", "CoUninitialize");
        // Without the service the windows keep the names the system gives them: nothing more is asked of it.
        if (erzeuge)
            meldeFehlschlag(erzeuge(KlasseAccPropServices, nullptr, CLSCTX_INPROC_SERVER, SchnittstelleAccPropServices,
                                    reinterpret_cast<void**>(dienste_.ziel())),
                            L"CoCreateInstance(CAccPropServices)");
    }
    for (const Annotation& a : annotationen(bindung_)) setze(a.hwnd, a.eigenschaft, a.text);
    for (Beschreibung& b : beschreibungen_) beschreibe(b);
    for (Steuerelement* e : bindung_.form().Steuerelemente())
        if (bindung_.form().ZeigtErgebnis(*e)) setzeLebendig(bindung_.hwnd(*e));
}

void Zugang::folge(const Steuerelement& element) {
    if (!bereit_) return;
    for (Beschreibung& b : beschreibungen_)
        if (b.element == &element || b.beschreiber == &element) beschreibe(b);
}

// The control's description set to its text as it reads now, where that is not what it was given last. Dynamic
// Annotation raises no event of its own: a description given anew is told, after it is set, to a reader that may
// hold the old one.
void Zugang::beschreibe(Beschreibung& b) {
    std::string text = Beschreibungstext(bindung_.form(), *b.element);
    if (b.gegeben == text) return;
    const bool anders = b.gegeben.has_value();
    for (HWND hwnd : fensterVon(bindung_, *b.element)) {
        if (text.empty())
            nimmAb(hwnd, EigenschaftBeschreibung);
        else
            setze(hwnd, EigenschaftBeschreibung, text);
        if (anders && hwnd) NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
    }
    b.gegeben = std::move(text);
}

void Zugang::setze(HWND hwnd, const GUID& eigenschaft, const std::string& text) {
    if (!dienste_ || !hwnd || text.empty()) return;
    const std::u16string breit = zuUtf16(text);
    const HRESULT ergebnis = dienste_->SetHwndPropStr(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, eigenschaft,
                                                      reinterpret_cast<LPCWSTR>(breit.c_str()));
    meldeFehlschlag(ergebnis, L"IAccPropServices::SetHwndPropStr");
    if (SUCCEEDED(ergebnis)) merke(hwnd, eigenschaft);
}

// A polite live region: a reader says its new text when it is idle, without breaking off what it is saying.
void Zugang::setzeLebendig(HWND hwnd) {
    if (!dienste_ || !hwnd) return;
    VARIANT wert{};  // zeroed, as VariantInit leaves it: oleaut32 is not loaded for it
    wert.vt = VT_I4;
    wert.lVal = Hoeflich;
    const HRESULT ergebnis =
        dienste_->SetHwndProp(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, EigenschaftLebendig, wert);
    meldeFehlschlag(ergebnis, L"IAccPropServices::SetHwndProp(LiveSetting)");
    if (SUCCEEDED(ergebnis)) merke(hwnd, EigenschaftLebendig);
}

// A property set again is taken off once.
void Zugang::merke(HWND hwnd, const GUID& eigenschaft) {
    auto fenster =
        std::find_if(annotiert_.begin(), annotiert_.end(), [hwnd](const Annotiert& a) { return a.hwnd == hwnd; });
    if (fenster == annotiert_.end()) fenster = annotiert_.insert(annotiert_.end(), Annotiert{hwnd, {}});
    std::vector<GUID>& e = fenster->eigenschaften;
    if (std::find(e.begin(), e.end(), eigenschaft) == e.end()) e.push_back(eigenschaft);
}

// One property taken off its window again, where it was given; a window left without any is not cleared again.
void Zugang::nimmAb(HWND hwnd, const GUID& eigenschaft) {
    const auto fenster =
        std::find_if(annotiert_.begin(), annotiert_.end(), [hwnd](const Annotiert& a) { return a.hwnd == hwnd; });
    if (!dienste_ || fenster == annotiert_.end()) return;
    std::vector<GUID>& e = fenster->eigenschaften;
    const auto stelle = std::find(e.begin(), e.end(), eigenschaft);
    if (stelle == e.end()) return;
    meldeFehlschlag(dienste_->ClearHwndProps(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &eigenschaft, 1),
                    L"IAccPropServices::ClearHwndProps");
    e.erase(stelle);
    if (e.empty()) annotiert_.erase(fenster);
}

void Zugang::raeumeAuf() {
    // Nothing is described again on windows that go.
    beschreibungen_.clear();
    const std::vector<Annotiert> alle = std::exchange(annotiert_, {});
    if (!dienste_) return;
    for (const Annotiert& a : alle)
        meldeFehlschlag(dienste_->ClearHwndProps(a.hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                 a.eigenschaften.data(), static_cast<int>(a.eigenschaften.size())),
                        L"IAccPropServices::ClearHwndProps");
}

void Zugang::sage(const std::string& text) {
    // UI Automation's notification needs COM; a client may listen without having asked a window yet.
    werdeBereit();
    for (Steuerelement* e : bindung_.form().Steuerelemente()) {
        if (!bindung_.form().ZeigtErgebnis(*e)) continue;
        // The label shows the new text already: a reader that hears the events reads it.
        HWND hwnd = bindung_.hwnd(*e);
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
        NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, hwnd, OBJID_CLIENT, CHILDID_SELF);
        meldeUia(hwnd, zuUtf16(text));
    }
}

}  // namespace win32
}  // namespace orva
