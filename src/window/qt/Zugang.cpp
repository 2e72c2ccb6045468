// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Zugang.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QToolTip>
#include <algorithm>

#include "window/qt/Ansage.h"
#include "window/qt/Einpassen.h"
#include "window/qt/Zugangsarten.h"

namespace orva {

namespace {

// The field itself counts the OhneAbwahl that keep it quiet, in this property.
constexpr const char* StilleAbwahl = "orvaOhneAbwahl";

int stilleAbwahl(const QObject* feld) { return feld->property(StilleAbwahl).toInt(); }

// The object screen readers were last told has the focus.
QPointer<QObject>& gemeldeterFokus() {
    static QPointer<QObject> fokus;
    return fokus;
}

// Whether they were told of the field's focus already: a list's text field shares the focus of its list.
bool fokusGemeldet(const QWidget& feld) {
    const QObject* fokus = gemeldeterFokus();
    return fokus && (fokus == &feld || fokus == feld.parent());
}

void melde(QAccessibleEvent* ereignis);

// Where the news go after the binding: Qt's platform while none is set.
QAccessible::UpdateHandler& empfaenger() {
    static QAccessible::UpdateHandler naechster = nullptr;
    return naechster;
}

// On to the platform, or to the handler set to listen instead. Qt hands an event to the platform only while no handler
// is installed, and has no public call to pass one on: the handler steps aside for the event.
void weiter(QAccessibleEvent* ereignis) {
    if (QAccessible::UpdateHandler naechster = empfaenger()) {
        naechster(ereignis);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(ereignis);
    QAccessible::installUpdateHandler(&melde);
}

// A field's text written anew as the news of only the characters that changed, as a field typed into gives it: Orca
// echoes a typed character only when it comes inserted alone, and says what a BackSpace took only from the news of
// that deletion ("12,5" written over "12," was heard as nothing, or as the whole number).
void meldeGeaendert(const QAccessibleTextUpdateEvent& neu) {
    const QString alt = neu.textRemoved();
    const QString text = neu.textInserted();
    const qsizetype kuerzer = std::min(alt.size(), text.size());
    qsizetype vorn = 0;
    while (vorn < kuerzer && alt[vorn] == text[vorn]) ++vorn;
    // A character of two code units stays whole.
    if (vorn > 0 && alt[vorn - 1].isHighSurrogate()) --vorn;
    qsizetype hinten = 0;
    while (hinten < kuerzer - vorn && alt[alt.size() - 1 - hinten] == text[text.size() - 1 - hinten]) ++hinten;
    if (hinten > 0 && text[text.size() - hinten].isLowSurrogate()) --hinten;
    const int stelle = neu.changePosition() + static_cast<int>(vorn);
    const QString entfernt = alt.mid(vorn, alt.size() - vorn - hinten);
    const QString eingefuegt = text.mid(vorn, text.size() - vorn - hinten);
    if (!entfernt.isEmpty()) {
        QAccessibleTextRemoveEvent weg(neu.object(), stelle, entfernt);
        weiter(&weg);
    }
    if (!eingefuegt.isEmpty()) {
        QAccessibleTextInsertEvent dazu(neu.object(), stelle, eingefuegt);
        weiter(&dazu);
    }
}

// A list's text field: it shows the list's entry.
bool istListenfeld(const QObject& feld) { return qobject_cast<const QComboBox*>(feld.parent()) != nullptr; }

// Qt's events on their way to the screen readers, without the news of a selection lost or a caret moved that the
// user did not do.
void melde(QAccessibleEvent* ereignis) {
    if (ereignis->type() == QAccessible::Focus) gemeldeterFokus() = ereignis->object();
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

// By the object's type, not the class name Qt asks with: Qt asks for the object's own class first (ours, by name, since
// they have Q_OBJECT), then for each base class up to QObject, and takes the first answer; for a class of ours without
// an interface of its own, the answer for its Qt base class is Qt's.
QAccessibleInterface* zugang(const QString& /*klasse*/, QObject* objekt) {
    if (auto* ansage = qobject_cast<Ansage*>(objekt)) return ansageZugang(*ansage);
    if (auto* leiste = qobject_cast<Ansageleiste*>(objekt)) return leisteZugang(*leiste);
    auto* w = qobject_cast<QWidget*>(objekt);
    if (!w) return nullptr;
    if (auto* label = qobject_cast<Beschriftung*>(w)) return beschriftungZugang(*label);
    if (auto* feld = qobject_cast<QLineEdit*>(w)) return feldZugang(*feld);
    if (auto* knopf = qobject_cast<QRadioButton*>(w)) return optionZugang(*knopf);
    if (auto* folge = qobject_cast<MitLesefolge*>(w)) return lesefolgeZugang(*w, *folge);
    return nullptr;
}

}  // namespace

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

void reicheZugangWeiter(QAccessible::UpdateHandler naechster) { empfaenger() = naechster; }

bool EigenerTip::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::ToolTip || !static_cast<QWidget*>(objekt)->toolTip().isEmpty()) return false;
    QToolTip::hideText();
    // Accepted, the request goes no further up.
    ereignis->accept();
    return true;
}

void nurEigenerTip(QWidget& widget) { widget.installEventFilter(new EigenerTip(&widget)); }

void richteZugangEin() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&zugang);
        QAccessible::installUpdateHandler(&melde);
        return true;
    }();
    (void)eingerichtet;
}

}  // namespace orva
