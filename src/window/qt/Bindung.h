// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>
#include <unordered_map>
#include <utility>

#include "window/Form1.h"
#include "window/qt/Einpassen.h"
#include "window/qt/Widgetklassen.h"

namespace orva {

class Ansage;

// Twips to device-independent pixels at the given logical dots per inch (1440 twips are one inch).
int zuPixeln(int twips, double dpi);

// What the parts of the binding share: the model, the window, the widget that shows each control, and the fonts and
// text widths of this window.
class Bindung {
public:
    Bindung(Form1& modell, QWidget& fensterWidget);

    Form1& form() const noexcept { return form_; }
    QWidget& fenster() const noexcept { return fenster_; }
    double dpi() const noexcept { return dpi_; }

    // The widget that shows a control; the window itself for the model's window.
    QWidget* widget(const Steuerelement& element) const;
    // The control a widget shows; nullptr for any other object.
    Steuerelement* element(const QObject* objekt) const;
    void ordneZu(Steuerelement& element, QWidget* w);

    // A user's action: `aktion` tells the model, then the window shows what the action left (an ended program closes
    // its window at once; a result shown is said).
    template <typename Aktion>
    void fuehreAus(Aktion&& aktion) {
        std::forward<Aktion>(aktion)(form_);
        nachAktion();
    }

    // While it lives, the control's widget state is being copied into the model: its echo from the model is not
    // shown back.
    class Uebernahme {
    public:
        Uebernahme(Bindung& bindung, const Steuerelement& element)
            : bindung_(bindung), vorher_(std::exchange(bindung.uebernimmt_, &element)) {}
        ~Uebernahme() { bindung_.uebernimmt_ = vorher_; }
        Uebernahme(const Uebernahme&) = delete;
        Uebernahme& operator=(const Uebernahme&) = delete;

    private:
        Bindung& bindung_;
        const Steuerelement* vorher_;
    };
    bool uebernimmt(const Steuerelement& element) const noexcept { return &element == uebernimmt_; }

    // A result was written during the current action: it is said once the action is done.
    void ergebnisGeschrieben() noexcept { ergebnisNeu_ = true; }

    // The font a layout row asks for, with stand-ins where the system lacks it.
    QFont schrift(const Schrift& s) { return schriften_.schrift(s); }
    // The widths of texts already measured in this window's fonts.
    Textbreiten& breiten() noexcept { return breiten_; }

private:
    void nachAktion();

    Form1& form_;
    QWidget& fenster_;
    double dpi_;
    const Steuerelement* uebernimmt_ = nullptr;
    // Tells screen readers of a result; the result was written during the current action.
    Ansage* ansage_;
    bool ergebnisNeu_ = false;
    Schriftwahl schriften_;
    Textbreiten breiten_;
    std::unordered_map<const Steuerelement*, QWidget*> widgets_;
    std::unordered_map<const QObject*, Steuerelement*> elemente_;
};

}  // namespace orva
