// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Listen.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <limits>

#include "window/qt/Einpassen.h"
#include "window/qt/QtText.h"

namespace orva {

namespace {

void zeigeListIndex(const Steuerelement& element, QComboBox& liste) {
    const QSignalBlocker sperre(liste);
    const QSignalBlocker sperreFeld(liste.lineEdit());
    if (liste.currentIndex() != element.ListIndex()) {
        const int caret = liste.lineEdit()->cursorPosition();
        liste.setCurrentIndex(element.ListIndex());
        // Without a selected entry the field keeps what the user typed, and the caret where it was.
        if (element.ListIndex() < 0) {
            liste.setEditText(qs(element.Text()));
            liste.lineEdit()->setCursorPosition(caret);
        }
    } else if (liste.currentText() != qs(element.Text())) {
        liste.setEditText(qs(element.Text()));
    }
}

}  // namespace

void richteListeEin(Bindung& bindung, Steuerelement& element, Liste& liste) {
    liste.setEditable(true);
    liste.lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // The text field is the user's, the entries are the program's: typing adds no entry and
    // completes nothing, and leaving the field picks no entry.
    liste.setInsertPolicy(QComboBox::NoInsert);
    liste.setCompleter(nullptr);
    QObject::disconnect(liste.lineEdit(), &QLineEdit::editingFinished, &liste, nullptr);
    Bindung* b = &bindung;
    Steuerelement* e = &element;
    QObject::connect(&liste, &QComboBox::activated, &bindung.fenster(),
                     [b, e](int index) { b->fuehreAus([e, index](Form1& form) { form.Waehle(*e, index); }); });
    QObject::connect(liste.lineEdit(), &QLineEdit::textEdited, &bindung.fenster(),
                     [b, e, w = &liste](const QString& text) {
                         b->fuehreAus([b, e, w, &text](Form1& /*form*/) {
                             {
                                 const Bindung::Uebernahme uebernahme(*b, *e);
                                 e->tippeInListenfeld(text.toStdString());
                             }
                             zeigeListIndex(*e, *w);
                         });
                     });
}

void zeigeEintraege(const Steuerelement& element, Liste& liste) {
    const QSignalBlocker sperre(liste);
    const QSignalBlocker sperreFeld(liste.lineEdit());
    const int n = element.ListCount();
    // Entries arrive one AddItem at a time; anything else is a new list.
    if (n == liste.count() + 1) {
        liste.addItem(qs(element.List(n - 1)));
    } else {
        liste.clear();
        for (const std::string& eintrag : element.Eintraege()) liste.addItem(qs(eintrag));
    }
    zeigeListIndex(element, liste);
}

void zeigeListe(Bindung& bindung, const Steuerelement& element, Liste& liste, Eigenschaft eigenschaft) {
    switch (eigenschaft) {
        case Eigenschaft::Text:
        case Eigenschaft::SelStart: {
            const QSignalBlocker sperreFeld(liste.lineEdit());
            if (liste.currentText() != qs(element.Text())) liste.setEditText(qs(element.Text()));
            break;
        }
        case Eigenschaft::Eintraege: {
            const bool angehaengt = element.ListCount() == liste.count() + 1;
            zeigeEintraege(element, liste);
            // An entry added that fits at the list's font changes nothing: a set-up adding one entry at a time
            // measures each once.
            if (!angehaengt ||
                !bindung.breiten().passtInZeile({liste.itemText(liste.count() - 1)}, liste.font(), liste.feldbreite()))
                passeEin(liste, bindung.schrift(element.gestalt().schrift), bindung.breiten());
            break;
        }
        case Eigenschaft::ListIndex: zeigeListIndex(element, liste); break;
        default: break;
    }
}

}  // namespace orva
