// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The way of the events: from Qt's widgets through the binding on to the screen readers.

#include "window/qt/ZugangWeg.h"

#include <QComboBox>
#include <QWidget>

#include "window/qt/Textaenderung.h"
#include "window/qt/Zugang.h"

namespace orva {

namespace {

// The field itself counts the OhneAbwahl that keep it quiet, in this property.
constexpr const char* StilleAbwahl = "orvaOhneAbwahl";

int stilleAbwahl(const QObject* feld) { return feld->property(StilleAbwahl).toInt(); }

// A list's text field: it shows the list's entry.
bool istListenfeld(const QObject& feld) { return qobject_cast<const QComboBox*>(feld.parent()) != nullptr; }

}  // namespace

Zugangsweg& Zugangsweg::einziger() {
    static Zugangsweg weg;
    return weg;
}

void Zugangsweg::richteEin() { QAccessible::installUpdateHandler(&empfange); }

void Zugangsweg::empfange(QAccessibleEvent* ereignis) { einziger().melde(ereignis); }

// Whether they were told of the field's focus already: a list's text field shares the focus of its list.
bool Zugangsweg::fokusGemeldet(const QWidget& feld) const {
    const QObject* fokus = gemeldeterFokus_;
    return fokus && (fokus == &feld || fokus == feld.parent());
}

void Zugangsweg::weiter(QAccessibleEvent* ereignis) const {
    if (naechster_) {
        naechster_(ereignis);
        return;
    }
    const Beiseite beiseite;
    QAccessible::updateAccessibility(ereignis);
}

// A field's text written anew as the news of only the characters that changed, as a field typed into gives it: Orca
// echoes a typed character only when it comes inserted alone, and says what a BackSpace took only from the news of
// that deletion ("12,5" written over "12," was heard as nothing, or as the whole number).
void Zugangsweg::meldeGeaendert(const QAccessibleTextUpdateEvent& neu) const {
    const Textaenderung aenderung = unterschied(neu.textRemoved(), neu.textInserted());
    const int stelle = neu.changePosition() + static_cast<int>(aenderung.stelle);
    if (!aenderung.entfernt.isEmpty()) {
        QAccessibleTextRemoveEvent weg(neu.object(), stelle, aenderung.entfernt);
        weiter(&weg);
    }
    if (!aenderung.eingefuegt.isEmpty()) {
        QAccessibleTextInsertEvent dazu(neu.object(), stelle, aenderung.eingefuegt);
        weiter(&dazu);
    }
}

// Qt's events on their way to the screen readers, without the news of a selection lost or a caret moved that the
// user did not do.
void Zugangsweg::melde(QAccessibleEvent* ereignis) {
    if (ereignis->type() == QAccessible::Focus) gemeldeterFokus_ = ereignis->object();
    const auto* feld = qobject_cast<QWidget*>(ereignis->object());
    const bool still = feld && stilleAbwahl(feld) > 0;
    if (feld && ereignis->type() == QAccessible::TextCaretMoved && (still || !feld->hasFocus())) return;
    if (feld && ereignis->type() == QAccessible::TextSelectionChanged) {
        const auto* auswahl = static_cast<QAccessibleTextSelectionEvent*>(ereignis);
        if (auswahl->selectionStart() == auswahl->selectionEnd() && (still || !feld->hasFocus())) return;
        // Selected as the focus comes in: the news of the focus says the text and that it is selected, whole.
        if (!fokusGemeldet(*feld)) return;
    }
    if (feld && ereignis->type() == QAccessible::TextUpdated) {
        const auto* neu = static_cast<QAccessibleTextUpdateEvent*>(ereignis);
        if (!istListenfeld(*feld)) {
            meldeGeaendert(*neu);
            return;
        }
        // A list's entry replacing the text of its field is news of the new entry, not of the old one deleted.
        if (still) {
            QAccessibleTextInsertEvent eingefuegt(ereignis->object(), neu->changePosition(), neu->textInserted());
            weiter(&eingefuegt);
            return;
        }
    }
    weiter(ereignis);
}

// Without a screen reader Qt hands no handler any news: nothing to keep quiet, and nothing to spend on it.
OhneAbwahl::OhneAbwahl(QObject* feld) : feld_(QAccessible::isActive() ? feld : nullptr) {
    if (feld_) feld_->setProperty(StilleAbwahl, stilleAbwahl(feld_) + 1);
}

OhneAbwahl::~OhneAbwahl() {
    if (!feld_) return;
    const int uebrig = stilleAbwahl(feld_) - 1;
    // The last one gone, the field carries no trace of it.
    feld_->setProperty(StilleAbwahl, uebrig > 0 ? QVariant(uebrig) : QVariant());
}

void reicheZugangWeiter(QAccessible::UpdateHandler naechster) { Zugangsweg::einziger().reicheWeiter(naechster); }

}  // namespace orva
