// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Which handler each event of a control runs: one row per handled event; an event without a row runs nothing.
#include <variant>

#include "window/Form1.h"

namespace orva {

namespace {

using Handler = void (Form1::*)();
using Tastenhandler = void (Form1::*)(int& KeyAscii);

// Links a control and an event to a handler through member pointers, so one constant table serves
// whichever Form1 is asked; the addresses are resolved only during the lookup.
struct Ereigniszeile {
    Steuerelement Form1::*element;
    Ereignis ereignis;
    // The alternative held decides which dispatcher can find the row: Ausloesen looks for a
    // Handler, AusloesenTaste for a Tastenhandler. A row with the wrong signature for its event
    // would be passed over silently.
    std::variant<Handler, Tastenhandler> handler;
};

using enum Ereignis;

// clang-format off
constexpr Ereigniszeile Ereignisse[] = {
    {&Form1::Fenster,          Load,     &Form1::Form_Load},
    {&Form1::OptLaenge,        Click,    &Form1::OptLaenge_Click},
    {&Form1::OptMasse,         Click,    &Form1::OptMasse_Click},
    {&Form1::OptZeit,          Click,    &Form1::OptZeit_Click},
    {&Form1::OptFlaeche,       Click,    &Form1::OptFlaeche_Click},
    {&Form1::OptVolumen,       Click,    &Form1::OptVolumen_Click},
    {&Form1::OptVolStrom,      Click,    &Form1::OptVolStrom_Click},
    {&Form1::OptMassenStrom,   Click,    &Form1::OptMassenStrom_Click},
    {&Form1::OptDichte,        Click,    &Form1::OptDichte_Click},
    {&Form1::OptDruck,         Click,    &Form1::OptDruck_Click},
    {&Form1::OptLeistung,      Click,    &Form1::OptLeistung_Click},
    {&Form1::OptArbeit,        Click,    &Form1::OptArbeit_Click},
    {&Form1::OptKraft,         Click,    &Form1::OptKraft_Click},
    {&Form1::OptBin,           Click,    &Form1::Optbin_Click},
    {&Form1::OptTemp,          Click,    &Form1::OptTemp_Click},
    {&Form1::OptRoem,          Click,    &Form1::Optroem_Click},
    {&Form1::Combo1,           Click,    &Form1::Combo1_Click},
    {&Form1::Combo2,           Click,    &Form1::Combo2_Click},
    {&Form1::Combo3,           Click,    &Form1::Combo3_Click},
    {&Form1::Text1,            KeyPress, &Form1::Text1_keypress},
    {&Form1::Text1,            Click,    &Form1::Text1_click},
    {&Form1::Command1,         Click,    &Form1::Command1_Click},
    {&Form1::ComRoem,          Click,    &Form1::ComRoem_Click},
    {&Form1::Pruefung,         Click,    &Form1::Pruefung_Click},
    {&Form1::CommandProtdruck, Click,    &Form1::CommandProtdruck_Click},
    {&Form1::Command5,         Click,    &Form1::Command5_Click},
};
// clang-format on

template <class H>
H HandlerVon(const Form1& form, const Steuerelement& element, Ereignis ereignis) {
    // Controls are matched by address within this form, so a control of another Form1 matches no
    // row. The first row with the right control, event and signature wins. Text1 has two rows,
    // told apart by the event; asking for its KeyPress as a plain Handler matches a row but get_if
    // gives null, and the search goes on.
    for (const Ereigniszeile& zeile : Ereignisse)
        if (&(form.*zeile.element) == &element && zeile.ereignis == ereignis)
            if (const H* handler = std::get_if<H>(&zeile.handler)) return *handler;
    // A null member pointer, which both dispatchers must test before calling through it.
    return nullptr;
}

}  // namespace

// Form1's Laden, Klick and Waehle come through here. No check is made that the control is visible
// or enabled; Klick does that before it calls.
void Form1::Ausloesen(Steuerelement& element, Ereignis ereignis) {
    const Handler handler = HandlerVon<Handler>(*this, element, ereignis);
    // Returning before the observer is told keeps events without a handler out of its count.
    if (!handler) return;
    if (ereignisbeobachter_) ereignisbeobachter_(element, ereignis);
    (this->*handler)();
}

// The code travels by reference through to the handler, so Taste sees a change made there: 0 makes
// it drop the key, another value is the character it goes on with.
void Form1::AusloesenTaste(Steuerelement& element, int& KeyAscii) {
    const Tastenhandler handler = HandlerVon<Tastenhandler>(*this, element, Ereignis::KeyPress);
    if (!handler) return;
    // The observer is told that a key arrived, not its code, and is told even if the handler then
    // discards it.
    if (ereignisbeobachter_) ereignisbeobachter_(element, Ereignis::KeyPress);
    (this->*handler)(KeyAscii);
}

}  // namespace orva
