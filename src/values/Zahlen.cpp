// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Reading and writing numbers in the German convention.
#include "values/Zahlen.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "values/Fehler.h"
#include "values/Punktform.h"
#include "values/Wert.h"

namespace orva {

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// A double needs at most 767 significant digits to round correctly; every digit beyond
// these only tells whether the rest is zero, which one extra digit "1" stands for.
constexpr int BehalteneZiffern = 800;

// Beyond these decimal magnitudes a number is surely outside the double range or below its
// smallest step; the exponent is saturated long before its sum could overflow.
constexpr std::int64_t GroessteGroessenordnung = 400;
constexpr std::int64_t ExponentGrenze = 1'000'000'000'000'000;

class Ziffernsammler {
public:
    void ganzeStelle(char c) {
        if (anzahl_ > 0 || c != '0') {
            ++groessenordnung_;
            nimm(c);
        }
    }
    void nachkommaStelle(char c) {
        if (anzahl_ == 0 && c == '0')
            --groessenordnung_;  // a zero between the comma and the first significant digit
        else
            nimm(c);
    }
    bool nullwert() const { return anzahl_ == 0; }
    std::int64_t groessenordnung() const { return groessenordnung_; }

    // "0.ddd...e<n>" with the point, as punktform::Lies reads it.
    std::to_chars_result schreibe(char* anfang, char* ende, int exponent) {
        char* p = anfang;
        *p++ = '0';
        *p++ = '.';
        for (int i = 0; i < gespeichert_; ++i) *p++ = ziffern_[i];
        if (abgeschnitten_) *p++ = '1';
        *p++ = 'e';
        return std::to_chars(p, ende, exponent);
    }

private:
    void nimm(char c) {
        if (anzahl_ == 0 && c == '0') return;
        anzahl_ = 1;
        if (gespeichert_ < BehalteneZiffern)
            ziffern_[gespeichert_++] = c;
        else if (c != '0')
            abgeschnitten_ = true;
    }

    char ziffern_[BehalteneZiffern];
    int gespeichert_ = 0;
    int anzahl_ = 0;  // 1 once a significant digit was seen
    bool abgeschnitten_ = false;
    // The number is 0.ddd... times 10 to this power.
    std::int64_t groessenordnung_ = 0;
};

// The text read front to back.
struct Leser {
    const char* p;
    const char* ende;

    bool am(char c) const { return p != ende && *p == c; }
    bool amZiffer() const { return p != ende && istZiffer(*p); }
    void blanks() {
        while (am(' ')) ++p;
    }
    // A sign read if there is one; true for "-".
    bool vorzeichen() {
        if (!am('+') && !am('-')) return false;
        return *p++ == '-';
    }
};

Fehler keineZahl() { return Fehler(Typunvertraeglich); }

// The digits before and after the comma; false when there is none.
bool liesZiffern(Leser& text, Ziffernsammler& sammler) {
    bool ziffer = false;
    for (; text.amZiffer() || text.am('.'); ++text.p) {
        if (*text.p == '.') continue;  // a group separator, wherever it stands
        sammler.ganzeStelle(*text.p);
        ziffer = true;
    }
    if (!text.am(',')) return ziffer;
    for (++text.p; text.amZiffer(); ++text.p) {
        sammler.nachkommaStelle(*text.p);
        ziffer = true;
    }
    return ziffer;
}

// The power of ten after "E" or "e", 0 without one; saturated far beyond any double.
std::int64_t liesExponent(Leser& text) {
    if (!text.am('E') && !text.am('e')) return 0;
    ++text.p;
    const bool negativ = text.vorzeichen();
    if (!text.amZiffer()) throw keineZahl();
    std::int64_t exponent = 0;
    for (; text.amZiffer(); ++text.p)
        if (exponent < ExponentGrenze) exponent = exponent * 10 + (*text.p - '0');
    return negativ ? -exponent : exponent;
}

// The collected digits times 10 to `groesse` as the nearest double, zero where the number is too small for one.
double AlsDouble(Ziffernsammler& sammler, std::int64_t groesse) {
    if (groesse > GroessteGroessenordnung) throw Fehler(Ueberlauf);
    if (groesse < -GroessteGroessenordnung) return 0;

    char puffer[BehalteneZiffern + 32];
    auto geschrieben = sammler.schreibe(puffer, puffer + sizeof puffer, static_cast<int>(groesse));
    double zahl = 0;
    auto [rest, fehler] = punktform::Lies(puffer, geschrieben.ptr, zahl);
    (void)rest;
    // Lies reports both ends of the range alike and leaves the value alone, as std::from_chars does; a number
    // too small for a double becomes zero, as subnormal results already come back as values.
    if (fehler == std::errc::result_out_of_range) {
        if (groesse > 0) throw Fehler(Ueberlauf);
        return 0;
    }
    if (fehler != std::errc()) throw keineZahl();
    return zahl;
}

}  // namespace

double TextAlsZahl(std::string_view text) {
    Leser leser{text.data(), text.data() + text.size()};
    leser.blanks();
    const bool negativ = leser.vorzeichen();

    Ziffernsammler sammler;
    if (!liesZiffern(leser, sammler)) throw keineZahl();
    const std::int64_t exponent = liesExponent(leser);
    leser.blanks();
    if (leser.p != leser.ende) throw keineZahl();

    // A zero keeps its sign, as a number too small for a double does.
    const double zahl = sammler.nullwert() ? 0.0 : AlsDouble(sammler, sammler.groessenordnung() + exponent);
    return negativ ? -zahl : zahl;
}

