// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The floating-point forms of std::to_chars and std::from_chars from snprintf and strtod (values/Punktform.h).
#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "values/Punktform.h"

namespace orva::punktform::ersatz {

namespace {

// The "C" locale for this thread while a conversion runs: snprintf and strtod write and read the decimal point of
// the current locale, which the program's setlocale may have made a comma.
class ImCGebietsschema {
public:
    ImCGebietsschema() : vorher_(uselocale(c())) {}
    ~ImCGebietsschema() { uselocale(vorher_); }
    ImCGebietsschema(const ImCGebietsschema&) = delete;
    ImCGebietsschema& operator=(const ImCGebietsschema&) = delete;

private:
    static locale_t c() {
        static const locale_t gebiet = newlocale(LC_ALL_MASK, "C", locale_t{});
        return gebiet;
    }
    locale_t vorher_;
};

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// The text into [anfang, ende), as to_chars reports it.
std::to_chars_result Gib(char* anfang, char* ende, std::string_view text) {
    if (static_cast<std::size_t>(ende - anfang) < text.size()) return {ende, std::errc::value_too_large};
    std::memcpy(anfang, text.data(), text.size());
    return {anfang + text.size(), std::errc()};
}

// "inf", "-inf", "nan" or "-nan", as to_chars writes a number that is not finite.
std::to_chars_result NichtEndlich(char* anfang, char* ende, double zahl) {
    const bool negativ = std::signbit(zahl);
    if (std::isnan(zahl)) return Gib(anfang, ende, negativ ? "-nan" : "nan");
    return Gib(anfang, ende, negativ ? "-inf" : "inf");
}

// "%.*e" (wissenschaftlich) or "%.*f" of the number with `stellen` digits after the point: snprintf's digits, rounded
// from the exact binary value.
std::string Gedruckt(bool wissenschaftlich, int stellen, double zahl) {
    const ImCGebietsschema c;
    auto drucke = [&](char* puffer, std::size_t groesse) {
        return wissenschaftlich ? std::snprintf(puffer, groesse, "%.*e", stellen, zahl)
                                : std::snprintf(puffer, groesse, "%.*f", stellen, zahl);
    };
    char puffer[64];
    const int laenge = drucke(puffer, sizeof puffer);
    if (laenge < 0) return {};
    const auto n = static_cast<std::size_t>(laenge);
    if (n < sizeof puffer) return std::string(puffer, n);
    std::string text(n + 1, '\0');
    drucke(text.data(), text.size());
    text.resize(n);
    return text;
}

// The nearest double or float to a number that strtod reads whole.
template <typename T>
T Gelesen(const std::string& text) {
    const ImCGebietsschema c;
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text.c_str(), nullptr);
    else
        return std::strtod(text.c_str(), nullptr);
}

// The scientific text "-d.ddde+XX" with its last digit one higher. Where that carries into a new first digit, the
// number has fewer digits, which the precision before has already tried: the text comes back unchanged.
std::string EinsHoeher(const std::string& text) {
    std::string hoeher = text;
    for (std::size_t i = text.find('e'); i-- > 0;) {
        char& c = hoeher[i];
        if (c == '.') continue;
        if (c == '-') break;
        if (c != '9') {
            ++c;
            return hoeher;
        }
        c = '0';
    }
    return text;
}

// "-d.ddde+XX" with the fewest digits that read back to the number, the nearest such.
template <typename T>
std::string KuerzesteZiffern(T zahl) {
    constexpr int Hoechstens = std::numeric_limits<T>::max_digits10 - 1;
    for (int stellen = 0; stellen < Hoechstens; ++stellen) {
        std::string text = Gedruckt(true, stellen, zahl);
        const T zurueck = Gelesen<T>(text);
        if (zurueck == zahl) return text;
        // Above a power of two the numbers lie twice as far apart as below it: where the nearest decimal of these
        // digits lies below and reads back to another number, the next one above can still read back to this one.
        if (std::fabs(zurueck) < std::fabs(zahl)) {
            std::string hoeher = EinsHoeher(text);
            if (Gelesen<T>(hoeher) == zahl) return hoeher;
        }
    }
    return Gedruckt(true, Hoechstens, zahl);
}

// The shorter of the scientific and the fixed form of the fewest digits, the fixed one when both are as long; a
// whole number in fixed form with its exact digits, as no shorter text is nearer.
template <typename T>
std::to_chars_result KuerzestAus(char* anfang, char* ende, T zahl) {
    if (!std::isfinite(zahl)) return NichtEndlich(anfang, ende, zahl);
    const std::string wissenschaftlich = KuerzesteZiffern(zahl);
    const bool negativ = wissenschaftlich[0] == '-';
    const std::size_t e = wissenschaftlich.find('e');
    std::string ziffern;
    for (std::size_t i = negativ ? 1 : 0; i < e; ++i)
        if (wissenschaftlich[i] != '.') ziffern += wissenschaftlich[i];
    int exponent = 0;
    const char* hoch = wissenschaftlich.c_str() + e + 1;
    if (*hoch == '+') ++hoch;
    std::from_chars(hoch, wissenschaftlich.c_str() + wissenschaftlich.size(), exponent);

    const int n = static_cast<int>(ziffern.size());
    const int betrag = exponent < 0 ? -exponent : exponent;
    const int wissenschaftlichLang = n + (n > 1 ? 1 : 0) + 2 + (betrag >= 100 ? 3 : 2);
    const int festLang = exponent >= n - 1 ? exponent + 1 : exponent >= 0 ? n + 1 : n + 1 - exponent;
    if (wissenschaftlichLang < festLang) return Gib(anfang, ende, wissenschaftlich);
    if (exponent >= n - 1) return Gib(anfang, ende, Gedruckt(false, 0, zahl));

    std::string fest = negativ ? "-" : "";
    if (exponent >= 0) {
        fest.append(ziffern, 0, static_cast<std::size_t>(exponent) + 1);
        fest += '.';
        fest.append(ziffern, static_cast<std::size_t>(exponent) + 1);
    } else {
        fest += "0.";
        fest.append(static_cast<std::size_t>(-exponent - 1), '0');
        fest += ziffern;
    }
    return Gib(anfang, ende, fest);
}

char klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the text at p starts with the word, in any case.
bool beginntMit(const char* p, const char* ende, std::string_view wort) {
    if (static_cast<std::size_t>(ende - p) < wort.size()) return false;
    for (std::size_t i = 0; i < wort.size(); ++i)
        if (klein(p[i]) != wort[i]) return false;
    return true;
}

// The end of "inf", "infinity", "nan" or "nan(letters, digits and _)" at p, p where there is none.
const char* Sonderwort(const char* p, const char* ende, bool& nan) {
    if (beginntMit(p, ende, "infinity")) return p + 8;
    if (beginntMit(p, ende, "inf")) return p + 3;
    if (!beginntMit(p, ende, "nan")) return p;
    nan = true;
    const char* klammer = p + 3;
    if (klammer == ende || *klammer != '(') return klammer;
    const char* q = klammer + 1;
    while (q != ende && (istZiffer(*q) || (klein(*q) >= 'a' && klein(*q) <= 'z') || *q == '_')) ++q;
    return q != ende && *q == ')' ? q + 1 : klammer;
}

// Every digit a double can need to round correctly: the halfway points between doubles have at most 767 significant
// digits. Beyond them a digit only tells whether the rest is zero, which one digit 1 stands for. strtod gets no more:
// glibc 2.36 rounds some subnormal numbers written with all their digits down where they lie three quarters of the
// way to the next.
constexpr std::size_t BehalteneZiffern = 768;

// Beyond these powers of ten every number is out of range; the exponent saturates long before its sum could overflow.
constexpr std::int64_t ExponentGrenze = 1'000'000'000'000'000;
constexpr std::int64_t GroessteGroessenordnung = 100'000;

// The significant digits of a number: it is 0.ddd... times 10 to the power of groesse.
struct Mantisse {
    std::string ziffern;
    bool abgeschnitten = false;  // a digit other than 0 beyond those kept
    bool ziffer = false;         // a digit at all
    std::int64_t groesse = 0;

