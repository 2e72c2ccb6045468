// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Listen.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <limits>
#include <string>
#include <vector>

#include "window/Listenbild.h"
#include "window/qt/Einpassen.h"
#include "window/qt/QtText.h"

namespace orva {

namespace {

// Carries a model list into an editable combo box, and the user's picks and typing back into the
// model. richteListeEin wires the box's signals to fuehreAus; zeigeListe brings over whichever
// property changed. What has to be written is worked out from the box's present content, and the
// writes run with signals blocked, so they are not announced as changes.
void zeigeListIndex(const Steuerelement& element, QComboBox& liste) {
    const QSignalBlocker sperre(liste);
    const QSignalBlocker sperreFeld(liste.lineEdit());
    const Auswahlschritte schritte = Auswahlabgleich(liste.currentIndex(), liste.currentText().toStdString(), element);
    // Read before the writes below, because a new text in the line edit moves the caret to its
    // end.
    const int caret = liste.lineEdit()->cursorPosition();
    if (schritte.waehlen) liste.setCurrentIndex(element.ListIndex());
    // Comes after the index: setCurrentIndex puts the entry's own text into the field, or empties
    // it for -1, and would overwrite a text set earlier.
    if (schritte.textSetzen) liste.setEditText(qs(element.Text()));
    if (schritte.caretBehalten) liste.lineEdit()->setCursorPosition(caret);
}

std::vector<std::string> gezeigteEintraege(const QComboBox& liste) {
    std::vector<std::string> eintraege;
    eintraege.reserve(static_cast<std::size_t>(liste.count()));
    for (int i = 0; i < liste.count(); ++i) eintraege.push_back(liste.itemText(i).toStdString());
    return eintraege;
}

}  // namespace

void richteListeEin(Bindung& bindung, Steuerelement& element, Liste& liste) {
    // Has to come first: without it the box has no line edit, and lineEdit() gives nullptr.
    liste.setEditable(true);
    // A line edit otherwise stops at 32767 characters.
    liste.lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // The text field is the user's, the entries are the program's: typing adds no entry and
    // completes nothing, and leaving the field picks no entry.
    liste.setInsertPolicy(QComboBox::NoInsert);
    liste.setCompleter(nullptr);
    QObject::disconnect(liste.lineEdit(), &QLineEdit::editingFinished, &liste, nullptr);
    Bindung* b = &bindung;
    Steuerelement* e = &element;
    // activated reports the user's choice only, even of the entry already current; an index set by
    // the program does not raise it.
    QObject::connect(&liste, &QComboBox::activated, &bindung.fenster(),
                     [b, e](int index) { b->fuehreAus([e, index](Form1& form) { form.Waehle(*e, index); }); });
    QObject::connect(liste.lineEdit(), &QLineEdit::textEdited, &bindung.fenster(),
                     [b, e, w = &liste](const QString& text) {
                         b->fuehreAus([b, e, w, &text](Form1& /*form*/) {
                             {
                                 // The inner block ends the takeover before zeigeListIndex matches
                                 // the box to what the model made of the text.
                                 const Bindung::Uebernahme uebernahme(*b, *e);
                                 e->tippeInListenfeld(text.toStdString());
                             }
                             zeigeListIndex(*e, *w);
                         });
                     });
}

// Returns the number of entries appended, or -1 if the box was cleared and refilled: three entries
// shown and five in the model, with nothing cleared and appending from 3, give 2.
int zeigeEintraege(const Steuerelement& element, Liste& liste) {
    const QSignalBlocker sperre(liste);
    const QSignalBlocker sperreFeld(liste.lineEdit());
    const Eintragsschritte schritte = Eintragsabgleich(gezeigteEintraege(liste), element);
    if (schritte.leeren) liste.clear();
    const std::vector<std::string>& eintraege = element.Eintraege();
    for (std::size_t i = schritte.anhaengenAb; i < eintraege.size(); ++i) liste.addItem(qs(eintraege[i]));
    // Stands last because Qt makes the first entry current when an empty box is filled.
    zeigeListIndex(element, liste);
    return schritte.leeren ? -1 : static_cast<int>(eintraege.size() - schritte.anhaengenAb);
}

void zeigeListe(Bindung& bindung, const Steuerelement& element, Liste& liste, Eigenschaft eigenschaft) {
    switch (eigenschaft) {
        case Eigenschaft::Text:
        case Eigenschaft::SelStart: {
            const QSignalBlocker sperreFeld(liste.lineEdit());
            // Writing an equal text would still send the caret to the end.
            if (liste.currentText() != qs(element.Text())) liste.setEditText(qs(element.Text()));
            break;
        }
        case Eigenschaft::Eintraege: {
            const int angehaengt = zeigeEintraege(element, liste);
            // An entry added that fits at the list's font changes nothing: a set-up adding one entry at a time
            // measures each once. The same entries again change nothing at all.
            if (angehaengt == 0) break;
            // Several new entries, or a refill (-1), go straight to a new fit; the last entry is
            // measured alone only when exactly one was added, so the index count() - 1 is valid.
            if (angehaengt != 1 ||
                !bindung.breiten().passtInZeile({liste.itemText(liste.count() - 1)}, liste.font(), liste.feldbreite()))
                passeEin(liste, bindung.schrift(element.gestalt().schrift), bindung.breiten());
            break;
        }
        case Eigenschaft::ListIndex: zeigeListIndex(element, liste); break;
        default: break;
    }
}

}  // namespace orva
