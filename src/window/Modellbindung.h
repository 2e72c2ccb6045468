// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <utility>

#include "window/Form1.h"

namespace orva {

// What every binding of the window does around a user's action, whatever toolkit shows it: the model is told, then
// the window shows what the action left. An ended program hides its window at once; a result written during the
// action is said once with its unit when the action is done (its messages answered), also when the same result is
// shown again. What a binding puts off during an action (a list filled one entry at a time) it shows when the
// action is done.
class Modellbindung {
public:
    explicit Modellbindung(Form1& modell) : form_(modell) {}
    Modellbindung(const Modellbindung&) = delete;
    Modellbindung& operator=(const Modellbindung&) = delete;
    virtual ~Modellbindung() = default;

    Form1& form() const noexcept { return form_; }

    // A user's action: `aktion` tells the model, then the window shows what the action left.
    template <typename Aktion>
    void fuehreAus(Aktion&& aktion) {
        {
            const Aktionstiefe tiefe(aktionen_);
            std::forward<Aktion>(aktion)(form_);
        }
        zeigeAufgeschobenes();
        nachAktion();
    }
    // Whether the model is being told of a user's action: what it changes may wait until the action is done.
    bool inAktion() const noexcept { return aktionen_ > 0; }
    // Shows what was put off during the action; also before a message box covers the window in its midst.
    virtual void zeigeAufgeschobenes() {}

    // While it lives, the control's state on the screen is being copied into the model: its echo from the model is
    // not shown back.
    class Uebernahme {
    public:
        Uebernahme(Modellbindung& bindung, const Steuerelement& element)
            : bindung_(bindung), vorher_(std::exchange(bindung.uebernimmt_, &element)) {}
        ~Uebernahme() { bindung_.uebernimmt_ = vorher_; }
        Uebernahme(const Uebernahme&) = delete;
        Uebernahme& operator=(const Uebernahme&) = delete;

    private:
        Modellbindung& bindung_;
        const Steuerelement* vorher_;
    };
    bool uebernimmt(const Steuerelement& element) const noexcept { return &element == uebernimmt_; }

    // While it lives, the binding changes what the toolkit shows: the toolkit's news of the change is its own echo,
    // not the user's.
    class Zeigen {
    public:
        explicit Zeigen(Modellbindung& bindung) : bindung_(bindung) { ++bindung_.zeigt_; }
        ~Zeigen() { --bindung_.zeigt_; }
        Zeigen(const Zeigen&) = delete;
        Zeigen& operator=(const Zeigen&) = delete;

    private:
        Modellbindung& bindung_;
    };
    bool zeigt() const noexcept { return zeigt_ > 0; }

    // A result was written during the current action: it is said once the action is done.
    void ergebnisGeschrieben() noexcept { ergebnisNeu_ = true; }

protected:
    // Hides the window, where it is still shown.
    virtual void verbirgFenster() = 0;
    // Says a result to screen readers.
    virtual void sageErgebnis(const std::string& ansage) = 0;

private:
    class Aktionstiefe {
    public:
        explicit Aktionstiefe(int& tiefe) : tiefe_(tiefe) { ++tiefe_; }
        ~Aktionstiefe() { --tiefe_; }
        Aktionstiefe(const Aktionstiefe&) = delete;
        Aktionstiefe& operator=(const Aktionstiefe&) = delete;

    private:
        int& tiefe_;
    };

    void nachAktion() {
        if (form_.Beendet()) verbirgFenster();
        if (!std::exchange(ergebnisNeu_, false)) return;
        if (const std::string ansage = form_.Ergebnisansage(); !ansage.empty()) sageErgebnis(ansage);
    }

    Form1& form_;
    const Steuerelement* uebernimmt_ = nullptr;
    bool ergebnisNeu_ = false;
    int aktionen_ = 0;
    int zeigt_ = 0;
};

}  // namespace orva