    void nimm(char c, bool ganzeStelle) {
        ziffer = true;
        if (ziffern.empty() && c == '0') {
            if (!ganzeStelle) --groesse;  // a zero between the point and the first significant digit
            return;
        }
        if (ganzeStelle) ++groesse;
        if (ziffern.size() < BehalteneZiffern)
            ziffern += c;
        else if (c != '0')
            abgeschnitten = true;
    }
};

// The end of the digits at p, taken into the mantissa.
const char* Ziffern(const char* p, const char* ende, Mantisse& mantisse, bool ganzeStellen) {
    for (; p != ende && istZiffer(*p); ++p) mantisse.nimm(*p, ganzeStellen);
    return p;
}

// The end of an exponent "e-12" at p, p where it has no digit; its value saturated.
const char* Exponent(const char* p, const char* ende, std::int64_t& exponent) {
    if (p == ende || (*p != 'e' && *p != 'E')) return p;
    const char* q = p + 1;
    const bool negativ = q != ende && *q == '-';
    if (q != ende && (*q == '+' || *q == '-')) ++q;
    if (q == ende || !istZiffer(*q)) return p;
    for (; q != ende && istZiffer(*q); ++q)
        if (exponent < ExponentGrenze) exponent = exponent * 10 + (*q - '0');
    if (negativ) exponent = -exponent;
    return q;
}

// "-0.ddd[1]e<n>" of the mantissa times 10 to the exponent, for strtod.
std::string Zahltext(bool negativ, const Mantisse& mantisse, std::int64_t exponent) {
    std::int64_t groesse = mantisse.groesse + exponent;
    if (groesse > GroessteGroessenordnung) groesse = GroessteGroessenordnung;
    if (groesse < -GroessteGroessenordnung) groesse = -GroessteGroessenordnung;
    std::string text = negativ ? "-0." : "0.";
    text += mantisse.ziffern;
    if (mantisse.abgeschnitten) text += '1';
    text += 'e';
    text += std::to_string(groesse);
    return text;
}
}  // namespace

