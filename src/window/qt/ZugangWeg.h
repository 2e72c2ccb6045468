// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QPointer>

class QWidget;

namespace orva {

// The binding's stretch of the way from the widgets to the screen readers, one for the application as Qt has one
// update handler. Qt hands it each event; it keeps back the news of a selection lost or a caret moved that the user
// did not do, tells a field's text written anew as the characters that changed, and passes the rest on: to the
// platform, or to the handler set to listen instead.
class Zugangsweg {
public:
    static Zugangsweg& einziger();

    // Qt's events come this way from now on.
    static void richteEin();
    // Where the events go on to: the platform (nullptr, as at the start) or a handler that listens instead.
    void reicheWeiter(QAccessible::UpdateHandler naechster) { naechster_ = naechster; }

private:
    // Checked against Qt 6.4.2: QAccessible::updateAccessibility gives an event to the installed handler instead of
    // the platform, whose receiver (QPlatformAccessibility) is private API, and installUpdateHandler returns no
    // handler of the platform's to call on (nullptr) — so an event goes on only while no handler is installed.
    // While it lives, Qt has none; as it ends, also by an exception, the one before is back.
    class Beiseite {
    public:
        Beiseite() : vorher_(QAccessible::installUpdateHandler(nullptr)) {}
        ~Beiseite() { QAccessible::installUpdateHandler(vorher_); }
        Beiseite(const Beiseite&) = delete;
        Beiseite& operator=(const Beiseite&) = delete;

    private:
        QAccessible::UpdateHandler vorher_;
    };

    Zugangsweg() = default;

    // The handler Qt calls.
    static void empfange(QAccessibleEvent* ereignis);
    void melde(QAccessibleEvent* ereignis);
    void meldeGeaendert(const QAccessibleTextUpdateEvent& neu) const;
    void weiter(QAccessibleEvent* ereignis) const;
    bool fokusGemeldet(const QWidget& feld) const;

    QAccessible::UpdateHandler naechster_ = nullptr;
    // The object screen readers were last told has the focus.
    QPointer<QObject> gemeldeterFokus_;
};

}  // namespace orva
