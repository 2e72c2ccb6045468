// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The window's layout: one row per control, the window first, then the controls in the window's own order,
// which is also their stacking order. Positions and sizes in twips, relative to the container. A caption labels
// the control its row names: a label names its field, a frame describes the value it holds.
#include "window/Layout.h"

#include <stdexcept>
#include <string>

namespace orva {

// Holds the start state of the window and its controls as one table, and looks rows up by name.
// Layout builds the table on its first call and returns a view of that same table each time, so
// references to rows stay valid until the program exits. Rows refer to each other by name, which
// lets Frame3 name Label7 before that row appears. Label7, at 120, 240 inside Frame3 at 2640,
// 2400, lies at 2760, 2640 in the window. Row order matters: Command1 takes the same rectangle as
// Pruefung, which starts hidden, and lies above it.
std::span<const Gestalt> Layout() {
    using enum Typ;
    using enum Ausrichtung;
    // Short names for three kinds keep the table's columns narrow; the other kinds appear under
    // their own names. The kind also decides where a row's caption text goes: the "1" of Text1
    // becomes its Text, a list's is not used, and the others become a Caption.
    constexpr Typ Knopf = Schaltflaeche, Label = Beschriftung, Option = Optionsfeld;
    // Each row takes its own copy of a font, because Gestalt holds its Schrift by value. These
    // four objects end with the call while the table lives on, so a pointer or reference to them
    // in a row would dangle. The last argument makes Sans138F bold; the other three leave fett at
    // false.
    const Schrift Sans96{"MS Sans Serif", 9.6}, Sans78{"MS Sans Serif", 7.8}, Sans138F{"MS Sans Serif", 13.8, true},
        Arial78{"Arial", 7.8};
    // An empty value is not a colour such as white: it leaves the control's palette as it is,
    // while a set one gives the control a palette of its own. Only the three lists and Text1 use
    // Gelb.
    constexpr std::optional<Farbe> Gelb = Farbe{255, 255, 192}, System = std::nullopt;

    // clang-format off
    static const Gestalt tabelle[] = {
        // name              kind      in        labels    left   top width height tab font      align   colour  shown  caption                     tool tip
        {"Form1",            Fenster,  nullptr,  nullptr,     0,    0, 8400, 6360, -1, Sans96,   Links,  System, true,  "Form1",                    ""},
        {"Pruefung",         Knopf,    nullptr,  nullptr,  4800, 1920, 1575,  495, 35, Sans96,   Links,  System, false, "P R Ü F E N",              ""},
        {"ComRoem",          Knopf,    nullptr,  nullptr,  6480, 1920, 1575,  495, 18, Sans96,   Links,  System, true,  "GO",                       "Berechne"},
        {"Combo3",           Liste,    nullptr,  nullptr,  4200, 1560, 4215,  315, 16, Sans78,   Links,  Gelb,   true,  "",                         "wählen Sie die Art der Ausgabedarstellung"},
        {"Combo2",           Liste,    nullptr,  nullptr,  4200,  600, 4215,  315, 14, Sans78,   Links,  Gelb,   true,  "",                         "wählen Sie die gesuchte Maßeinheit aus"},
        {"Combo1",           Liste,    nullptr,  nullptr,  4200,  120, 4215,  315, 13, Sans78,   Links,  Gelb,   true,  "",                         "wählen Sie die gegebene Maßeinheit aus"},
        {"Frame3",           Rahmen,   nullptr,  "Label7", 2640, 2400, 5655,  735, 26, Sans78,   Links,  System, true,  "Ergebnis",                 ""},
        {"Label7",           Label,    "Frame3", nullptr,   120,  240, 3255,  375, 28, Sans138F, Rechts, System, true,  "",                         "Hier erscheint das Ergebnis"},
        {"Label4",           Label,    "Frame3", nullptr,  3480,  240, 2055,  375, 27, Sans138F, Links,  System, true,  "SI",                       "=gesuchte Maßeinheit"},
        {"Frame2",           Rahmen,   nullptr,  nullptr,  2640, 3120, 5655, 2655, 24, Sans78,   Links,  System, true,  "Erläuterung zu Kategorie", "Hinweise zu den Maßkategorien"},
        {"Label8",           Label,    "Frame2", nullptr,   120,  360, 5415, 2175, 25, Sans78,   Links,  System, true,  "",                         "Kein weiterer Kommentar"},
        {"Command5",         Knopf,    nullptr,  nullptr,  6480, 5880, 1815,  375, 20, Sans78,   Links,  System, true,  "Beenden",                  "Schluß mit lustig"},
        {"CommandProtdruck", Knopf,    nullptr,  nullptr,  2640, 5880, 1815,  375, 19, Sans78,   Links,  System, true,  "Protokoll drucken",        "den Inhalt vom Speicher drucken"},
        {"Command1",         Knopf,    nullptr,  nullptr,  4800, 1920, 1575,  495, 17, Sans96,   Links,  System, true,  "GO",                       "Berechne"},
        {"Text1",            Textfeld, nullptr,  nullptr,  4200, 1080, 2775,  285, 15, Sans78,   Rechts, Gelb,   true,  "1",                        "Bitte Wert (Zahl) eingeben [ab V 1.5 mit Punkt oder Komma]"},
        {"Frame1",           Rahmen,   nullptr,  nullptr,     0,    0, 2412, 6255,  0, Sans78,   Links,  System, true,  "Kategorie",                "Bitte Maßkategorie auswählen"},
        {"OptBin",           Option,   "Frame1", nullptr,   120, 1440, 1932,  195, 33, Sans78,   Links,  System, true,  "Binäres Zahlensystem",     ""},
        {"OptRoem",          Option,   "Frame1", nullptr,   120, 1680, 2172,  195, 32, Sans78,   Links,  System, true,  "Römisches Zahlensystem",   ""},
        {"OptTemp",          Option,   "Frame1", nullptr,   120,  960, 2175,  195, 31, Sans78,   Links,  System, true,  "Temperatur [T]",           ""},
        {"OptKraft",         Option,   "Frame1", nullptr,   120, 4560, 2175,  195,  4, Sans78,   Links,  System, true,  "Kraft, Gewichtskraft [F]", ""},
        {"OptArbeit",        Option,   "Frame1", nullptr,   120, 4320, 2175,  195,  3, Sans78,   Links,  System, true,  "Arbeit [W]",               ""},
        {"OptLeistung",      Option,   "Frame1", nullptr,   120, 4080, 2175,  195,  2, Sans78,   Links,  System, true,  "Leistung [P]",             ""},
        {"OptDruck",         Option,   "Frame1", nullptr,   120, 3840, 2175,  195,  1, Sans78,   Links,  System, true,  "Druck [p]",                ""},
        {"OptDichte",        Option,   "Frame1", nullptr,   120, 3360, 2175,  195, 12, Sans78,   Links,  System, true,  "Dichte [rho]",             ""},
        {"OptMassenStrom",   Option,   "Frame1", nullptr,   120, 3120, 2175,  195, 11, Sans78,   Links,  System, true,  "Massenstrom [m-Punkt]",    ""},
        {"OptVolStrom",      Option,   "Frame1", nullptr,   120, 2880, 2175,  195, 10, Sans78,   Links,  System, true,  "Volumenstrom [V-Punkt]",   ""},
        {"OptVolumen",       Option,   "Frame1", nullptr,   120, 2400, 2175,  195,  9, Sans78,   Links,  System, true,  "Volumen [V]",              ""},
        {"OptFlaeche",       Option,   "Frame1", nullptr,   120, 2160, 2175,  195,  8, Sans78,   Links,  System, true,  "Fläche [A]",               ""},
        {"OptZeit",          Option,   "Frame1", nullptr,   120,  720, 2175,  195,  7, Sans78,   Links,  System, true,  "Zeit [t]",                 ""},
        {"OptMasse",         Option,   "Frame1", nullptr,   120,  480, 2175,  195,  6, Sans78,   Links,  System, true,  "Masse [m]",                ""},
        {"OptLaenge",        Option,   "Frame1", nullptr,   120,  240, 2175,  195,  5, Sans78,   Links,  System, true,  "Länge [l]",                ""},
        {"Label9",           Label,    "Frame1", nullptr,   960, 4920,  972,  252, 34, Arial78,  Links,  System, true,  "© ORVA 2026",              ""},
        {"Label6",           Label,    nullptr,  "Combo3", 2520, 1680, 1575,  255, 30, Sans78,   Rechts, System, true,  "Ausgabeformat",            "bzgl. des Ergebnisses"},
        {"Label5",           Label,    nullptr,  "Text1",  2520, 1200, 1575,  255, 29, Sans78,   Rechts, System, true,  "Ausgangswert",             "Hier muß ein Wert eingegeben werden"},
        {"Label3",           Label,    nullptr,  nullptr,  7080, 1080, 1215,  255, 23, Sans96,   Links,  System, true,  "SI",                       "= gegebene Maßeinheit"},
        {"Label2",           Label,    nullptr,  "Combo2", 2520,  720, 1575,  255, 22, Sans78,   Rechts, System, true,  "gesuchte Maßeinheit",      "Zieleinheit"},
        {"Label1",           Label,    nullptr,  "Combo1", 2400,  240, 1692,  252, 21, Sans78,   Rechts, System, true,  "gegebene Maßeinheit",      "Ausgangseinheit"},
    };
    // clang-format on
    return tabelle;
}

// The result refers to the row inside the static table and is not a copy, so a Steuerelement can
// keep it for its whole life. Characters are compared, not pointers, and the match must be exact:
// "Combo1" is found, "combo1" is not.
const Gestalt& GestaltVon(std::string_view name) {
    // The search runs in table order and stops at the first match, so a name must stand in one row
    // only; a second row with the same name would never be reached. A row's name must not be null
    // either, since the comparison measures its length.
    for (const Gestalt& g : Layout())
        if (name == g.name) return g;
    // The copy into a std::string lets + join the pieces. Thrown for a Steuerelement, the
    // exception leaves its constructor while gestalt_ is being set, before Anmelden, so a control
    // with an unknown name is not registered with the form.
    throw std::logic_error("no control " + std::string(name) + " in the layout");
}

}  // namespace orva
