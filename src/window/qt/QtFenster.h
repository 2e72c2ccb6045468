// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include "window/Form1.h"
#include "window/qt/Bindung.h"
#include "window/qt/Fokus.h"
#include "window/qt/Zugang.h"

namespace orva {

// Shows the window model with Qt 6 widgets and hands the user's actions to it. Every property change of the
// model shows at once; the widgets' own signals are blocked meanwhile, so nothing re-enters the model.
// The model's geometry stays; what the binding adapts is how texts are drawn into it.
class QtFenster : public QWidget, public MitLesefolge {
    Q_OBJECT
    Q_INTERFACES(orva::MitLesefolge)

public:
    // Builds the window's widgets from the model as it stands; loading the model (Form_Load) and showing the
    // window are the caller's next steps. The first show gives the model its first focus.
    explicit QtFenster(Form1& form);
    ~QtFenster() override;

    // The widget that shows a control; the window itself for the model's window.
    QWidget* widget(const Steuerelement& element) const { return bindung_.widget(element); }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void zeige(Steuerelement& element, Eigenschaft eigenschaft);

    Bindung bindung_;
    Fokusordnung fokus_;
};

}  // namespace orva
