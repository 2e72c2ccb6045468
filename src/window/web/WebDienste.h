// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "window/Dienste.h"
#include "window/Seitendrucker.h"
#include "window/web/Dom.h"

namespace orva::web {

// A modal dialog with the title as its heading, the prompt and one "OK" button that has the focus; the handler
// waits until it is closed, and the window takes no event meanwhile.
class WebMeldungen : public Meldungen {
public:
    // What the window puts off during an action is shown before a box covers it.
    void zeigeUeber(std::function<void()> vorher) { vorher_ = std::move(vorher); }
    void MsgBox(std::string_view prompt, std::string_view titel) override;

private:
    std::function<void()> vorher_;
};

// The page closes where the browser lets it; where not, the window gives way to a note (the binding's).
class WebProgrammende : public Programmende {
public:
    void Beenden() override;
};

// The busy pointer over the whole page while it lasts.
class WebMauszeiger : public Mauszeiger {
public:
    void Beschaeftigt() override;
    void Normal() override;
};

// The user's short date and long time, in the browser's language.
class WebUhr : public Uhr {
public:
    std::string Datum() override;
    std::string Zeit() override;
};

// The browser's print dialog stands for the default printer: the page's print-only protocol gets the lines, and the
// page is printed.
class WebDrucker : public Seitendrucker {
protected:
    bool standarddruckerDa() override { return true; }
    bool druckeSeite(const std::vector<Druckzeile>& seite) override;

private:
    std::vector<Dom> zeilen_;
};

}  // namespace orva::web