namespace {

// "-d.ddde+XX" split into sign, digits and exponent.
Dezimalform Zerlege(const char* p, const char* ende) {
    Dezimalform form;
    if (*p == '-') {
        form.negativ = true;
        ++p;
    }
    for (; *p != 'e'; ++p)
        if (*p != '.') form.ziffern[form.anzahl++] = *p;
    ++p;
    if (*p == '+') ++p;
    std::from_chars(p, ende, form.exponent);
    return form;
}

// Whether the decimal number of `ziffern` (ending in 5) times 10^exponent is exactly the double
// it was read as: its odd part, after the powers of ten are taken apart, must fit 53 bits.
bool GenauDarstellbar(std::string_view ziffern, int exponent) {
    std::uint64_t n = 0;
    for (char c : ziffern) n = n * 10 + static_cast<std::uint64_t>(c - '0');
    constexpr std::uint64_t Mantisse = std::uint64_t{1} << 53;
    // n ends in 5 and is odd; 10^k contributes 5^k to the odd part and 2^k to the exponent.
    for (; exponent > 0; --exponent) {
        if (n >= Mantisse) return false;
        n *= 5;
    }
    for (; exponent < 0; ++exponent) {
        if (n % 5 != 0) return false;
        n /= 5;
    }
    return n < Mantisse;
}

// Whether the decimal number written in `text` ("d.ddd5e+XX", its digits ending in 5) is exactly zahl.
bool IstGenau(double zahl, const char* text, const char* ende, const Dezimalform& form) {
    double zurueck = 0;
    punktform::Lies(text, ende, zurueck);
    return zurueck == zahl && GenauDarstellbar(std::string_view(form.ziffern, static_cast<std::size_t>(form.anzahl)),
                                               form.exponent - (form.anzahl - 1));
}

// "-d.ddde+XX" of the number rounded to `stellen` significant digits by Wissenschaftlich.
Dezimalform Gerundet(double zahl, int stellen) {
    char puffer[48];
    const auto [ende, fehler] = punktform::Wissenschaftlich(puffer, puffer + sizeof puffer, zahl, stellen - 1);
    (void)fehler;
    return Zerlege(puffer, ende);
}

}  // namespace

Dezimalform DezimalformVon(double zahl, int stellen) {
    Dezimalform form;
    if (zahl == 0 || !std::isfinite(zahl)) {
        form.ziffern[0] = '0';
        form.anzahl = 1;
    } else {
        // One digit more than shown, rounded from the exact binary value by Wissenschaftlich. Below 5 or above it,
        // that digit decides the rounding alone. A 5 is an exact half, which goes away from zero, or a rounded one,
        // for which Wissenschaftlich rounds to the digits shown.
        char puffer[48];
        const auto [ende, fehler] = punktform::Wissenschaftlich(puffer, puffer + sizeof puffer, zahl, stellen);
        (void)fehler;
        form = Zerlege(puffer, ende);
        const char naechste = form.ziffern[stellen];
        if (naechste == '5' && !IstGenau(zahl, puffer, ende, form)) {
            form = Gerundet(zahl, stellen);
        } else {
            form.anzahl = stellen;
            if (naechste >= '5') {
                int i = stellen - 1;
                for (; i >= 0 && form.ziffern[i] == '9'; --i) form.ziffern[i] = '0';
                if (i >= 0) {
                    ++form.ziffern[i];
                } else {
                    form.ziffern[0] = '1';
                    ++form.exponent;
                }
            }
        }
    }
    while (form.anzahl > 1 && form.ziffern[form.anzahl - 1] == '0') --form.anzahl;
    return form;
}

namespace {

std::string ZahlAlsText(double zahl, int stellen) {
    const Dezimalform f = DezimalformVon(zahl, stellen);
    char puffer[48];
    char* p = puffer;
    if (f.negativ) *p++ = '-';
    const int e = f.exponent;
    if (e >= -4 && e < stellen) {
        if (e >= 0) {
            for (int i = 0; i <= e; ++i) *p++ = i < f.anzahl ? f.ziffern[i] : '0';
            if (f.anzahl > e + 1) {
                *p++ = ',';
                for (int i = e + 1; i < f.anzahl; ++i) *p++ = f.ziffern[i];
            }
        } else {
            *p++ = '0';
            *p++ = ',';
            for (int i = -1; i > e; --i) *p++ = '0';
            for (int i = 0; i < f.anzahl; ++i) *p++ = f.ziffern[i];
        }
    } else {
        *p++ = f.ziffern[0];
        if (f.anzahl > 1) {
            *p++ = ',';
            for (int i = 1; i < f.anzahl; ++i) *p++ = f.ziffern[i];
        }
        *p++ = 'E';
        *p++ = e < 0 ? '-' : '+';
        const int betrag = e < 0 ? -e : e;
        if (betrag < 10) *p++ = '0';
        p = std::to_chars(p, puffer + sizeof puffer, betrag).ptr;
    }
    return std::string(puffer, p);
}

}  // namespace

std::string WertAlsText(const Wert& wert) {
    switch (wert.art()) {
        case Art::Empty: return {};
        case Art::String: return wert.text();
        case Art::Integer:
        case Art::Long: {
            char puffer[16];
            const auto [ende, fehler] =
                std::to_chars(puffer, puffer + sizeof puffer, static_cast<std::int32_t>(wert.alsZahl()));
            (void)fehler;
            return std::string(puffer, ende);
        }
        case Art::Single: return ZahlAlsText(wert.alsZahl(), 7);
        case Art::Double: return ZahlAlsText(wert.alsZahl(), 15);
    }
    return {};
}

}  // namespace orva
