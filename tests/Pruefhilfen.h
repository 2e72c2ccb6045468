#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "values/Fehler.h"

namespace orva {

// The error number a call raises, or nothing.
template <typename F>
std::optional<int> Fehlernummer(F&& f) {
    try {
        f();
    } catch (const Fehler& e) {
        return e.Nummer();
    }
    return std::nullopt;
}

// A test name from the description of its case: letters and digits stay, a sign is spelt out, any
// other run of characters becomes one "_". A name that an earlier row of the run already took gets
// its row number, so that two cases never share a name.
inline std::string Testname(std::string_view beschreibung, std::size_t zeile) {
    std::string name;
    for (const char c : beschreibung) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            name += c;
        else if (c == '-')
            name += "minus";
        else if (c == '+')
            name += "plus";
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    if (name.empty()) name = "leer";
    if (name.size() > 60) name.resize(60);
    static std::set<std::string> vergeben;
    if (!vergeben.insert(name).second) {
        name += "_Zeile" + std::to_string(zeile);
        vergeben.insert(name);
    }
    return name;
}

// Names each row of a parameterised test by Beschreibung(row), found next to the row's type.
struct NachBeschreibung {
    template <class T>
    std::string operator()(const testing::TestParamInfo<T>& info) const {
        return Testname(Beschreibung(info.param), info.index);
    }
};

}  // namespace orva
