// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// ZahlAlsRoemisch on any double: the whole part of the magnitude from 1 to 3999 becomes its standard numeral
// of at most 15 characters, which reads back to it; anything else (NaN included) gives status 13 and the
// empty numeral. A number written before changes nothing.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "Eigenschaften.h"
#include "roman/Roemerzahlen.h"

using namespace orva;
using namespace orva::fuzz;

namespace {

// Mostly numbers near the supported range, now and then any bit pattern.
double zahlAus(FuzzedDataProvider& anbieter) {
    if (anbieter.ConsumeIntegralInRange<int>(0, 3) == 0) {
        const std::uint64_t bits = anbieter.ConsumeIntegral<std::uint64_t>();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        return x;
    }
    const double ganz = anbieter.ConsumeIntegralInRange<int>(-4100, 4100);
    return ganz + anbieter.ConsumeProbability<double>() * (ganz < 0 ? -1 : 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    FuzzedDataProvider anbieter(daten, groesse);
    const double vorher = zahlAus(anbieter);
    const double zahl = zahlAus(anbieter);

    int status = 0;
    (void)ZahlAlsRoemisch(vorher, status);
    status = 0;
    const std::string zahlzeichen = ZahlAlsRoemisch(zahl, status);
    const std::string fall = alsText(zahl) + " -> \"" + sichtbar(zahlzeichen) + "\"";

    const double n = std::trunc(std::fabs(zahl));
    if (!(n >= 1 && n <= 3999)) {
        if (status != KeineGueltigeZahl || !zahlzeichen.empty())
            verletzt("outside 1 to 3999: status 13 and the empty numeral", fall);
    } else {
        if (status != 0) verletzt("from 1 to 3999: no status", fall);
        if (zahlzeichen.size() > 15) verletzt("a numeral has at most 15 characters", fall);
        if (!istStandardRoemisch(zahlzeichen)) verletzt("the numeral is in standard form", fall);
        int s = 0;
        const auto zurueck = RoemischAlsZahl(zahlzeichen, s);
        if (!zurueck || *zurueck != n || s != 0) verletzt("the numeral reads back to the number", fall);
    }

    int frischStatus = 0;
    if (ZahlAlsRoemisch(zahl, frischStatus) != zahlzeichen || frischStatus != status)
        verletzt("the numeral does not depend on the number written before", alsText(vorher) + " then " + fall);
    return 0;
}
