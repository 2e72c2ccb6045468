#include "window/Form1.h"

#include "values/Utf8.h"

#include <algorithm>

namespace orva {

Form1::Form1(Dienste d)
    : Fenster(*this, {"Form1",
                      Typ::Fenster,
                      nullptr,
                      0,
                      0,
                      8400,
                      6360,
                      -1,
                      {"MS Sans Serif", 9.6},
                      Ausrichtung::Links,
                      std::nullopt,
                      "Form1",
                      ""}),
      Pruefung(*this, {"Pruefung",
                       Typ::Schaltflaeche,
                       nullptr,
                       4800,
                       1920,
                       1575,
                       495,
                       35,
                       {"MS Sans Serif", 9.6},
                       Ausrichtung::Links,
                       std::nullopt,
                       "P R Ü F E N",
                       ""}),
      ComRoem(*this, {"ComRoem",
                      Typ::Schaltflaeche,
                      nullptr,
                      6480,
                      1920,
                      1575,
                      495,
                      18,
                      {"MS Sans Serif", 9.6},
                      Ausrichtung::Links,
                      std::nullopt,
                      "GO",
                      "Berechne"}),
      Combo3(*this, {"Combo3",
                     Typ::Liste,
                     nullptr,
                     4200,
                     1560,
                     4215,
                     315,
                     16,
                     {"MS Sans Serif", 7.8},
                     Ausrichtung::Links,
                     Farbe{255, 255, 192},
                     "",
                     "wählen Sie die Art der Ausgabedarstellung"}),
      Combo2(*this, {"Combo2",
                     Typ::Liste,
                     nullptr,
                     4200,
                     600,
                     4215,
                     315,
                     14,
                     {"MS Sans Serif", 7.8},
                     Ausrichtung::Links,
                     Farbe{255, 255, 192},
                     "",
                     "wählen Sie die gesuchte Maßeinheit aus"}),
      Combo1(*this, {"Combo1",
                     Typ::Liste,
                     nullptr,
                     4200,
                     120,
                     4215,
                     315,
                     13,
                     {"MS Sans Serif", 7.8},
                     Ausrichtung::Links,
                     Farbe{255, 255, 192},
                     "",
                     "wählen Sie die gegebene Maßeinheit aus"}),
      Frame3(*this, {"Frame3",
                     Typ::Rahmen,
                     nullptr,
                     2640,
                     2400,
                     5655,
                     735,
                     26,
                     {"MS Sans Serif", 7.8},
                     Ausrichtung::Links,
                     std::nullopt,
                     "Ergebnis",
                     ""}),
      Label7(*this, {"Label7",
                     Typ::Beschriftung,
                     "Frame3",
                     120,
                     240,
                     3255,
                     375,
                     28,
                     {"MS Sans Serif", 13.8, true},
                     Ausrichtung::Rechts,
                     std::nullopt,
                     "",
                     "Hier erscheint das Ergebnis"}),
      Label4(*this, {"Label4",
                     Typ::Beschriftung,
                     "Frame3",
                     3480,
                     240,
                     2055,
                     375,
                     27,
                     {"MS Sans Serif", 13.8, true},
                     Ausrichtung::Links,
                     std::nullopt,
                     "SI",
                     "=gesuchte Maßeinheit"}),
      Frame2(*this, {"Frame2",
                     Typ::Rahmen,
                     nullptr,
                     2640,
                     3120,
                     5655,
                     2655,
                     24,
                     {"MS Sans Serif", 7.8},
                     Ausrichtung::Links,
                     std::nullopt,
                     "Erläuterung zu Kategorie",
                     "Hinweise zu den Maßkategorien"}),
      Label8(*this, {"Label8",
                     Typ::Beschriftung,
                     "Frame2",
                     120,
                     360,
                     5415,
                     2175,
                     25,
                     {"MS Sans Serif", 7.8},
                     Ausrichtung::Links,
                     std::nullopt,
                     "",
                     "Kein weiterer Kommentar"}),
      Command5(*this, {"Command5",
                       Typ::Schaltflaeche,
                       nullptr,
                       6480,
                       5880,
                       1815,
                       375,
                       20,
                       {"MS Sans Serif", 7.8},
                       Ausrichtung::Links,
                       std::nullopt,
                       "Beenden",
                       "Schluß mit lustig"}),
      CommandProtdruck(*this, {"CommandProtdruck",
                               Typ::Schaltflaeche,
                               nullptr,
                               2640,
                               5880,
                               1815,
                               375,
                               19,
                               {"MS Sans Serif", 7.8},
                               Ausrichtung::Links,
                               std::nullopt,
                               "Protokoll drucken",
                               "den Inhalt vom Speicher drucken"}),
      Command1(*this, {"Command1",
                       Typ::Schaltflaeche,
                       nullptr,
                       4800,
                       1920,
                       1575,
                       495,
                       17,
                       {"MS Sans Serif", 9.6},
                       Ausrichtung::Links,
                       std::nullopt,
                       "GO",
                       "Berechne"}),
      Text1(*this, {"Text1",
                    Typ::Textfeld,
                    nullptr,
                    4200,
                    1080,
                    2775,
                    285,
                    15,
                    {"MS Sans Serif", 7.8},
                    Ausrichtung::Rechts,
                    Farbe{255, 255, 192},
                    "1",
                    "Bitte Wert (Zahl) eingeben [ab V 1.5 mit Punkt oder Komma]"}),
      Frame1(*this, {"Frame1",
                     Typ::Rahmen,
                     nullptr,
                     0,
                     0,
                     2412,
                     6255,
                     0,
                     {"MS Sans Serif", 7.8},
                     Ausrichtung::Links,
                     std::nullopt,
                     "Kategorie",
                     "Bitte Maßkategorie auswählen"}),
      OptBin(*this, {"OptBin",
                     Typ::Optionsfeld,
                     "Frame1",
                     120,
                     1440,
                     1932,
                     195,
                     33,
                     {"MS Sans Serif", 7.8},
                     Ausrichtung::Links,
                     std::nullopt,
                     "Binäres Zahlensystem",
                     ""}),
      OptRoem(*this, {"OptRoem",
                      Typ::Optionsfeld,
                      "Frame1",
                      120,
                      1680,
                      2172,
                      195,
                      32,
                      {"MS Sans Serif", 7.8},
                      Ausrichtung::Links,
                      std::nullopt,
                      "Römisches Zahlensystem",
                      ""}),
      OptTemp(*this, {"OptTemp",
                      Typ::Optionsfeld,
                      "Frame1",
                      120,
                      960,
                      2175,
                      195,
                      31,
                      {"MS Sans Serif", 7.8},
                      Ausrichtung::Links,
                      std::nullopt,
                      "Temperatur [T]",
                      ""}),
      OptKraft(*this, {"OptKraft",
                       Typ::Optionsfeld,
                       "Frame1",
                       120,
                       4560,
                       2175,
                       195,
                       4,
                       {"MS Sans Serif", 7.8},
                       Ausrichtung::Links,
                       std::nullopt,
                       "Kraft, Gewichtskraft [F]",
                       ""}),
      OptArbeit(*this, {"OptArbeit",
                        Typ::Optionsfeld,
                        "Frame1",
                        120,
                        4320,
                        2175,
                        195,
                        3,
                        {"MS Sans Serif", 7.8},
                        Ausrichtung::Links,
                        std::nullopt,
                        "Arbeit [W]",
                        ""}),
      OptLeistung(*this, {"OptLeistung",
                          Typ::Optionsfeld,
                          "Frame1",
                          120,
                          4080,
                          2175,
                          195,
                          2,
                          {"MS Sans Serif", 7.8},
                          Ausrichtung::Links,
                          std::nullopt,
                          "Leistung [P]",
                          ""}),
      OptDruck(*this, {"OptDruck",
                       Typ::Optionsfeld,
                       "Frame1",
                       120,
                       3840,
                       2175,
                       195,
                       1,
                       {"MS Sans Serif", 7.8},
                       Ausrichtung::Links,
                       std::nullopt,
                       "Druck [p]",
                       ""}),
      OptDichte(*this, {"OptDichte",
                        Typ::Optionsfeld,
                        "Frame1",
                        120,
                        3360,
                        2175,
                        195,
                        12,
                        {"MS Sans Serif", 7.8},
                        Ausrichtung::Links,
                        std::nullopt,
                        "Dichte [rho]",
                        ""}),
      OptMassenStrom(*this, {"OptMassenStrom",
                             Typ::Optionsfeld,
                             "Frame1",
                             120,
                             3120,
                             2175,
                             195,
                             11,
                             {"MS Sans Serif", 7.8},
                             Ausrichtung::Links,
                             std::nullopt,
                             "Massenstrom [m-Punkt]",
                             ""}),
      OptVolStrom(*this, {"OptVolStrom",
                          Typ::Optionsfeld,
                          "Frame1",
                          120,
                          2880,
                          2175,
                          195,
                          10,
                          {"MS Sans Serif", 7.8},
                          Ausrichtung::Links,
                          std::nullopt,
                          "Volumenstrom [V-Punkt]",
                          ""}),
      OptVolumen(*this, {"OptVolumen",
                         Typ::Optionsfeld,
                         "Frame1",
                         120,
                         2400,
                         2175,
                         195,
                         9,
                         {"MS Sans Serif", 7.8},
                         Ausrichtung::Links,
                         std::nullopt,
                         "Volumen [V]",
                         ""}),
      OptFlaeche(*this, {"OptFlaeche",
                         Typ::Optionsfeld,
                         "Frame1",
                         120,
                         2160,
                         2175,
                         195,
                         8,
                         {"MS Sans Serif", 7.8},
                         Ausrichtung::Links,
                         std::nullopt,
                         "Fläche [A]",
                         ""}),
      OptZeit(*this, {"OptZeit",
                      Typ::Optionsfeld,
                      "Frame1",
                      120,
                      720,
                      2175,
                      195,
                      7,
                      {"MS Sans Serif", 7.8},
                      Ausrichtung::Links,
                      std::nullopt,
                      "Zeit [t]",
                      ""}),
      OptMasse(*this, {"OptMasse",
                       Typ::Optionsfeld,
                       "Frame1",
                       120,
                       480,
                       2175,
                       195,
                       6,
                       {"MS Sans Serif", 7.8},
                       Ausrichtung::Links,
                       std::nullopt,
                       "Masse [m]",
                       ""}),
      OptLaenge(*this, {"OptLaenge",
                        Typ::Optionsfeld,
                        "Frame1",
                        120,
                        240,
                        2175,
                        195,
                        5,
                        {"MS Sans Serif", 7.8},
                        Ausrichtung::Links,
                        std::nullopt,
                        "Länge [l]",
                        ""}),
      Label9(*this, {"Label9",
                     Typ::Beschriftung,
                     "Frame1",
                     960,
                     4920,
                     972,
                     252,
                     34,
                     {"Arial", 7.8},
                     Ausrichtung::Links,
                     std::nullopt,
                     "© ORVA 2026",
                     ""}),
      Label6(*this, {"Label6",
                     Typ::Beschriftung,
                     nullptr,
                     2520,
                     1680,
                     1575,
                     255,
                     30,
                     {"MS Sans Serif", 7.8},
                     Ausrichtung::Rechts,
                     std::nullopt,
                     "Ausgabeformat",
                     "bzgl. des Ergebnisses"}),
      Label5(*this, {"Label5",
                     Typ::Beschriftung,
                     nullptr,
                     2520,
                     1200,
                     1575,
                     255,
                     29,
                     {"MS Sans Serif", 7.8},
                     Ausrichtung::Rechts,
                     std::nullopt,
                     "Ausgangswert",
                     "Hier muß ein Wert eingegeben werden"}),
      Label3(*this, {"Label3",
                     Typ::Beschriftung,
                     nullptr,
                     7080,
                     1080,
                     1215,
                     255,
                     23,
                     {"MS Sans Serif", 9.6},
                     Ausrichtung::Links,
                     std::nullopt,
                     "SI",
                     "= gegebene Maßeinheit"}),
      Label2(*this, {"Label2",
                     Typ::Beschriftung,
                     nullptr,
                     2520,
                     720,
                     1575,
                     255,
                     22,
                     {"MS Sans Serif", 7.8},
                     Ausrichtung::Rechts,
                     std::nullopt,
                     "gesuchte Maßeinheit",
                     "Zieleinheit"}),
      Label1(*this, {"Label1",
                     Typ::Beschriftung,
                     nullptr,
                     2400,
                     240,
                     1692,
                     252,
                     21,
                     {"MS Sans Serif", 7.8},
                     Ausrichtung::Rechts,
                     std::nullopt,
                     "gegebene Maßeinheit",
                     "Ausgangseinheit"}),
      dienste(d) {
    alle_ = {&Pruefung,    &ComRoem,    &Combo3,      &Combo2,   &Combo1,    &Frame3,
             &Label7,      &Label4,     &Frame2,      &Label8,   &Command5,  &CommandProtdruck,
             &Command1,    &Text1,      &Frame1,      &OptBin,   &OptRoem,   &OptTemp,
             &OptKraft,    &OptArbeit,  &OptLeistung, &OptDruck, &OptDichte, &OptMassenStrom,
             &OptVolStrom, &OptVolumen, &OptFlaeche,  &OptZeit,  &OptMasse,  &OptLaenge,
             &Label9,      &Label6,     &Label5,      &Label3,   &Label2,    &Label1};
    Pruefung.setVisible(false);
}

Steuerelement* Form1::finde(std::string_view name) {
    if (name == Fenster.Name()) return &Fenster;
    for (Steuerelement* element : alle_)
        if (name == element->Name()) return element;
    return nullptr;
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
    Form_Load();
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
    const Typ typ = element.typ();
    // A control hidden under another is out of the user's reach for keys as for the mouse.
    return typ != Typ::Fenster && typ != Typ::Rahmen && typ != Typ::Beschriftung && KannGeklicktWerden(element);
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
    switch (element.typ()) {
        case Typ::Optionsfeld: OptionsKlick(element); break;
        case Typ::Schaltflaeche:
            if (&element == &Command1)
                Command1_Click();
            else if (&element == &ComRoem)
                ComRoem_Click();
            else if (&element == &Pruefung)
                Pruefung_Click();
            else if (&element == &CommandProtdruck)
                CommandProtdruck_Click();
            else if (&element == &Command5)
                Command5_Click();
            break;
        case Typ::Textfeld: Text1_click(); break;
        default: break;  // frames, labels and closed lists handle no click
    }
    return true;
}

void Form1::OptionsKlick(Steuerelement& option) {
    // The group allows one selected button; the Click comes after the selection.
    for (Steuerelement* element : alle_)
        if (element->typ() == Typ::Optionsfeld && element != &option) element->setValue(false);
    option.setValue(true);
    if (&option == &OptLaenge)
        OptLaenge_Click();
    else if (&option == &OptMasse)
        OptMasse_Click();
    else if (&option == &OptZeit)
        OptZeit_Click();
    else if (&option == &OptTemp)
        OptTemp_Click();
    else if (&option == &OptBin)
        Optbin_Click();
    else if (&option == &OptRoem)
        Optroem_Click();
    else if (&option == &OptFlaeche)
        OptFlaeche_Click();
    else if (&option == &OptVolumen)
        OptVolumen_Click();
    else if (&option == &OptVolStrom)
        OptVolStrom_Click();
    else if (&option == &OptMassenStrom)
        OptMassenStrom_Click();
    else if (&option == &OptDichte)
        OptDichte_Click();
    else if (&option == &OptDruck)
        OptDruck_Click();
    else if (&option == &OptLeistung)
        OptLeistung_Click();
    else if (&option == &OptArbeit)
        OptArbeit_Click();
    else if (&option == &OptKraft)
        OptKraft_Click();
}

void Form1::Waehle(Steuerelement& liste, int index) {
    if (beendet_ || liste.typ() != Typ::Liste || index < 0 || index >= liste.ListCount()) return;
    if (liste.ListIndex() == index) {
        ListenKlick(liste);  // picking the entry already selected raises Click too
        return;
    }
    liste.setListIndex(index);
}

void Form1::ListenKlick(Steuerelement& liste) {
    if (&liste == &Combo1)
        Combo1_Click();
    else if (&liste == &Combo2)
        Combo2_Click();
    else if (&liste == &Combo3)
        Combo3_Click();
}

void Form1::Fokus(Steuerelement& element) {
    if (!KannFokusHalten(element)) return;
    // A button that receives the focus becomes selected; one selected already raises nothing.
    if (element.typ() == Typ::Optionsfeld && !element.Value()) OptionsKlick(element);
}

void Form1::Taste(int keyAscii, int markiert) {
    if (beendet_) return;
    Text1_keypress(keyAscii);
    if (keyAscii == 0) return;
    std::string text = Text1.Text();
    // The caret counts characters, the text is held as UTF-8.
    auto byteStelle = [&](int zeichen) { return ByteStelle(text, static_cast<std::size_t>(zeichen)); };
    const int caret = Text1.SelStart();
    if (keyAscii != 8 && (keyAscii < 32 || keyAscii == 127)) return;  // other control characters change nothing
    if (markiert > 0) {
        // The character takes the place of the selection; Backspace only removes the selection.
        const std::size_t von = byteStelle(caret);
        text.erase(von, byteStelle(caret + markiert) - von);
        if (keyAscii == 8) {
            Text1.setText(text);
            Text1.setSelStart(caret);
            return;
        }
    } else if (keyAscii == 8) {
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
