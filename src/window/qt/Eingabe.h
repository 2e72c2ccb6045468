// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <vector>

#include "window/qt/Bindung.h"

class QKeyEvent;
class QLineEdit;

namespace orva {

// The character codes a key gives the KeyPress of a text box; none for keys that only move or delete.
std::vector<int> zeichenCodes(const QKeyEvent& taste);

// The keyboard and the mouse at the text box: each character reaches the model through its KeyPress, and what
// the user does there without a character (caret keys, mouse, paste, Delete) goes into the model silently.
class Texteingabe : public QObject {
    Q_OBJECT

public:
    Texteingabe(Bindung& bindung, Steuerelement& textfeld, QLineEdit& feld);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void uebernimm();
    // Characters reach the model one by one through KeyPress; the first replaces the selection.
    bool gibEin(const std::vector<int>& codes);

    Bindung& bindung_;
    Steuerelement& textfeld_;
    QLineEdit& feld_;
};

}  // namespace orva
