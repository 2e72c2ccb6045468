// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <vector>

#include "window/qt/Bindung.h"

class QKeyEvent;

namespace orva {

class Option;

// Who takes the keyboard focus and in which order Tab, the arrows and a screen reader go through the window; and
// the category buttons, which the keyboard moves through as one group.
class Fokusordnung : public QObject {
    Q_OBJECT

public:
    explicit Fokusordnung(Bindung& bindung) : bindung_(bindung) {}

    // Hands an option button's click, keys and keyboard focus to the model.
    void richteOptionEin(Steuerelement& element, Option& knopf);
    // Once every widget stands: the tab order, who takes the focus, names and reading order for screen readers.
    void ordne();
    // Keeps each control's focus policy in step with the model: a control that cannot hold the focus takes none,
    // and the category group is one tab stop.
    void setzeFokusregeln();
    // After a button's click: the keyboard goes on where the model says.
    void nachKlick(const Steuerelement& geklickt);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void setzeTabFolge();
    void setzeLesefolge();
    bool optionTaste(Steuerelement& option, const QKeyEvent& taste);

    Bindung& bindung_;
    std::vector<Steuerelement*> bedienbar_;     // the controls that take the keyboard focus at all, in Tab's order
    const Steuerelement* gedrueckt_ = nullptr;  // the option button held down by mouse or Space
};

}  // namespace orva
