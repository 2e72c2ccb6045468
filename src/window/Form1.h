// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/KommaStattPunkt.h"
#include "roman/Roemerzahlen.h"
#include "values/Wert.h"
#include "window/Dienste.h"
#include "window/Steuerelement.h"

namespace orva {

struct Kategorie;

// The program's one window: its controls, the form-level values and the event handlers.
// Handlers are defined in the folder of their subsystem.
class Form1 {
    // Every control as it is built, the window's own first; declared before the controls so that it
    // exists when they register.
    std::vector<Steuerelement*> alle_;

public:
    static constexpr int FaktorGroesse = 18;
    // The output formats Combo3 offers, counted from their table in Start.cpp.
    static const int AnzahlAusgabeformate;

    explicit Form1(Dienste dienste);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // The window itself (Caption) and its controls, each built from its row of the layout.
    Steuerelement Fenster{*this, "Form1"};
    Steuerelement Pruefung{*this, "Pruefung"};
    Steuerelement ComRoem{*this, "ComRoem"};
    Steuerelement Combo3{*this, "Combo3"};
    Steuerelement Combo2{*this, "Combo2"};
    Steuerelement Combo1{*this, "Combo1"};
    Steuerelement Frame3{*this, "Frame3"};
    Steuerelement Label7{*this, "Label7"};
    Steuerelement Label4{*this, "Label4"};
    Steuerelement Frame2{*this, "Frame2"};
    Steuerelement Label8{*this, "Label8"};
    Steuerelement Command5{*this, "Command5"};
    Steuerelement CommandProtdruck{*this, "CommandProtdruck"};
    Steuerelement Command1{*this, "Command1"};
    Steuerelement Text1{*this, "Text1"};
    Steuerelement Frame1{*this, "Frame1"};
    Steuerelement OptBin{*this, "OptBin"};
    Steuerelement OptRoem{*this, "OptRoem"};
    Steuerelement OptTemp{*this, "OptTemp"};
    Steuerelement OptKraft{*this, "OptKraft"};
    Steuerelement OptArbeit{*this, "OptArbeit"};
    Steuerelement OptLeistung{*this, "OptLeistung"};
    Steuerelement OptDruck{*this, "OptDruck"};
    Steuerelement OptDichte{*this, "OptDichte"};
    Steuerelement OptMassenStrom{*this, "OptMassenStrom"};
    Steuerelement OptVolStrom{*this, "OptVolStrom"};
    Steuerelement OptVolumen{*this, "OptVolumen"};
    Steuerelement OptFlaeche{*this, "OptFlaeche"};
    Steuerelement OptZeit{*this, "OptZeit"};
    Steuerelement OptMasse{*this, "OptMasse"};
    Steuerelement OptLaenge{*this, "OptLaenge"};
    Steuerelement Label9{*this, "Label9"};
    Steuerelement Label6{*this, "Label6"};
    Steuerelement Label5{*this, "Label5"};
    Steuerelement Label3{*this, "Label3"};
    Steuerelement Label2{*this, "Label2"};
    Steuerelement Label1{*this, "Label1"};

    // Form-level values.
    Wert gegeben, gesucht, Pruefwert;
    // The version text as VersionsNummer last built it.
    std::string Versionstext;
    std::array<std::array<Wert, FaktorGroesse>, FaktorGroesse> Faktor{};  // [sought][given]
    int Fehlerstatus = 0;                                                 // status a routine leaves for its caller (13)

    // The working values that the point-to-comma rule and the Roman reading routine keep between calls.
    KommaStattPunkt kommaStattPunkt;
    Roemerzahlen roemerzahlen;

    // Every control in the window's order, which is also the stacking order, and lookup by name
    // (nullptr if unknown).
    const std::vector<Steuerelement*>& Steuerelemente() const noexcept { return alle_; }
    Steuerelement* finde(std::string_view name);
    Steuerelement* Container(const Steuerelement& element);

    // ---- what the user and the toolkit do; each keeps the rules of the window ----
    // Loading the window runs Form_Load; showing it gives the first focus.
    void Laden();
    void Zeigen();
    bool Gezeigt() const noexcept { return gezeigt_; }
    bool Beendet() const noexcept { return beendet_; }

