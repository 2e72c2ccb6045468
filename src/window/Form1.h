#pragma once

#include <array>
#include <functional>
#include <string>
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
public:
    static constexpr int FaktorGroesse = 18;

    explicit Form1(Dienste dienste);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // The window itself (Caption) and its controls, in the window's own order;
    // a control later in this order lies above an earlier one.
    Steuerelement Fenster;
    Steuerelement Pruefung, ComRoem, Combo3, Combo2, Combo1, Frame3, Label7, Label4, Frame2, Label8, Command5,
        CommandProtdruck, Command1, Text1, Frame1, OptBin, OptRoem, OptTemp, OptKraft, OptArbeit, OptLeistung, OptDruck,
        OptDichte, OptMassenStrom, OptVolStrom, OptVolumen, OptFlaeche, OptZeit, OptMasse, OptLaenge, Label9, Label6,
        Label5, Label3, Label2, Label1;

    // Form-level values.
    Wert gegeben, gesucht, Pruefwert;
    std::array<std::array<Wert, FaktorGroesse>, FaktorGroesse> Faktor{};  // [sought][given]
    Wert Faktorwert;  // the factor of the last conversion, copied before the multiplication
    std::string Versionstext;
    int Fehlerstatus = 0;  // status a routine leaves for its caller (13)

    // Module-level state of the two modules of plain routines.
    KommaStattPunkt kommaStattPunkt;
    Roemerzahlen roemerzahlen;

    // Every control in the window's order, and lookup by name (nullptr if unknown).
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
    // Whether the keyboard focus can rest on a control: one that takes a click, but no label or frame.
    bool KannFokusHalten(const Steuerelement& element) const;
    // The control that gets the first focus: the lowest tab index that can hold it.
    Steuerelement* ErsterFokus() const;
    bool Klick(Steuerelement& element);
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

    // Raised by the controls: Click of a list whose ListIndex was set.
    void ListenKlick(Steuerelement& liste);
    // Every property change, for a binding that shows the model.
    using Beobachter = std::function<void(Steuerelement&, Eigenschaft)>;
    void setzeBeobachter(Beobachter beobachter) { beobachter_ = std::move(beobachter); }
    const Beobachter& beobachter() const noexcept { return beobachter_; }
    void geaendert(Steuerelement& element, Eigenschaft eigenschaft);

    // ---- event handlers ----
    void Form_Load();
    std::string VersionsNummer();
    void Command5_Click();

    void Command1_Click();
    void Combo3_Click();
    void Text1_keypress(int& KeyAscii);
    void Text1_click();
    void ErsetzePunkt();
    void FormatiereErgebnis(int formatIndex);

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

    // The selected category, tested in the order of the buttons from top to bottom.
    const Kategorie* GewaehlteKategorie() const;

    Dienste dienste;

private:
    void Einrichten(const Kategorie& kategorie);
    void OptionsKlick(Steuerelement& option);

    std::vector<Steuerelement*> alle_;
    Beobachter beobachter_;
    bool geladen_ = false;
    bool gezeigt_ = false;
    bool beendet_ = false;
};

}  // namespace orva
