// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/Benennung.h"

#include "values/Utf8.h"
#include "window/Tastatur.h"

namespace orva {

namespace {

// The small letter of a capital of the Latin letters a German text uses (A to Z, À to Þ but ×); others unchanged.
int kleinbuchstabe(int code) {
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7)) return code + 0x20;
    return code;
}

// Each field with the control that shows its value's unit beside it.
struct Einheitszeile {
    Steuerelement Form1::*feld;
    Steuerelement Form1::*einheit;
};

// clang-format off
constexpr Einheitszeile Einheitszeilen[] = {
    {&Form1::Text1, &Form1::Label3},
};
// clang-format on

}  // namespace

Steuerelement* Einheitsanzeige(Form1& form, const Steuerelement& feld) {
    for (const Einheitszeile& z : Einheitszeilen)
        if (&(form.*z.feld) == &feld) return &(form.*z.einheit);
    return nullptr;
}

Steuerelement* Wertbeschreiber(Form1& form, const Steuerelement& element) {
    if (Steuerelement* rahmen = form.BeschriftungVon(element); rahmen && rahmen->typ() == Typ::Rahmen) return rahmen;
    return Einheitsanzeige(form, element);
}

bool WirdBeschrieben(Form1& form, const Steuerelement& element) {
    return NimmtFokus(element.typ()) || Wertbeschreiber(form, element);
}

std::string Beschreibungstext(Form1& form, const Steuerelement& element) {
    const Steuerelement* beschreiber = Wertbeschreiber(form, element);
    const std::string wert = beschreiber ? beschreiber->Caption() : std::string();
    const std::string tip = NimmtFokus(element.typ()) ? element.ToolTipText() : std::string();
    if (wert.empty() || tip.empty()) return wert + tip;
    return wert + ". " + tip;
}

std::string Vorlesename(std::string_view caption) {
    const auto anfang = caption.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    const std::vector<int> codes = ZeichenCodes(caption.substr(anfang, caption.find_last_not_of(' ') + 1 - anfang));
    // Letters at the even places, one blank between each two.
    if (codes.size() < 3 || codes.size() % 2 == 0) return {};
    std::string wort;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if ((i % 2 == 1) != (codes[i] == ' ')) return {};
        if (i % 2 == 0) wort += AlsUtf8(static_cast<std::uint32_t>(i == 0 ? codes[i] : kleinbuchstabe(codes[i])));
    }
    return wort;
}

std::vector<Benennung> Benennungen(Form1& form) {
    std::vector<Benennung> liste;
    for (Steuerelement* e : form.Steuerelemente()) {
        if (Steuerelement* feld = form.Beschriftet(*e))
            liste.push_back(
                {feld, e->typ() == Typ::Rahmen ? Benennungsart::Beschreibung : Benennungsart::Name, e->Caption()});
        if (e->typ() == Typ::Schaltflaeche)
            if (std::string wort = Vorlesename(e->Caption()); !wort.empty())
                liste.push_back({e, Benennungsart::Name, std::move(wort)});
    }
    return liste;
}

}  // namespace orva
