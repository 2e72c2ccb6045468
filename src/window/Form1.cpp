// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/Form1.h"

#include "values/Tastencodes.h"
#include "values/Utf8.h"
#include "window/Tastatur.h"

#include <algorithm>

namespace orva {

namespace {

// Where the keyboard goes on when a click takes the focus from the control clicked: the first of the row that can
// hold it. The check hides its own button; the keyboard goes on at a "GO" rather than wherever the toolkit would
// pass it, the list's text field, where a stray key clears the unit.
struct Fokusfolge {
    Steuerelement Form1::*geklickt;
    Steuerelement Form1::*danach[2];
};

// clang-format off
constexpr Fokusfolge Fokusfolgen[] = {
    {&Form1::Pruefung, {&Form1::Command1, &Form1::ComRoem}},
};
// clang-format on

}  // namespace

Form1::Form1(Dienste d) : dienste(d) {
    // The controls registered in the order of their declaration; the window's order is the layout's.
    alle_.erase(std::remove(alle_.begin(), alle_.end(), &Fenster), alle_.end());
    std::sort(alle_.begin(), alle_.end(),
              [](const Steuerelement* a, const Steuerelement* b) { return &a->gestalt() < &b->gestalt(); });
}

Steuerelement* Form1::finde(std::string_view name) {
    if (name == Fenster.Name()) return &Fenster;
    for (Steuerelement* element : alle_)
        if (name == element->Name()) return element;
    return nullptr;
}

Steuerelement* Form1::BeschriftungVon(const Steuerelement& element) const {
    for (Steuerelement* beschriftung : alle_) {
        const char* feld = beschriftung->gestalt().beschriftet;
        if (feld && element.Name() == std::string_view(feld)) return beschriftung;
    }
    return nullptr;
}

std::string Form1::Ergebnisansage() const {
    if (Label7.Caption().empty()) return {};
    return Label7.Caption() + " " + Label4.Caption();
}

Steuerelement* Form1::Beschriftet(const Steuerelement& beschriftung) {
    const char* feld = beschriftung.gestalt().beschriftet;
    return feld ? finde(feld) : nullptr;
}

Steuerelement* Form1::Container(const Steuerelement& element) {
    const char* container = element.gestalt().container;
    return container ? finde(container) : nullptr;
}

void Form1::geaendert(Steuerelement& element, Eigenschaft eigenschaft) {
    if (beobachter_) beobachter_(element, eigenschaft);
}

// ---- the rules of the window ----

void Form1::Laden() {
    if (geladen_) return;
    geladen_ = true;
    Ausloesen(Fenster, Ereignis::Load);
}

void Form1::Zeigen() {
    if (gezeigt_ || beendet_) return;
    gezeigt_ = true;
    if (Steuerelement* erster = ErsterFokus()) Fokus(*erster);
}

Steuerelement* Form1::ErsterFokus() const {
    Steuerelement* erster = nullptr;
    for (Steuerelement* element : alle_)
        if (KannFokusHalten(*element) && (!erster || element->gestalt().tabIndex < erster->gestalt().tabIndex))
            erster = element;
    return erster;
}

bool Form1::KannFokusHalten(const Steuerelement& element) const {
    // A control hidden under another is out of the user's reach for keys as for the mouse.
    return NimmtFokus(element.typ()) && KannGeklicktWerden(element);
}

bool Form1::KannGeklicktWerden(const Steuerelement& element) const {
    if (beendet_ || !element.Visible() || !element.Enabled()) return false;
    // A visible control later in the window's order covers the middle of this one.
    const Gestalt& g = element.gestalt();
    const int x = g.left + g.width / 2;
    const int y = g.top + g.height / 2;
    auto stelle = std::find(alle_.begin(), alle_.end(), &element);
    if (stelle == alle_.end()) return false;
    for (auto oben = stelle + 1; oben != alle_.end(); ++oben) {
        const Gestalt& o = (*oben)->gestalt();
        const bool gleicherContainer = (o.container == nullptr) == (g.container == nullptr) &&
                                       (o.container == nullptr || std::string_view(o.container) == g.container);
        if (gleicherContainer && (*oben)->Visible() && o.typ != Typ::Rahmen && x >= o.left && x < o.left + o.width &&
            y >= o.top && y < o.top + o.height)
            return false;
    }
    return true;
}

bool Form1::Klick(Steuerelement& element) {
    if (!KannGeklicktWerden(element)) return false;
    if (KannFokusHalten(element)) fokus_ = &element;
    // A click opens a list; only picking an entry raises its Click.
    if (element.typ() == Typ::Liste) return true;
    if (element.typ() == Typ::Optionsfeld) {
        // The group allows one selected button; the Click comes after the selection.
        for (Steuerelement* andere : alle_)
            if (andere->typ() == Typ::Optionsfeld && andere != &element) andere->setValue(false);
        element.setValue(true);
    }
    Ausloesen(element, Ereignis::Click);
    if (fokus_ == &element && !KannFokusHalten(element)) {
        fokus_ = nullptr;
        for (const Fokusfolge& folge : Fokusfolgen)
            if (&(this->*folge.geklickt) == &element)
                for (Steuerelement Form1::*danach : folge.danach)
                    if (!fokus_ && KannFokusHalten(this->*danach)) fokus_ = &(this->*danach);
    }
    return true;
}

void Form1::Waehle(Steuerelement& liste, int index) {
    if (beendet_ || liste.typ() != Typ::Liste || index < 0 || index >= liste.ListCount()) return;
    if (KannFokusHalten(liste)) fokus_ = &liste;
    if (liste.ListIndex() == index) {
        Ausloesen(liste, Ereignis::Click);  // picking the entry already selected raises Click too
        return;
    }
    liste.setListIndex(index);
}

void Form1::Fokus(Steuerelement& element) {
    if (!KannFokusHalten(element)) return;
    fokus_ = &element;
    // A button that receives the focus becomes selected, as if clicked; one selected already raises nothing.
    if (element.typ() == Typ::Optionsfeld && !element.Value()) Klick(element);
}

void Form1::Taste(int keyAscii, int markiert) {
    if (beendet_) return;
    AusloesenTaste(Text1, keyAscii);
    if (keyAscii == 0) return;
    std::string text = Text1.Text();
    // The caret counts characters, the text is held as UTF-8.
    auto byteStelle = [&](int zeichen) { return ByteStelle(text, static_cast<std::size_t>(zeichen)); };
    const int caret = Text1.SelStart();
    if (keyAscii != Tastencode::Rueckschritt &&
        (keyAscii < Tastencode::ErstesDruckbares || keyAscii == Tastencode::Entfernen))
        return;  // other control characters change nothing
    if (markiert > 0) {
        // The character takes the place of the selection; Backspace only removes the selection.
        const std::size_t von = byteStelle(caret);
        text.erase(von, byteStelle(caret + markiert) - von);
        if (keyAscii == Tastencode::Rueckschritt) {
            Text1.setText(text);
            Text1.setSelStart(caret);
            return;
        }
    } else if (keyAscii == Tastencode::Rueckschritt) {
        if (caret == 0) return;
        const std::size_t von = byteStelle(caret - 1);
        text.erase(von, byteStelle(caret) - von);
        Text1.setText(text);
        Text1.setSelStart(caret - 1);
        return;
    }
    const std::string zeichen = AlsUtf8(static_cast<std::uint32_t>(keyAscii));
    text.insert(byteStelle(caret), zeichen);
    Text1.setText(text);
    Text1.setSelStart(caret + 1);
}

void Form1::Einfuegen(const std::string& text) {
    if (beendet_) return;
    Text1.setText(text);
    Text1.setSelStart(static_cast<int>(ZeichenAnzahl(text)));
}

void Form1::Schliessen() {
    if (beendet_) return;
    beendet_ = true;
    dienste.ende.Beenden();
}

}  // namespace orva
