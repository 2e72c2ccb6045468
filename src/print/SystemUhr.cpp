// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "print/SystemUhr.h"

#include <clocale>
#include <ctime>
#include <vector>

namespace orva {

namespace {

std::string jetzt(const char* format) {
    const std::time_t sekunden = std::time(nullptr);
    std::tm zeit{};
    if (localtime_r(&sekunden, &zeit) == nullptr) return {};
    // strftime gives 0 both for a buffer too small and for an empty result; a generous limit ends the search.
    for (std::size_t groesse = 64; groesse <= 4096; groesse *= 4) {
        std::vector<char> puffer(groesse);
        const std::size_t laenge = std::strftime(puffer.data(), puffer.size(), format, &zeit);
        if (laenge > 0) return std::string(puffer.data(), laenge);
    }
    return {};
}

}  // namespace

// Only the time category follows the user's setting; numbers keep the program's own convention.
SystemUhr::SystemUhr() { std::setlocale(LC_TIME, ""); }

std::string SystemUhr::Datum() { return jetzt("%x"); }

std::string SystemUhr::Zeit() { return jetzt("%X"); }

}  // namespace orva
