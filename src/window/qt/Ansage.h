// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace orva {

class Ansage;

// The status bar that holds the announcements, outside the window's reading order.
class Ansageleiste : public QObject {
    Q_OBJECT

public:
    explicit Ansageleiste(Ansage& ansage) : ansage_(ansage) {}
    Ansage& ansage() const noexcept { return ansage_; }

private:
    Ansage& ansage_;
};

// Says a text to screen readers without moving the keyboard focus. Orca speaks an object of role notification the
// moment it becomes showing (and other screen readers take it as a live region); held by a status bar, it is
// spoken without its role's name. Each request is said, the same text again too.
class Ansage : public QObject {
    Q_OBJECT

public:
    explicit Ansage(QWidget& fenster);

    // Says the text once the window holds the keyboard: after a message box, when the window has it back, so that
    // telling of the window's return does not cut the text short.
    void sage(const QString& text);
    const QString& text() const noexcept { return text_; }
    // The window the announcements belong to, and the status bar between it and the notification.
    QWidget& fenster() const noexcept { return fenster_; }
    Ansageleiste& leiste() noexcept { return leiste_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void sageJetzt();

    QWidget& fenster_;
    Ansageleiste leiste_{*this};
    QString text_;
    bool wartet_ = false;
};

}  // namespace orva
