// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "window/Dienste.h"

namespace orva {

// The default printer as a platform drives it: the lines of a page are gathered and handed over at its end as one
// document, so that a page abandoned midway never reaches the printer; each step fails where there is no default
// printer. A platform says whether there is one and prints a gathered page. Whole in this header: the Qt program
// loads its printer from a library of its own.
class Seitendrucker : public Drucker {
public:
    bool Schriftgroesse(int punkte) override {
        if (!druckerDa() || punkte <= 0) return false;
        punkte_ = punkte;
        return true;
    }

    bool Zeile(std::string_view text) override {
        if (!druckerDa()) return false;
        seite_.push_back({punkte_, std::string(text)});
        return true;
    }

    bool Abbrechen() override {
        // Without any printer there is no document to abandon; nothing has reached a printer yet otherwise.
        if (!druckerDa()) return false;
        neueSeite();
        return true;
    }

    bool Dokumentende() override {
        const std::vector<Druckzeile> seite = std::move(seite_);
        neueSeite();
        // The default printer may have changed while the page was gathered; the page goes to the current one.
        if (!standarddruckerDa()) return false;
        if (seite.empty()) return true;
        return druckeSeite(seite);
    }

protected:
    struct Druckzeile {
        int punkte;  // 0: the printer's own size
        std::string text;
    };

    // Whether the system has a default printer now.
    virtual bool standarddruckerDa() = 0;
    // Prints a page of one or more lines on the current default printer as one document; false if a step fails.
    virtual bool druckeSeite(const std::vector<Druckzeile>& seite) = 0;

private:
    // Whether a default printer was there when the page began: asked once a page.
    bool druckerDa() {
        if (!druckerDa_) druckerDa_ = standarddruckerDa();
        return *druckerDa_;
    }

    void neueSeite() {
        seite_.clear();
        druckerDa_.reset();
    }

    std::vector<Druckzeile> seite_;
    int punkte_ = 0;
    std::optional<bool> druckerDa_;
};

}  // namespace orva
