// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// RoemischAlsZahl on any text: up to 15 characters (spaces at the ends not counted) it gives a value from 0
// to 15000 and no status; longer texts give no value and status 13. A value never depends on the text read
// before with the same module state, and a standard numeral reads as the number it stands for.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Eigenschaften.h"
#include "roman/Roemerzahlen.h"
#include "values/Utf8.h"

using namespace orva;
using namespace orva::fuzz;

namespace {

std::string_view ohneRandleerzeichen(std::string_view t) {
    const std::size_t anfang = t.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    return t.substr(anfang, t.find_last_not_of(' ') - anfang + 1);
}

std::size_t zeichenzahl(std::string_view text) { return ZeichenAnzahl(text); }

void pruefe(std::string_view text, const std::optional<std::int16_t>& zahl, int status) {
    const std::string_view kern = ohneRandleerzeichen(text);
    const std::string fall = "\"" + sichtbar(text) + "\"";
    if (zeichenzahl(kern) > 15) {
        if (zahl || status != KeineGueltigeZahl) verletzt("more than 15 characters: no value and status 13", fall);
        return;
    }
    if (!zahl || status != 0) verletzt("up to 15 characters: a value and no status", fall);
    if (*zahl < 0 || *zahl > 15000) verletzt("the value lies from 0 to 15000", fall + " -> " + std::to_string(*zahl));
    if (kern.find_first_of("MDCLXVI") == std::string_view::npos && *zahl != 0)
        verletzt("a text without Roman letters is worth 0", fall + " -> " + std::to_string(*zahl));
    if (istStandardRoemisch(kern)) {
        int s = 0;
        if (ZahlAlsRoemisch(*zahl, s) != kern || s != 0)
            verletzt("a standard numeral reads as the number whose numeral it is",
                     fall + " -> " + std::to_string(*zahl));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    FuzzedDataProvider anbieter(daten, groesse);
    const std::string vorher = anbieter.ConsumeRandomLengthString(64);
    const std::string text = anbieter.ConsumeRemainingBytesAsString();

    Roemerzahlen modul;
    int status = 0;
    pruefe(vorher, RoemischAlsZahl(modul, vorher, status), status);
    status = 0;
    const auto zahl = RoemischAlsZahl(modul, text, status);
    pruefe(text, zahl, status);

    int frischStatus = 0;
    const auto frisch = RoemischAlsZahl(text, frischStatus);
    if (frisch != zahl || frischStatus != status)
        verletzt("the value does not depend on the text read before",
                 "\"" + sichtbar(vorher) + "\" then \"" + sichtbar(text) + "\"");
    return 0;
}
