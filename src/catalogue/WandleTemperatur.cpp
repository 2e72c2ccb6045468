// Temperatures convert by formula, not by a factor, and nothing may go below absolute zero.
#include <cmath>

#include "values/Fehler.h"
#include "window/Form1.h"

namespace orva {

namespace {

// The scale factors are single-precision quotients; the results carry their rounding.
const double f95 = static_cast<double>(9.0f / 5.0f);
const double f59 = static_cast<double>(5.0f / 9.0f);
const double f45 = static_cast<double>(4.0f / 5.0f);
const double f54 = static_cast<double>(5.0f / 4.0f);
const double f94 = static_cast<double>(9.0f / 4.0f);
const double f49 = static_cast<double>(4.0f / 9.0f);
constexpr double nullpunktKelvin = 273.15;
constexpr double nullpunktRankine = 459.67;
constexpr int gefrierpunktFahrenheit = 32;

enum Skala { Celsius, Kelvin, Fahrenheit, Rankine, Reaumur };

bool unterNullpunkt(int skala, double t) {
    switch (skala) {
        case Celsius: return t < -nullpunktKelvin;
        case Kelvin: return t < 0;
        case Fahrenheit: return t < -nullpunktRankine;
        case Rankine: return t <= 0;                        // 0 R itself is refused
        case Reaumur: return t < -(0.8 * nullpunktKelvin);  // double quotient, one step above -218.52
    }
    return false;
}

// The cell of a row and column that computes; the diagonal is copied by the caller.
double formel(int gegebeneSkala, int gesuchteSkala, double t) {
    switch (gegebeneSkala) {
        case Celsius:
            switch (gesuchteSkala) {
                case Kelvin: return t + nullpunktKelvin;
                case Fahrenheit: return f95 * t + gefrierpunktFahrenheit;
                case Rankine: return f95 * (t + nullpunktKelvin);
                case Reaumur: return f45 * t;
            }
            break;
        case Kelvin:
            switch (gesuchteSkala) {
                case Celsius: return t - nullpunktKelvin;
                case Fahrenheit: return f95 * (t - nullpunktKelvin) + gefrierpunktFahrenheit;
                case Rankine: return f95 * t;
                case Reaumur: return f45 * (t - nullpunktKelvin);
            }
            break;
        case Fahrenheit:
            switch (gesuchteSkala) {
                case Celsius: return f59 * (t - gefrierpunktFahrenheit);
                case Kelvin: return f59 * (t - gefrierpunktFahrenheit) + nullpunktKelvin;
                case Rankine: return t + nullpunktRankine;
                case Reaumur: return f49 * (t - gefrierpunktFahrenheit);
            }
            break;
        case Rankine:
            switch (gesuchteSkala) {
                case Celsius: return f59 * t - nullpunktKelvin;
                case Kelvin: return f59 * t;
                case Fahrenheit: return t - nullpunktRankine;
                case Reaumur: return f45 * (f59 * t - nullpunktKelvin);
            }
            break;
        case Reaumur:
            switch (gesuchteSkala) {
                case Celsius: return f54 * t;
                case Kelvin: return f54 * t + nullpunktKelvin;
                case Fahrenheit: return f94 * t + gefrierpunktFahrenheit;
                case Rankine: return f95 * (f54 * t + nullpunktKelvin);
            }
            break;
    }
    return t;
}

bool istSkala(int index) { return index >= Celsius && index <= Reaumur; }

}  // namespace

void Form1::WandleTemperatur(int gegebenerIndex, int gesuchterIndex, const Wert& wert) {
    if (!istSkala(gegebenerIndex)) return;
    // The bound is checked first, also for a copy, and reads the text as the formulas do.
    const double t = wert.alsZahl();
    if (unterNullpunkt(gegebenerIndex, t)) {
        dienste.meldungen.MsgBox(
            "So so, Sie haben eine Möglichkeit gefunden Temperaturen unter -273,15°C zu erreichen?",
            "RelevanzFehler - absoluter Nullpunkt unterschritten!");
        Text1.setText("1");
        return;
    }
    if (!istSkala(gesuchterIndex)) return;
    if (gesuchterIndex == gegebenerIndex) {
        // A scale converted to itself keeps the typed text, not its number.
        gesucht = wert;
        return;
    }
    const double ergebnis = formel(gegebenerIndex, gesuchterIndex, t);
    if (!std::isfinite(ergebnis)) throw Fehler(Ueberlauf);
    gesucht = Wert(ergebnis);
}

}  // namespace orva