    // A mouse click; false if the control is hidden, disabled or covered by another.
    bool KannGeklicktWerden(const Steuerelement& element) const;
    bool Klick(Steuerelement& element);
    // Whether the keyboard focus can rest on a control: one that takes a click, but no label or frame.
    bool KannFokusHalten(const Steuerelement& element) const;
    // The control that gets the first focus: the lowest tab index that can hold it.
    Steuerelement* ErsterFokus() const;
    // The control holding the keyboard focus as showing the window, clicks, picks and focus moves leave it;
    // nullptr before the window is shown, or where no rule says where the focus went.
    Steuerelement* Fokussiert() const noexcept { return fokus_; }
    // The control whose caption labels this one (see the layout's column), nullptr for none; and the other way.
    Steuerelement* BeschriftungVon(const Steuerelement& element) const;
    Steuerelement* Beschriftet(const Steuerelement& beschriftung);
    // Whether a control shows the result: each new caption of it is said to a screen reader once its action is done.
    bool ZeigtErgebnis(const Steuerelement& element) const noexcept { return &element == &Label7; }
    // The result as a screen reader says it: the result and the symbol of the sought unit; empty without a result.
    std::string Ergebnisansage() const;
    // Picks an entry of a list: ListIndex becomes the index and Click is raised.
    void Waehle(Steuerelement& liste, int index);
    // The keyboard focus reaches a control by Tab or an arrow key.
    void Fokus(Steuerelement& element);
    // A key that produces a character reaches Text1; KeyPress may discard it. A character that passes
    // replaces the `markiert` characters selected from SelStart on; Backspace then deletes just those.
    void Taste(int keyAscii, int markiert = 0);
    // Text that enters Text1 through the context menu, replacing all of it.
    void Einfuegen(const std::string& text);
    // The window's close box.
    void Schliessen();

    // Runs the handler the table of events gives a control's event; an event without a row runs nothing.
    void Ausloesen(Steuerelement& element, Ereignis ereignis);
    // KeyPress, whose handler may discard the character by setting its code to 0.
    void AusloesenTaste(Steuerelement& element, int& KeyAscii);
    // Every property change, for a binding that shows the model.
    using Beobachter = std::function<void(Steuerelement&, Eigenschaft)>;
    void setzeBeobachter(Beobachter beobachter) { beobachter_ = std::move(beobachter); }
    const Beobachter& beobachter() const noexcept { return beobachter_; }
    void geaendert(Steuerelement& element, Eigenschaft eigenschaft);
    // Every event the table of events answers, just before its handler runs: for tests that count what an action
    // raises without reading it from what the handler changes.
    using Ereignisbeobachter = std::function<void(Steuerelement&, Ereignis)>;
    void setzeEreignisbeobachter(Ereignisbeobachter beobachter) { ereignisbeobachter_ = std::move(beobachter); }
    // A control registers as it is built.
    void Anmelden(Steuerelement& element) { alle_.push_back(&element); }

    // ---- event handlers ----
    void Form_Load();
    // Builds the version text ("1.6.7"), keeps it in Versionstext and returns it.
    std::string VersionsNummer();
    void Command5_Click();

    void Command1_Click();
    void Combo3_Click();
    void Text1_keypress(int& KeyAscii);
    void Text1_click();
    void ErsetzePunkt();
    void FormatiereErgebnis(int formatIndex);
    // The report of a text that is no number, shared by both "GO" buttons.
    void MeldeKeineZahl();

    void Combo1_Click();
    void Combo2_Click();
    void OptLaenge_Click();
    void OptMasse_Click();
    void OptZeit_Click();
    void OptTemp_Click();
    void Optbin_Click();
    void OptFlaeche_Click();
    void OptVolumen_Click();
    void OptVolStrom_Click();
    void OptMassenStrom_Click();
    void OptDichte_Click();
    void OptDruck_Click();
    void OptLeistung_Click();
    void OptArbeit_Click();
    void OptKraft_Click();
    void WandleTemperatur(int gegebenerIndex, int gesuchterIndex, const Wert& wert);

    void Optroem_Click();
    void ComRoem_Click();
    void Pruefung_Click();
    void DezimalZuRoemisch();
    void RoemischZuDezimal();

    void CommandProtdruck_Click();

    // The selected category, and the category of a button; nullptr for none.
    const Kategorie* GewaehlteKategorie() const;
    const Kategorie* KategorieVon(const Steuerelement& option) const;

    Dienste dienste;

private:
    void Einrichten(const Kategorie& kategorie);

    Beobachter beobachter_;
    Ereignisbeobachter ereignisbeobachter_;
    Steuerelement* fokus_ = nullptr;
    bool geladen_ = false;
    bool gezeigt_ = false;
    bool beendet_ = false;
};

}  // namespace orva
