// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <ostream>
#include <set>
#include <string>

#include "window/Dienste.h"

namespace orva {

// Quotes a text for a transcript: \" for a quote, \\ for a backslash, \n for a line break.
std::string Zitat(std::string_view text);

// Platform services that write what happens as transcript lines instead of showing it.
class Aufzeichnung : public Meldungen, public Programmende, public Drucker, public Mauszeiger, public Uhr {
public:
    explicit Aufzeichnung(std::ostream& aus) : aus_(aus) {}

    void MsgBox(std::string_view prompt, std::string_view titel) override;
    void Beenden() override;

    // How the printer behaves: everything works, no printer at all, or the listed steps fail
    // (print/Druckschritte.h names them).
    enum class DruckerZustand { Bereit, Keiner, Fehler };
    void setzeDrucker(DruckerZustand zustand, std::set<int> fehlschritte = {});
    bool Schriftgroesse(int punkte) override;
    bool Zeile(std::string_view text) override;
    bool Dokumentende() override;
    bool Abbrechen() override;

    void Beschaeftigt() override;
    void Normal() override;

    void setzeUhr(std::string datum, std::string zeit);
    std::string Datum() override { return datum_; }
    std::string Zeit() override { return zeit_; }

    Dienste dienste() { return {*this, *this, *this, *this, *this}; }

private:
    bool schritt(int nummer, const char* name, const std::string& erfolg);

    std::ostream& aus_;
    DruckerZustand drucker_ = DruckerZustand::Bereit;
    std::set<int> fehlschritte_;
    int schritt_ = 0;  // the protocol step of the printer's last operation
    std::string datum_ = "24.12.2003";
    std::string zeit_ = "20:37:14";
};

}  // namespace orva
