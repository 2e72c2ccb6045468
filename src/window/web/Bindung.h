// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "window/Modellbindung.h"
#include "window/web/Dom.h"

namespace orva::web {

// The elements that show one control, and what of it is shown.
struct Teile {
    Dom huelle;  // the box at the control's place
    Dom feld;    // what takes the focus and carries the name: the box itself, a list's field, an option's circle
    Dom text;    // where its caption shows: a frame's caption, a label's picture, an option's caption, a button
    Dom ganz;    // a label's whole text (or a result's announcement) for screen readers, where `text` shows it cut
    Dom tip;     // a field's tool tip for screen readers, where the field is not the box that carries the tip
    // A list: its button, its entries as shown, and the entry shown selected and the one the open list points to.
    Dom knopf;
    Dom eintraege;
    std::vector<Dom> eintragsknoten;
    std::vector<std::string> gezeigt;
    int gewaehlt = -1;
    int aktiv = -1;
    bool offen = false;
    bool aufgeschoben = false;  // changed during the action, shown when it is done
    // The value field: the characters selected when an input method began to compose.
    int kompositionMarkiert = 0;
};

// What the parts of the binding share: the model, the page's window, the elements that show each control, and the
// page's events by element.
class Bindung : public Modellbindung {
public:
    Bindung(Form1& modell, Dom fenster, Dom seite, Dom ende);
    Bindung(const Bindung&) = delete;
    Bindung& operator=(const Bindung&) = delete;
    ~Bindung() override;

    // The box the window's controls stand in.
    Dom fenster() const noexcept { return fenster_; }

    Teile& teile(const Steuerelement& element) { return teile_[&element]; }
    // The control an element of the page shows; nullptr for none.
    Steuerelement* element(Dom knoten) const;
    void ordneZu(Steuerelement& element, Dom knoten) { elemente_[knoten.knoten()] = &element; }

    // What the binding does when an element of the page tells of an event.
    void hoere(Dom knoten, const char* typ, Domereignis art, std::function<void()> handler);
    // Removes an element from the page, and what the binding did for it.
    void vergiss(Dom knoten);
    // An event of the page, from dom.js.
    void ereignis(int knoten, int art);

    // A list changed during an action, to show when it is done.
    void schiebeAuf(const Steuerelement& liste);
    // Shows the lists' changes put off during the action and where Tab now stops.
    void zeigeAufgeschobenes() override;

    // The control that shows the result, and where its announcement goes.
    void setzeErgebnis(const Steuerelement* element) noexcept { ergebnis_ = element; }

    // The binding that the page's events reach.
    static Bindung* aktuelle() noexcept { return aktuelle_; }

protected:
    void verbirgFenster() override;
    void sageErgebnis(const std::string& ansage) override;

private:
    static inline Bindung* aktuelle_ = nullptr;

    Dom fenster_;
    Dom seite_;
    Dom ende_;
    const Steuerelement* ergebnis_ = nullptr;
    std::unordered_map<const Steuerelement*, Teile> teile_;
    std::unordered_map<int, Steuerelement*> elemente_;
    std::unordered_map<long long, std::function<void()>> handler_;
    std::vector<const Steuerelement*> aufgeschoben_;
};

}  // namespace orva::web