std::to_chars_result Kuerzest(char* anfang, char* ende, double zahl) { return KuerzestAus(anfang, ende, zahl); }

std::to_chars_result Kuerzest(char* anfang, char* ende, float zahl) { return KuerzestAus(anfang, ende, zahl); }

std::to_chars_result Wissenschaftlich(char* anfang, char* ende, double zahl, int stellen) {
    if (!std::isfinite(zahl)) return NichtEndlich(anfang, ende, zahl);
    return Gib(anfang, ende, Gedruckt(true, stellen, zahl));
}

std::to_chars_result Festkomma(char* anfang, char* ende, double zahl, int stellen) {
    if (!std::isfinite(zahl)) return NichtEndlich(anfang, ende, zahl);
    return Gib(anfang, ende, Gedruckt(false, stellen, zahl));
}

std::from_chars_result Lies(const char* anfang, const char* ende, double& zahl) {
    const char* p = anfang;
    const double vorzeichen = p != ende && *p == '-' ? -1.0 : 1.0;
    if (vorzeichen < 0) ++p;
    bool nan = false;
    if (const char* wortende = Sonderwort(p, ende, nan); wortende != p) {
        zahl = std::copysign(nan ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity(),
                             vorzeichen);
        return {wortende, std::errc()};
    }
    Mantisse mantisse;
    p = Ziffern(p, ende, mantisse, true);
    if (p != ende && *p == '.') p = Ziffern(p + 1, ende, mantisse, false);
    if (!mantisse.ziffer) return {anfang, std::errc::invalid_argument};
    std::int64_t exponent = 0;
    p = Exponent(p, ende, exponent);
    if (mantisse.ziffern.empty()) {
        zahl = std::copysign(0.0, vorzeichen);
        return {p, std::errc()};
    }
    const auto wert = Gelesen<double>(Zahltext(vorzeichen < 0, mantisse, exponent));
    // strtod gives infinity beyond the largest double and zero below the smallest.
    if (std::isinf(wert) || wert == 0) return {p, std::errc::result_out_of_range};
    zahl = wert;
    return {p, std::errc()};
}

}  // namespace orva::punktform::ersatz
