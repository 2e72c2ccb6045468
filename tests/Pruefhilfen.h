// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <optional>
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

// A test name from the description of its case alone: letters and digits stay, every other character
// is spelt out ("-" minus, "+" plus, "," Komma, "." Punkt, a blank "_", any other byte "x" and its hex
// code), and a run of five or more of one character is written once with its count ("_900mal0_"). Two
// cases with different descriptions get different names, whatever other suites hold.
inline std::string Testname(std::string_view beschreibung) {
    auto zeichen = [](char c) -> std::string {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return std::string(1, c);
        switch (c) {
            case '-': return "minus";
            case '+': return "plus";
            case ',': return "Komma";
            case '.': return "Punkt";
            case ' ': return "_";
            default: break;
        }
        constexpr char hex[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(c);
        return std::string{'x', hex[byte >> 4], hex[byte & 15]};
    };
    std::string name;
    for (std::size_t i = 0; i < beschreibung.size();) {
        std::size_t ende = i;
        while (ende < beschreibung.size() && beschreibung[ende] == beschreibung[i]) ++ende;
        const std::string einzeln = zeichen(beschreibung[i]);
        if (ende - i >= 5) {
            name += "_" + std::to_string(ende - i) + "mal" + einzeln + "_";
        } else {
            for (std::size_t k = i; k < ende; ++k) name += einzeln;
        }
        i = ende;
    }
    return name.empty() ? "leer" : name;
}

// A number from the environment, for a longer or another run of a test (a walk's steps, its seed); the
// default when the variable is unset or empty.
inline long umgebungszahl(const char* name, long vorgabe) {
    const char* wert = std::getenv(name);
    return wert && *wert ? std::strtol(wert, nullptr, 10) : vorgabe;
}

// Names each row of a parameterised test by Beschreibung(row), found next to the row's type.
struct NachBeschreibung {
    template <class T>
    std::string operator()(const testing::TestParamInfo<T>& info) const {
        return Testname(Beschreibung(info.param));
    }
};

// The name of a parameterised case: the `name` its row of the table gives.
template <class Fall>
std::string Fallname(const testing::TestParamInfo<Fall>& info) {
    return info.param.name;
}

}  // namespace orva
