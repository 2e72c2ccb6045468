// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>
#include <unordered_map>

#include "window/Form1.h"

namespace orva {

class Ansage;

// Twips to device-independent pixels at the given logical dots per inch (1440 twips are one inch).
int zuPixeln(int twips, double dpi);

// What the parts of the binding share: the model, the window, and the widget that shows each control.
class Bindung {
public:
    Bindung(Form1& modell, QWidget& fensterWidget);

    // The widget that shows a control; the window itself for the model's window.
    QWidget* widget(const Steuerelement& element) const;
    // The control a widget shows; nullptr for any other object.
    Steuerelement* element(const QObject* objekt) const;
    void ordneZu(Steuerelement& element, QWidget* w);

    // After every user action: an ended program closes its window at once; a result shown is said.
    void nachAktion();

    Form1& form;
    QWidget& fenster;
    double dpi;
    // The control whose widget state is being copied into the model: its echo from the model is not shown back.
    const Steuerelement* uebernimmt = nullptr;
    // Tells screen readers of a result; the result was written during the current action.
    Ansage* ansage;
    bool ergebnisNeu = false;

private:
    std::unordered_map<const Steuerelement*, QWidget*> widgets_;
    std::unordered_map<const QObject*, Steuerelement*> elemente_;
};

}  // namespace orva
