// Reading and writing numbers in the German convention.
#include <charconv>
#include <cstdio>
#include <string>

#include "values/Fehler.h"
#include "values/Wert.h"

namespace orva {

double TextAlsZahl(std::string_view text) {
    std::string s;
    for (char c : text) {
        if (c == '.') continue;
        s += c == ',' ? '.' : c;
    }
    double x = 0;
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), x);
    if (fehler == std::errc::result_out_of_range) throw Fehler(Ueberlauf);
    if (fehler != std::errc() || ende != s.data() + s.size()) throw Fehler(Typunvertraeglich);
    return x;
}

std::string WertAlsText(const Wert& wert) {
    if (wert.leer()) return {};
    if (wert.istText()) return wert.text();
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, wert.art() == Art::Single ? "%.7G" : "%.15G", wert.alsZahl());
    std::string s(puffer);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace orva
