// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/QtFenster.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "window/qt/Aufbau.h"
#include "window/qt/Einpassen.h"
#include "window/qt/Listen.h"
#include "window/qt/QtText.h"
#include "window/qt/Widgetklassen.h"
#include "window/qt/Zugang.h"

namespace orva {

namespace {

void zeigeWert(const Steuerelement& option, QRadioButton& knopf) {
    if (knopf.isChecked() == option.Value()) return;
    if (option.Value()) {
        knopf.setChecked(true);
    } else {
        // A button of an exclusive group cannot be unchecked by itself.
        knopf.setAutoExclusive(false);
        knopf.setChecked(false);
        // Exclusive again at once, or checking another button later would leave this one checked
        // beside it.
        knopf.setAutoExclusive(true);
    }
}

void zeigeCaption(Bindung& bindung, const Steuerelement& element, QWidget& w) {
    if (auto* label = qobject_cast<Beschriftung*>(&w)) {
        label->zeigeText(qs(element.Caption()));
        if (bindung.form().ZeigtErgebnis(element)) bindung.ergebnisGeschrieben();
    } else if (auto* rahmen = qobject_cast<QGroupBox*>(&w)) {
        rahmen->setTitle(qs(element.Caption()));
        // The fit starts from the font the element's gestalt names, not from the one an earlier
        // caption was fitted to.
        passeEin(*rahmen, bindung.schrift(element.gestalt().schrift), bindung.breiten());
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(&w)) {
        knopf->setText(qs(element.Caption()));
        passeEin(*knopf, bindung.schrift(element.gestalt().schrift), bindung.breiten());
    }
}

// The text and the caret of a text field or of a list's field.
void zeigeText(Bindung& bindung, const Steuerelement& element, QWidget& w, Eigenschaft eigenschaft) {
    if (auto* feld = qobject_cast<QLineEdit*>(&w)) {
        // Setting even the same text would clear the field's selection and undo history, so an
        // unchanged text is left alone.
        if (feld->text() != qs(element.Text())) feld->setText(qs(element.Text()));
        // Comes after setText, which puts the caret at the end; the model's SelStart is converted
        // to a position in the text now shown.
        feld->setCursorPosition(zeichenZuIndex(feld->text(), element.SelStart()));
    } else if (auto* liste = qobject_cast<Liste*>(&w)) {
        zeigeListe(bindung, element, *liste, eigenschaft);
    }
}

}  // namespace

QtFenster::QtFenster(Form1& form)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      bindung_(form, *this),
      fokus_(bindung_) {
    richteZugangEin();
    baue(bindung_, fokus_);
    // Registered last, so that no change of the model reaches zeige() while the widgets are still
    // being built.
    form.setzeBeobachter([this](Steuerelement& element, Eigenschaft eigenschaft) { zeige(element, eigenschaft); });
}

// The observer holds this window's pointer, so the form must let go of it before the window is
// gone.
QtFenster::~QtFenster() { bindung_.form().setzeBeobachter(nullptr); }

// The form calls this for a changed property. The notice says only which property of which element
// changed; the new value is read from the element.
void QtFenster::zeige(Steuerelement& element, Eigenschaft eigenschaft) {
    // While a list's typed text is being handed to the model, for example, the handler in
    // Listen.cpp holds an Uebernahme; writing the text back here would interfere with the field
    // being typed in.
    if (bindung_.uebernimmt(element)) return;
    if (element.typ() == Typ::Fenster) {
        if (eigenschaft == Eigenschaft::Caption) setWindowTitle(qs(element.Caption()));
        return;
    }
    QWidget* w = widget(element);
    if (!w) return;
    // A value shown must not return as input: setChecked(true) would otherwise emit toggled, which
    // Fokusordnung listens to. This blocks the widget itself only; the line edit inside a list is
    // blocked in Listen.cpp.
    const QSignalBlocker sperre(w);
    auto* liste = qobject_cast<Liste*>(w);
    const OhneAbwahl still(liste ? static_cast<QObject*>(liste->lineEdit()) : w);
    switch (eigenschaft) {
        case Eigenschaft::Caption: zeigeCaption(bindung_, element, *w); break;
        case Eigenschaft::Text:
        case Eigenschaft::SelStart: zeigeText(bindung_, element, *w, eigenschaft); break;
        case Eigenschaft::Visible:
            w->setVisible(element.Visible());
            // Visibility can decide whether a control may hold the focus, and with it which option
            // button is the group's tab stop, so the policies of all controls are worked out
            // again.
            fokus_.setzeFokusregeln();
            break;
        case Eigenschaft::Enabled:
            w->setEnabled(element.Enabled());
            fokus_.setzeFokusregeln();
            break;
        case Eigenschaft::Value:
            if (auto* knopf = qobject_cast<QRadioButton*>(w)) {
                zeigeWert(element, *knopf);
                // The group's tab stop follows the selection: when the second option is selected
                // instead of the first, the second gets StrongFocus and the first drops to
                // ClickFocus.
                fokus_.setzeFokusregeln();
            }
            break;
        case Eigenschaft::ToolTipText: w->setToolTip(qs(element.ToolTipText())); break;
        case Eigenschaft::Eintraege:
        case Eigenschaft::ListIndex:
            if (liste) zeigeListe(bindung_, element, *liste, eigenschaft);
            break;
    }
}

void QtFenster::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    // Qt sends a show event again when a hidden or minimised window returns; the form's start and
    // first focus belong to the first one only.
    if (bindung_.form().Gezeigt()) return;
    bindung_.fuehreAus([this](Form1& form) {
        form.Zeigen();
        // The widget takes the model's first focus.
        if (Steuerelement* erster = form.ErsterFokus()) widget(*erster)->setFocus(Qt::OtherFocusReason);
        // The first focus is the keyboard's: its ring is drawn from the start, not only after the first Tab.
        setAttribute(Qt::WA_KeyboardFocusChange);
        // Without a window manager nobody else gives the window the keyboard.
        activateWindow();
    });
}

void QtFenster::closeEvent(QCloseEvent* ereignis) {
    // The form hears of the closing first, but has no say in it: the event is accepted in any
    // case.
    bindung_.form().Schliessen();
    ereignis->accept();
}

}  // namespace orva
