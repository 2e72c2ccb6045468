// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "values/Wert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "values/Fehler.h"
#include "values/Punktform.h"

namespace orva {

Fehler::Fehler(int nummer) : std::runtime_error("Fehler " + std::to_string(nummer)), nummer_(nummer) {}

// Reads the number afresh on each call and keeps nothing; a text that is no number throws from
// TextAlsZahl.
double Wert::alsZahl() const {
    switch (art()) {
        case Art::Empty: return 0.0;
        case Art::String: return TextAlsZahl(std::get<std::string>(v_));
        // Both integer kinds and a float fit a double exactly, so casting the result back to the
        // kind held loses nothing.
        case Art::Integer: return std::get<std::int16_t>(v_);
        case Art::Long: return std::get<std::int32_t>(v_);
        case Art::Single: return std::get<float>(v_);
        case Art::Double: return std::get<double>(v_);
    }
    return 0.0;
}

namespace {

// Catches NaN as well as infinity: 1e200 * 1e200 throws Ueberlauf, while a product too small for a
// double passes as zero.
double pruefeBereich(double ergebnis) {
    if (!std::isfinite(ergebnis)) throw Fehler(Ueberlauf);
    return ergebnis;
}

}  // namespace

Wert operator*(const Wert& a, const Wert& b) {
    // Both factors are read before the product is formed, left operand first.
    const double x = a.alsZahl();
    const double y = b.alsZahl();
    return Wert(pruefeBereich(x * y));
}

Wert operator/(const Wert& a, const Wert& b) {
    // Both operands are read before the zero test, so an unreadable text divided by 0 raises its
    // own error.
    const double x = a.alsZahl();
    const double y = b.alsZahl();
    // Tested before dividing; -0.0 and an empty value count as zero too. 0 / 0 gives Ueberlauf, 5
    // / 0 DivisionDurchNull.
    if (y == 0.0) throw Fehler(x == 0.0 ? Ueberlauf : DivisionDurchNull);
    return Wert(pruefeBereich(x / y));
}

std::string WertBeschreibung(const Wert& wert) {
    // Ample for the shortest form of a double, at most 24 characters, so the error code needs no
    // check.
    char puffer[64];
    auto zahl = [&](auto x) {
        std::to_chars_result geschrieben;
        if constexpr (std::is_floating_point_v<decltype(x)>)
            geschrieben = punktform::Kuerzest(puffer, puffer + sizeof puffer, x);
        else
            geschrieben = std::to_chars(puffer, puffer + sizeof puffer, x);
        return std::string(puffer, geschrieben.ptr);
    };
    switch (wert.art()) {
        case Art::Empty: return "Empty";
        case Art::String: return "String " + wert.text();
        case Art::Integer: return "Integer " + zahl(static_cast<int>(wert.alsZahl()));
        case Art::Long: return "Long " + zahl(static_cast<long>(wert.alsZahl()));
        // Back to float to choose that overload: 0.1f gives "0.1", as a double it would give
        // "0.10000000149011612".
        case Art::Single: return "Single " + zahl(static_cast<float>(wert.alsZahl()));
        case Art::Double: return "Double " + zahl(wert.alsZahl());
    }
    return {};
}

// 32767 becomes an Integer, 32768 a Long, 2147483648 and 0.5 a Double; -0.0 becomes Integer 0 and
// loses its sign.
Wert ZahlAlsWert(double zahl) {
    // NaN fails this comparison; infinity passes it but fails both ranges, so each stays a double.
    // The ranges must be tested before the casts, which are undefined for values outside them.
    if (zahl == std::trunc(zahl)) {
        if (zahl >= std::numeric_limits<std::int16_t>::min() && zahl <= std::numeric_limits<std::int16_t>::max())
            return Wert(static_cast<std::int16_t>(zahl));
        if (zahl >= std::numeric_limits<std::int32_t>::min() && zahl <= std::numeric_limits<std::int32_t>::max())
            return Wert(static_cast<std::int32_t>(zahl));
    }
    return Wert(zahl);
}

}  // namespace orva
