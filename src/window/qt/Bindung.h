// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>
#include <string>
#include <unordered_map>

#include "window/Modellbindung.h"
#include "window/Twips.h"
#include "window/qt/Einpassen.h"
#include "window/qt/Widgetklassen.h"

namespace orva {

class Ansage;

// What the parts of the binding share: the model, the window, the widget that shows each control, and the fonts and
// text widths of this window.
class Bindung : public Modellbindung {
public:
    Bindung(Form1& modell, QWidget& fensterWidget);

    QWidget& fenster() const noexcept { return fenster_; }
    double dpi() const noexcept { return dpi_; }

    // The widget that shows a control; the window itself for the model's window.
    QWidget* widget(const Steuerelement& element) const;
    // The control a widget shows; nullptr for any other object.
    Steuerelement* element(const QObject* objekt) const;
    void ordneZu(Steuerelement& element, QWidget* w);

    // The font a layout row asks for, with stand-ins where the system lacks it.
    QFont schrift(const Schrift& s) { return schriften_.schrift(s); }
    // The widths of texts already measured in this window's fonts.
    Textbreiten& breiten() noexcept { return breiten_; }

protected:
    void verbirgFenster() override;
    void sageErgebnis(const std::string& ansage) override;

private:
    QWidget& fenster_;
    double dpi_;
    // Tells screen readers of a result.
    Ansage* ansage_;
    Schriftwahl schriften_;
    Textbreiten breiten_;
    std::unordered_map<const Steuerelement*, QWidget*> widgets_;
    std::unordered_map<const QObject*, Steuerelement*> elemente_;
};

}  // namespace orva
