// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Eingabe.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "values/Tastencodes.h"
#include "window/Benennung.h"
#include "window/qt/QtText.h"
#include "window/qt/Zugang.h"

namespace orva {

// Sits between the line edit and the model: the event filter sees keys and committed input before
// the field does, zeichenCodes turns a key into character codes, and gibEin hands these to the
// model one at a time. A key without codes stays with the field, whose signals then bring the new
// text and caret to uebernimm. gibEin calls uebernimm first as well, so the model starts from what
// the field shows.
std::vector<int> zeichenCodes(const QKeyEvent& taste) {
    const int key = taste.key();
    const Qt::KeyboardModifiers mod =
        taste.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return {};
    // The match is exact, so Ctrl with Alt, which is how Windows reports AltGr, falls through to
    // the key's text.
    if (mod == Qt::ControlModifier || mod == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // Ctrl with a letter gives its control character: Ctrl+C 3, Ctrl+V 22, Ctrl+X 24, Ctrl+Z 26.
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return {key - Qt::Key_A + 1};
        if (key == Qt::Key_Backspace) return {Tastencode::Entfernen};
        return {};
    }
    if (key == Qt::Key_Backspace) return {Tastencode::Rueckschritt};
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return {Tastencode::Eingabe};
    if (key == Qt::Key_Escape) return {Tastencode::Escape};
    const QString text = taste.text();
    // Format characters such as the zero width joiner are not printable to Qt but belong to typed
    // text, so they pass.
    if (text.isEmpty() || (!text.front().isPrint() && text.front().category() != QChar::Other_Format)) return {};
    std::vector<int> codes;
    for (char32_t c : text.toUcs4()) codes.push_back(static_cast<int>(c));
    return codes;
}

Texteingabe::Texteingabe(Bindung& bindung, Steuerelement& textfeld, QLineEdit& feld)
    : QObject(&feld), bindung_(bindung), textfeld_(textfeld), feld_(feld) {
    feld.installEventFilter(this);
    // The unit beside the value is said with it, before the field's tool tip, as the model describes it.
    if (Einheitsanzeige(bindung.form(), textfeld))
        new Feldbeschreibung(feld,
                             [&form = bindung.form(), &textfeld] { return qs(Beschreibungstext(form, textfeld)); });
    // Edits without a character (Delete, a paste from the context menu, dropped text) and caret
    // moves reach the model silently.
    connect(&feld, &QLineEdit::textEdited, this, [this] { uebernimm(); });
    connect(&feld, &QLineEdit::cursorPositionChanged, this, [this] { uebernimm(); });
    connect(&feld, &QLineEdit::selectionChanged, this, [this] { uebernimm(); });
}

void Texteingabe::uebernimm() {
    if (bindung_.form().Beendet() || bindung_.uebernimmt(textfeld_)) return;
    const QString text = feld_.text();
    // With a selection the model gets its start, whichever end the caret is at: "bc" marked in
    // "abcd" gives 1, not 3.
    const int index = feld_.hasSelectedText() ? feld_.selectionStart() : feld_.cursorPosition();
    const Bindung::Uebernahme uebernahme(bindung_, textfeld_);
    if (qs(textfeld_.Text()) != text) textfeld_.setText(text.toStdString());
    textfeld_.setSelStart(indexZuZeichen(text, index));
}

bool Texteingabe::gibEin(const std::vector<int>& codes) {
    // A typed character replaces the selection: no news of that selection lost.
    const OhneAbwahl still(&feld_);
    uebernimm();
    // Goes with the first code only: with "bc" marked in "abcd" and two codes to enter, Taste gets
    // 2 and then 0, because the selection is used up.
    int markiert = feld_.hasSelectedText()
                       ? indexZuZeichen(feld_.selectedText(), static_cast<int>(feld_.selectedText().size()))
                       : 0;
    bindung_.fuehreAus([&codes, &markiert](Form1& form) {
        for (int code : codes) {
            form.Taste(code, markiert);
            markiert = 0;
        }
    });
    // Consumes the event, so the field does not insert the character a second time.
    return true;
}

bool Texteingabe::eventFilter(QObject* objekt, QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::KeyPress: {
            const std::vector<int> codes = zeichenCodes(*static_cast<QKeyEvent*>(ereignis));
            if (!codes.empty()) return gibEin(codes);
            break;
        }
        case QEvent::InputMethod: {
            std::vector<int> codes;
            // Counts code points, not UTF-16 units: an emoji outside the basic plane is one code.
            // A composition still under way commits nothing and is left to the field.
            for (char32_t c : static_cast<QInputMethodEvent*>(ereignis)->commitString().toUcs4())
                codes.push_back(static_cast<int>(c));
            if (!codes.empty()) return gibEin(codes);
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* maus = static_cast<QMouseEvent*>(ereignis);
            // A press that is dragged out and released outside the field is no click.
            if (maus->button() == Qt::LeftButton && feld_.rect().contains(maus->position().toPoint())) {
                bindung_.fuehreAus([this](Form1& form) { form.Klick(textfeld_); });
            }
            break;
        }
        default: break;
    }
    return QObject::eventFilter(objekt, ereignis);
}

}  // namespace orva
