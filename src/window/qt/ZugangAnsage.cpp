// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The announcements, outside the window's reading order.

#include <QAccessibleObject>
#include <QWidget>

#include "window/qt/Ansage.h"
#include "window/qt/Zugangsarten.h"

namespace orva {

namespace {

// The status bar between the window and its announcements, and the notification that speaks them.
class LeisteZugang : public QAccessibleObject {
public:
    explicit LeisteZugang(Ansageleiste* leiste) : QAccessibleObject(leiste) {}
    // The way up goes to the window, although the window counts only its reading order as
    // children.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&fenster()); }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(&ansage()) : nullptr;
    }
    int childCount() const override { return 1; }
    // Matched by the object behind the interface, not by the interface's address; null or a
    // foreign child gives -1.
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return kind && kind->object() == &ansage() ? 0 : -1;
    }
    // The bar has no text of its own under any role asked for, so the message is found only on its
    // child.
    QString text(QAccessible::Text /*art*/) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
    // Null as long as the window has no native window yet.
    QWindow* window() const override { return fenster().windowHandle(); }

private:
    // The cast holds because the constructor takes nothing but an Ansageleiste. Both helpers
    // dereference object(), which turns null once the bar is destroyed, so they may be used only
    // while isValid() is true.
    Ansage& ansage() const { return static_cast<Ansageleiste*>(object())->ansage(); }
    QWidget& fenster() const { return ansage().fenster(); }
};

// The end of the chain from window to bar to announcement: a leaf that keeps no copy of the
// message but reads it from the Ansage at each question.
class AnsageZugang : public QAccessibleObject {
public:
    explicit AnsageZugang(Ansage* ansage) : QAccessibleObject(ansage) {}
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&ansage().leiste()); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*kind*/) const override { return -1; }
    QString text(QAccessible::Text art) const override {
        // The message is given as the name alone; description, value and the rest stay empty, so
        // it is not offered twice.
        return art == QAccessible::Name ? ansage().text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QWindow* window() const override { return ansage().fenster().windowHandle(); }

private:
    Ansage& ansage() const { return *static_cast<Ansage*>(object()); }
};

}  // namespace

// Qt's accessibility cache takes over the new interface once the factory has returned it, here as
// below; nobody else may delete it.
QAccessibleInterface* leisteZugang(Ansageleiste& leiste) { return new LeisteZugang(&leiste); }

QAccessibleInterface* ansageZugang(Ansage& ansage) { return new AnsageZugang(&ansage); }

}  // namespace orva
