// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Zugang.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QToolTip>
#include <algorithm>

#include "window/qt/Ansage.h"
#include "window/qt/Einpassen.h"

namespace orva {

namespace {

class LesefolgeZugang : public QAccessibleWidget {
public:
    LesefolgeZugang(QWidget* w, QAccessible::Role rolle, const MitLesefolge& folge)
        : QAccessibleWidget(w, rolle), folge_(folge) {}

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (auto* rahmen = qobject_cast<QGroupBox*>(widget())) return rahmen->title();
        return QAccessibleWidget::text(art);
    }

    int childCount() const override { return static_cast<int>(folge_.lesefolge.size()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return QAccessible::queryAccessibleInterface(folge_.lesefolge[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* kind) const override {
        if (!kind) return -1;
        const auto stelle = std::find(folge_.lesefolge.begin(), folge_.lesefolge.end(), kind->object());
        return stelle == folge_.lesefolge.end() ? -1 : static_cast<int>(stelle - folge_.lesefolge.begin());
    }

private:
    const MitLesefolge& folge_;
};

// A label's whole text, also as text to read character by character; what is drawn may be shortened.
class BeschriftungZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit BeschriftungZugang(Beschriftung* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty()) return label()->text();
        return QAccessibleWidget::text(art);
    }

    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QString text(int anfang, int ende) const override { return label()->text().mid(anfang, ende - anfang); }
    int characterCount() const override { return static_cast<int>(label()->text().size()); }
    void selection(int index, int* anfang, int* ende) const override {
        *anfang = *ende = 0;
        if (index == 0 && label()->hasSelectedText()) {
            *anfang = label()->selectionStart();
            *ende = *anfang + static_cast<int>(label()->selectedText().size());
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int /*index*/) override { label()->setSelection(0, 0); }
    void setSelection(int /*index*/, int anfang, int ende) override {
        if (label()->textInteractionFlags() & Qt::TextSelectableByMouse) label()->setSelection(anfang, ende - anfang);
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*punkt*/) const override { return -1; }
    void scrollToSubstring(int /*anfang*/, int /*ende*/) override {}
    // One run without attributes over the whole text: Orca puts what it reads together from the runs.
    QString attributes(int /*offset*/, int* anfang, int* ende) const override {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

private:
    Beschriftung* label() const { return static_cast<Beschriftung*>(widget()); }
};

// A text field as Qt presents it, but with its text attributes as one run over the whole text: Qt answers an empty
// run at every offset, and Orca, which puts the line it speaks together from the runs, dropped the last character
// ("12," for "12,5", nothing for "1"). After the value it says what the field is described by, e.g. its unit.
class FeldZugang : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit FeldZugang(QLineEdit* feld) : QAccessibleWidget(feld, QAccessible::EditableText) {}

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Value) return feld()->text();
        const auto* beschreibung = feld()->findChild<Feldbeschreibung*>(QString(), Qt::FindDirectChildrenOnly);
        if (art == QAccessible::Description && beschreibung) {
            const QString tip = QAccessibleWidget::text(art);
            return tip.isEmpty() ? beschreibung->text() : beschreibung->text() + ". " + tip;
        }
        return QAccessibleWidget::text(art);
    }
    void setText(QAccessible::Text art, const QString& text) override {
        if (art == QAccessible::Value) feld()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = feld()->isReadOnly();
        zustand.editable = !feld()->isReadOnly();
        zustand.selectableText = true;
        return zustand;
    }
    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (art == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QString text(int anfang, int ende) const override { return feld()->text().mid(anfang, ende - anfang); }
    int characterCount() const override { return static_cast<int>(feld()->text().size()); }
    void selection(int index, int* anfang, int* ende) const override {
        *anfang = *ende = 0;
        if (index == 0 && feld()->hasSelectedText()) {
            *anfang = feld()->selectionStart();
            *ende = feld()->selectionEnd();
        }
    }
    int selectionCount() const override { return feld()->hasSelectedText() ? 1 : 0; }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int /*index*/) override { feld()->deselect(); }
    void setSelection(int /*index*/, int anfang, int ende) override { feld()->setSelection(anfang, ende - anfang); }
    int cursorPosition() const override { return feld()->cursorPosition(); }
    void setCursorPosition(int position) override { feld()->setCursorPosition(position); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& punkt) const override {
        return feld()->cursorPositionAt(feld()->mapFromGlobal(punkt));
    }
    void scrollToSubstring(int /*anfang*/, int /*ende*/) override {}
    QString attributes(int /*offset*/, int* anfang, int* ende) const override {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

    void deleteText(int anfang, int ende) override { replaceText(anfang, ende, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int anfang, int ende, const QString& text) override {
        feld()->setText(feld()->text().replace(anfang, ende - anfang, text));
    }

private:
    QLineEdit* feld() const { return static_cast<QLineEdit*>(widget()); }
};

// Where a character stands on the screen, measured in the field's font from where its aligned text begins (as
// long as the text fits, which the layout sees to).
QRect FeldZugang::characterRect(int offset) const {
    const QLineEdit* f = feld();
    if (offset < 0 || offset >= characterCount()) return {};
    const QFontMetrics masse(f->font());
    const QString text = f->displayText();
    const QRect innen = f->contentsRect().marginsRemoved(f->textMargins());
    int links = innen.left();
    if (f->alignment() & Qt::AlignRight)
        links = innen.right() - masse.horizontalAdvance(text);
    else if (f->alignment() & Qt::AlignHCenter)
        links = innen.center().x() - masse.horizontalAdvance(text) / 2;
    const QPoint oben = f->mapToGlobal(QPoint(links + masse.horizontalAdvance(text.left(offset)), innen.top()));
    return {oben, QSize(masse.horizontalAdvance(text.mid(offset, 1)), innen.height())};
}

// An option button as Qt presents it, but not labelled by its frame: Qt names no group the buttons are members of,
// so Orca took each arrow step for a step into the frame and said its caption again.
class OptionZugang : public QAccessibleWidget {
public:
    explicit OptionZugang(QRadioButton* knopf) : QAccessibleWidget(knopf, QAccessible::RadioButton) {}

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty()) return knopf()->text();
        return QAccessibleWidget::text(art);
    }
    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.checkable = true;
        zustand.checked = knopf()->isChecked();
        return zustand;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation art) const override {
        auto beziehungen = QAccessibleWidget::relations(art);
        beziehungen.removeIf([](const auto& beziehung) {
            return beziehung.second == QAccessible::Label && qobject_cast<QGroupBox*>(beziehung.first->object());
        });
        return beziehungen;
    }
    QStringList actionNames() const override {
        QStringList namen = QAccessibleWidget::actionNames();
        if (knopf()->isEnabled()) namen.prepend(toggleAction());
        return namen;
    }
    void doAction(const QString& aktion) override {
        if (aktion == toggleAction() || aktion == pressAction())
            knopf()->click();
        else
            QAccessibleWidget::doAction(aktion);
    }

private:
    QRadioButton* knopf() const { return static_cast<QRadioButton*>(widget()); }
};

