#pragma once

#include "window/Dienste.h"

namespace orva {

// A modal message box with the prompt, the title (the application's when none is given), one "OK" button
// and no icon.
class QtMeldungen : public Meldungen {
public:
    void MsgBox(std::string_view prompt, std::string_view titel) override;
};

// Leaves the application's event loop; the window is closed by the binding.
class QtProgrammende : public Programmende {
public:
    void Beenden() override;
};

// The busy pointer over every window of the application, and back.
class QtMauszeiger : public Mauszeiger {
public:
    void Beschaeftigt() override;
    void Normal() override;

private:
    bool beschaeftigt_ = false;
};

}  // namespace orva
