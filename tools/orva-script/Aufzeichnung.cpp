// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "Aufzeichnung.h"

#include "print/Druckschritte.h"

namespace orva {

// Writes each service call as a transcript line, so that a run can be compared as text.
// Schriftgroesse, Zeile and Dokumentende keep the current protocol step in schritt_ and let
// schritt decide, from the state given to setzeDrucker, whether that step fails. Zeile counts on
// from the step before, so the font has to be set first for its numbers to be right.
std::string Zitat(std::string_view text) {
    std::string s = "\"";
    for (char c : text) {
        if (c == '"')
            s += "\\\"";
        else if (c == '\\')
            s += "\\\\";
        else if (c == '\n')
            s += "\\n";
        else
            s += c;
    }
    return s + '"';
}

void Aufzeichnung::MsgBox(std::string_view prompt, std::string_view titel) {
    aus_ << "msgbox " << Zitat(titel.empty() ? Anwendungstitel : titel) << ' ' << Zitat(prompt) << '\n';
}

void Aufzeichnung::Beenden() { aus_ << "end\n"; }

void Aufzeichnung::setzeDrucker(DruckerZustand zustand, std::set<int> fehlschritte) {
    drucker_ = zustand;
    fehlschritte_ = std::move(fehlschritte);
}

bool Aufzeichnung::schritt(int nummer, const char* name, const std::string& erfolg) {
    // fehlschritte_ counts only in the state Fehler; with Keiner every step fails.
    const bool scheitert =
        drucker_ == DruckerZustand::Keiner || (drucker_ == DruckerZustand::Fehler && fehlschritte_.contains(nummer));
    if (scheitert)
        aus_ << "print failed " << name << '\n';
    else
        aus_ << "print " << erfolg << '\n';
    return !scheitert;
}

// The protocol's printer steps (print/Druckschritte.h): the font, then its lines one step each, then the end.
bool Aufzeichnung::Schriftgroesse(int punkte) {
    schritt_ = druckschritt::Schrift;
    return schritt(schritt_, "font", "font " + std::to_string(punkte));
}

bool Aufzeichnung::Zeile(std::string_view text) {
    // The font step is the base: the second line after it is step Schrift + 2.
    ++schritt_;
    return schritt(schritt_, "line", "line " + Zitat(text));
}

bool Aufzeichnung::Dokumentende() {
    schritt_ = druckschritt::Dokumentende;
    return schritt(schritt_, "end", "end");
}

bool Aufzeichnung::Abbrechen() {
    // Aborting has no step number, so it fails only without a printer, not through fehlschritte_.
    const bool geht = drucker_ != DruckerZustand::Keiner;
    aus_ << (geht ? "print abort\n" : "print failed abort\n");
    return geht;
}

void Aufzeichnung::Beschaeftigt() { aus_ << "pointer busy\n"; }
void Aufzeichnung::Normal() { aus_ << "pointer normal\n"; }

void Aufzeichnung::setzeUhr(std::string datum, std::string zeit) {
    datum_ = std::move(datum);
    zeit_ = std::move(zeit);
}

}  // namespace orva
