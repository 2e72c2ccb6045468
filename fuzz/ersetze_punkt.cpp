// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// ErsetzePunkt on any text in Text1, also texts far longer than the 16-bit position can count: only the
// first "." becomes "," and the caret stands before it; beyond character 32767 it is error 6 and Text1
// stays as it was; nothing else in the window changes, and it never shows a message.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "Aufzeichnung.h"
#include "Eigenschaften.h"
#include "values/Fehler.h"
#include "values/Utf8.h"
#include "window/Form1.h"

using namespace orva;
using namespace orva::fuzz;

namespace {

int zeichenzahl(std::string_view text) { return static_cast<int>(ZeichenAnzahl(text)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    FuzzedDataProvider anbieter(daten, groesse);
    // Some texts start with a filling that brings their first point near the largest 16-bit position;
    // few, as they are slow to fuzz.
    const bool lang = anbieter.ConsumeIntegralInRange<int>(0, 7) == 7;
    const int caret = anbieter.ConsumeIntegralInRange<int>(0, 1 << 16);
    std::string text;
    if (lang) {
        const auto fuellung = static_cast<std::size_t>(anbieter.ConsumeIntegralInRange<int>(32760, 32775));
        auto zeichen = anbieter.ConsumeIntegral<char>();
        text.assign(fuellung, zeichen == '.' ? '0' : zeichen);
    }
    text += anbieter.ConsumeRemainingBytesAsString();

    static std::ostringstream protokoll;
    static Aufzeichnung dienste(protokoll);
    static Form1 form(dienste.dienste());
    protokoll.str("");
    form.Text1.setText(text);
    // The caret stands inside the text, as the user can place it.
    form.Text1.setSelStart(std::min(caret, zeichenzahl(text)));
    const int caretVorher = form.Text1.SelStart();
    const std::string label7 = form.Label7.Caption();

    int fehler = 0;
    try {
        form.ErsetzePunkt();
    } catch (const Fehler& f) {
        fehler = f.Nummer();
    }

    const std::size_t punkt = text.find('.');
    const int position = punkt == std::string::npos ? 0 : zeichenzahl(std::string_view(text).substr(0, punkt)) + 1;
    const std::string fall = sichtbar(text) + ", first point at character " + std::to_string(position);
    if (position > 32767) {
        if (fehler != Ueberlauf) verletzt("a first point beyond character 32767 is error 6", fall);
        if (form.Text1.Text() != text) verletzt("after error 6 Text1 is as it was", fall);
    } else {
        if (fehler != 0) verletzt("a first point up to character 32767 raises no error", fall);
        std::string erwartet = text;
        if (punkt != std::string::npos) erwartet[punkt] = ',';
        if (form.Text1.Text() != erwartet) verletzt("only the first point becomes a comma", fall);
        const int caretErwartet = position > 0 ? position - 1 : caretVorher;
        if (form.Text1.SelStart() != caretErwartet)
            verletzt("the caret stands just before the replaced point, or where it stood",
                     fall + ", caret " + std::to_string(form.Text1.SelStart()));
        if (form.kommaStattPunkt.punktPosition != position) verletzt("the module keeps the point's position", fall);
    }
    if (form.Label7.Caption() != label7 || !protokoll.str().empty())
        verletzt("ErsetzePunkt changes nothing but Text1 and shows no message", fall);
    return 0;
}
