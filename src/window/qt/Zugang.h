// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace orva {

// A container that gives screen readers its children in reading order, not in the order they are stacked.
class MitLesefolge {
public:
    virtual ~MitLesefolge() = default;
    std::vector<QWidget*> lesefolge;
};

// Screen readers meet the window as a frame named by its title, the children of the window and of the frames in
// reading order, and the labels (the result above all) with their whole text; once per application.
void richteZugangEin();

// Where the binding's news go on to: Qt's way to the screen readers (nullptr, as at the start) or another handler,
// which a test listens with.
void reicheZugangWeiter(QAccessible::UpdateHandler naechster);

// While it lives, screen readers are not told that the field lost its selection or moved its caret: a list's entry
// picked by the keys, a typed character or the program replaces the text that was selected only to be typed over.
// A field that loses its selection with the focus tells them nothing either.
class OhneAbwahl {
public:
    explicit OhneAbwahl(QObject* feld);
    ~OhneAbwahl();
    OhneAbwahl(const OhneAbwahl&) = delete;
    OhneAbwahl& operator=(const OhneAbwahl&) = delete;

private:
    QObject* feld_;
};

// The widget shows its own tool tip or none: Qt would hand a request it does not answer on to its parent, and an
// option button would show its frame's tip.
void nurEigenerTip(QWidget& widget);

// What screen readers say of a text field after its value, asked anew each time: the model's description of the value
// field, the unit beside it and then its tool tip. A child of the field.
class Feldbeschreibung : public QObject {
    Q_OBJECT

public:
    Feldbeschreibung(QWidget& feld, std::function<QString()> text) : QObject(&feld), text_(std::move(text)) {}
    QString text() const { return text_(); }

private:
    std::function<QString()> text_;
};

// The event filter of nurEigenerTip, a child of the widget it serves.
class EigenerTip : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

}  // namespace orva

// Lets qobject_cast find the reading order of a window or frame.
Q_DECLARE_INTERFACE(orva::MitLesefolge, "invalid.orva.MitLesefolge")
