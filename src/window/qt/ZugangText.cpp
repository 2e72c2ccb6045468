// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The texts: the labels and the text fields, read whole and character by character.

#include <QAccessibleWidget>
#include <QLineEdit>

#include "window/qt/Einpassen.h"
#include "window/qt/Zugang.h"
#include "window/qt/Zugangsarten.h"

namespace orva {

namespace {

// What a label and a field answer alike as text: the widget's whole text, its selection, and its attributes as one
// run without attributes over the whole text, as Orca puts the line it reads together from the runs.
template <class W>
class TextZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    TextZugang(W* widget, QAccessible::Role rolle) : QAccessibleWidget(widget, rolle) {}

    using QAccessibleWidget::text;

    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QString text(int anfang, int ende) const override { return ziel()->text().mid(anfang, ende - anfang); }
    int characterCount() const override { return static_cast<int>(ziel()->text().size()); }
    void selection(int index, int* anfang, int* ende) const override {
        *anfang = *ende = 0;
        if (index == 0 && ziel()->hasSelectedText()) {
            *anfang = ziel()->selectionStart();
            *ende = *anfang + static_cast<int>(ziel()->selectedText().size());
        }
    }
    int selectionCount() const override { return ziel()->hasSelectedText() ? 1 : 0; }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void scrollToSubstring(int /*anfang*/, int /*ende*/) override {}
    QString attributes(int /*offset*/, int* anfang, int* ende) const override {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

protected:
    W* ziel() const { return static_cast<W*>(widget()); }
};

// A label's whole text, also as text to read character by character; what is drawn may be shortened.
class BeschriftungZugang : public TextZugang<Beschriftung> {
public:
    explicit BeschriftungZugang(Beschriftung* label) : TextZugang(label, QAccessible::StaticText) {}

    using TextZugang::text;
    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty()) return ziel()->text();
        return QAccessibleWidget::text(art);
    }

    void removeSelection(int /*index*/) override { ziel()->setSelection(0, 0); }
    void setSelection(int /*index*/, int anfang, int ende) override {
        if (ziel()->textInteractionFlags() & Qt::TextSelectableByMouse) ziel()->setSelection(anfang, ende - anfang);
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*punkt*/) const override { return -1; }
};

// A text field as Qt presents it, but with its text attributes as one run over the whole text: Qt answers an empty
// run at every offset, and Orca, which puts the line it speaks together from the runs, dropped the last character
// ("12," for "12,5", nothing for "1"). After the value it says what the field is described by: its unit, then its tip.
class FeldZugang : public TextZugang<QLineEdit>, public QAccessibleEditableTextInterface {
public:
    explicit FeldZugang(QLineEdit* feld) : TextZugang(feld, QAccessible::EditableText) {}

    using TextZugang::text;
    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Value) return ziel()->text();
        const auto* beschreibung = ziel()->findChild<Feldbeschreibung*>(QString(), Qt::FindDirectChildrenOnly);
        if (art == QAccessible::Description && beschreibung) return beschreibung->text();
        return QAccessibleWidget::text(art);
    }
    void setText(QAccessible::Text art, const QString& text) override {
        if (art == QAccessible::Value) ziel()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = ziel()->isReadOnly();
        zustand.editable = !ziel()->isReadOnly();
        zustand.selectableText = true;
        return zustand;
    }
    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return TextZugang::interface_cast(art);
    }

    void removeSelection(int /*index*/) override { ziel()->deselect(); }
    void setSelection(int /*index*/, int anfang, int ende) override { ziel()->setSelection(anfang, ende - anfang); }
    int cursorPosition() const override { return ziel()->cursorPosition(); }
    void setCursorPosition(int position) override { ziel()->setCursorPosition(position); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& punkt) const override;

    void deleteText(int anfang, int ende) override { replaceText(anfang, ende, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int anfang, int ende, const QString& text) override {
        ziel()->setText(ziel()->text().replace(anfang, ende - anfang, text));
    }
};

// Where the field shows its text, inside its frame and margins.
QRect textflaeche(const QLineEdit& feld) { return feld.contentsRect().marginsRemoved(feld.textMargins()); }

// Where a character stands on the screen, measured in the field's font from the caret, which Qt puts where it draws
// it, the text aligned and scrolled (in Qt 6.4.2 the caret's rectangle is centred on it). A character scrolled out of
// the field stands nowhere on the screen, and the way to it could be a megabyte of text to measure at each question.
QRect FeldZugang::characterRect(int offset) const {
    QLineEdit* f = ziel();
    if (offset < 0 || offset >= characterCount()) return {};
    const QRect innen = textflaeche(*f);
    // The characters shown, the first and the last perhaps in part, between the boundaries nearest the edges.
    if (offset < f->cursorPositionAt(innen.topLeft()) - 1 || offset > f->cursorPositionAt(innen.topRight())) return {};
    const QFontMetrics masse(f->font());
    const QString text = f->displayText();
    const int caret = f->cursorPosition();
    const int caretX = qRound(f->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x());
    const int links = offset >= caret ? caretX + masse.horizontalAdvance(text.mid(caret, offset - caret))
                                      : caretX - masse.horizontalAdvance(text.mid(offset, caret - offset));
    const QRect zeichen(links, innen.top(), masse.horizontalAdvance(text.mid(offset, 1)), innen.height());
    if (!zeichen.intersects(innen)) return {};
    return {f->mapToGlobal(zeichen.topLeft()), zeichen.size()};
}

// The character under the point: the one before or the one after the boundary nearest it, as characterRect places
// them; none where the field shows no text.
int FeldZugang::offsetAtPoint(const QPoint& punkt) const {
    const QPoint imFeld = ziel()->mapFromGlobal(punkt);
    if (!textflaeche(*ziel()).contains(imFeld)) return -1;
    const int grenze = ziel()->cursorPositionAt(imFeld);
    for (const int stelle : {grenze - 1, grenze})
        if (characterRect(stelle).contains(punkt)) return stelle;
    return -1;
}

}  // namespace

QAccessibleInterface* beschriftungZugang(Beschriftung& label) { return new BeschriftungZugang(&label); }

QAccessibleInterface* feldZugang(QLineEdit& feld) { return new FeldZugang(&feld); }

}  // namespace orva
