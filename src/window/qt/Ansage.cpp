// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Ansage.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace orva {

namespace {

// Where the window does not get the keyboard back (no window manager), the text is said all the same.
constexpr int HoechstensWarten = 1000;

}  // namespace

Ansage::Ansage(QWidget& fenster) : QObject(&fenster), fenster_(fenster) { fenster_.installEventFilter(this); }

void Ansage::sage(const QString& text) {
    text_ = text;
    if (fenster_.isActiveWindow() && !QApplication::activeModalWidget()) {
        wartet_ = false;
        sageJetzt();
        return;
    }
    if (wartet_) return;
    wartet_ = true;
    QTimer::singleShot(HoechstensWarten, this, [this] {
        if (!wartet_) return;
        wartet_ = false;
        sageJetzt();
    });
}

bool Ansage::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (wartet_ && objekt == &fenster_ && ereignis->type() == QEvent::WindowActivate) {
        wartet_ = false;
        // After the window's own news of its return, which a screen reader speaks first.
        QTimer::singleShot(0, this, [this] { sageJetzt(); });
    }
    return QObject::eventFilter(objekt, ereignis);
}

void Ansage::sageJetzt() {
    // The name first, read when the notification shows.
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent zeigt(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&zeigt);
}

}  // namespace orva
