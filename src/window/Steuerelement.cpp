// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/Steuerelement.h"

#include <utility>

#include "values/Fehler.h"
#include "values/Utf8.h"
#include "window/Form1.h"
#include "window/Layout.h"

namespace orva {

// Keeps one control's state and reports changes to the form. Setters store the new value before
// they call geaendert, so whoever is told reads the new state. The constructor fills the fields
// from the layout row without reporting, and registers the control last, once they are set. Only
// setListIndex also raises an event.
Steuerelement::Steuerelement(Form1& form, std::string_view name) : form_(form), gestalt_(GestaltVon(name)) {
    if (gestalt_.typ == Typ::Textfeld)
        text_ = gestalt_.anfangstext;
    else if (gestalt_.typ != Typ::Liste)
        caption_ = gestalt_.anfangstext;
    toolTip_ = gestalt_.toolTip;
    visible_ = gestalt_.sichtbar;
    form_.Anmelden(*this);
}

void Steuerelement::geaendert(Eigenschaft eigenschaft) { form_.geaendert(*this, eigenschaft); }

void Steuerelement::setCaption(std::string caption) {
    caption_ = std::move(caption);
    geaendert(Eigenschaft::Caption);
}

void Steuerelement::setText(std::string text) {
    text_ = std::move(text);
    geaendert(Eigenschaft::Text);
    if (gestalt_.typ != Typ::Textfeld) return;
    // The caret never stands behind the end of the text.
    const auto zeichen = static_cast<int>(ZeichenAnzahl(text_));
    // With the caret at 5, a new text of 2 characters moves it to 2, and SelStart is reported
    // after Text.
    if (selStart_ > zeichen) setSelStart(zeichen);
}

void Steuerelement::setSelStart(int position) {
    selStart_ = position < 0 ? 0 : position;
    geaendert(Eigenschaft::SelStart);
}

void Steuerelement::setVisible(bool sichtbar) {
    visible_ = sichtbar;
    geaendert(Eigenschaft::Visible);
}

void Steuerelement::setEnabled(bool aktiv) {
    enabled_ = aktiv;
    geaendert(Eigenschaft::Enabled);
}

void Steuerelement::setValue(bool gewaehlt) {
    // Unlike setVisible or setEnabled, setting the same value again reports nothing.
    if (value_ == gewaehlt) return;
    value_ = gewaehlt;
    geaendert(Eigenschaft::Value);
}

void Steuerelement::setToolTipText(std::string tip) {
    toolTip_ = std::move(tip);
    geaendert(Eigenschaft::ToolTipText);
}

void Steuerelement::Clear() {
    eintraege_.clear();
    // Without this, choosing entry 0 after a refill would look unchanged if 0 was chosen before,
    // and setListIndex would return without raising Click.
    listIndex_ = -1;
    text_.clear();
    geaendert(Eigenschaft::Eintraege);
}

void Steuerelement::AddItem(std::string eintrag) {
    eintraege_.push_back(std::move(eintrag));
    geaendert(Eigenschaft::Eintraege);
}

void Steuerelement::setListIndex(int index) {
    if (index < -1 || index >= ListCount()) throw Fehler(UngueltigerEigenschaftswert);
    // With 7 entries, -1 to 6 pass the check above; -1 empties the text and raises no Click.
    if (index == listIndex_) return;
    listIndex_ = index;
    text_ = index >= 0 ? eintraege_[static_cast<std::size_t>(index)] : std::string();
    geaendert(Eigenschaft::ListIndex);
    // The raised handler runs to its end before the assignment's caller goes on.
    if (index >= 0) form_.Ausloesen(*this, Ereignis::Click);
}

void Steuerelement::tippeInListenfeld(std::string text) {
    text_ = std::move(text);
    // With no entry selected, picking the earlier entry again counts as a change.
    listIndex_ = -1;
    geaendert(Eigenschaft::ListIndex);
    geaendert(Eigenschaft::Text);
}

}  // namespace orva