// The status bar between the window and its announcements, and the notification that speaks them.
class LeisteZugang : public QAccessibleObject {
public:
    explicit LeisteZugang(Ansageleiste* leiste) : QAccessibleObject(leiste) {}
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&fenster()); }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(&ansage()) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return kind && kind->object() == &ansage() ? 0 : -1;
    }
    QString text(QAccessible::Text /*art*/) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
    QWindow* window() const override { return fenster().windowHandle(); }

private:
    Ansage& ansage() const { return static_cast<Ansageleiste*>(object())->ansage(); }
    QWidget& fenster() const { return ansage().fenster(); }
};

class AnsageZugang : public QAccessibleObject {
public:
    explicit AnsageZugang(Ansage* ansage) : QAccessibleObject(ansage) {}
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&ansage().leiste()); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*kind*/) const override { return -1; }
    QString text(QAccessible::Text art) const override {
        return art == QAccessible::Name ? ansage().text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QWindow* window() const override { return ansage().fenster().windowHandle(); }

private:
    Ansage& ansage() const { return *static_cast<Ansage*>(object()); }
};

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
    if (auto* ansage = qobject_cast<Ansage*>(objekt)) return new AnsageZugang(ansage);
    if (auto* leiste = qobject_cast<Ansageleiste*>(objekt)) return new LeisteZugang(leiste);
    auto* w = qobject_cast<QWidget*>(objekt);
    if (!w) return nullptr;
    if (auto* label = qobject_cast<Beschriftung*>(w)) return new BeschriftungZugang(label);
    if (auto* feld = qobject_cast<QLineEdit*>(w)) return new FeldZugang(feld);
    if (auto* knopf = qobject_cast<QRadioButton*>(w)) return new OptionZugang(knopf);
    if (auto* folge = qobject_cast<MitLesefolge*>(w))
        return new LesefolgeZugang(w, w->isWindow() ? QAccessible::Window : QAccessible::Grouping, *folge);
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
