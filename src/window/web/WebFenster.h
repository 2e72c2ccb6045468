// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/web/Bindung.h"

namespace orva::web {

// The window on the page: built from the model's layout into the page's box for it, it shows every change of the
// model as it comes.
class WebFenster {
public:
    // `fenster` the box the controls stand in, `seite` what holds it, `ende` the note shown once ORVA has ended.
    WebFenster(Form1& form, Dom fenster, Dom seite, Dom ende);
    WebFenster(const WebFenster&) = delete;
    WebFenster& operator=(const WebFenster&) = delete;
    ~WebFenster();

    // The window shows: the model's first focus, on the page as the keyboard's.
    void zeige();
    void zeigeAufgeschobenes() { bindung_.zeigeAufgeschobenes(); }

private:
    void zeige(Steuerelement& element, Eigenschaft eigenschaft);
    void zeigeCaption(const Steuerelement& element);

    Bindung bindung_;
};

}  // namespace orva::web
