#pragma once

#include <optional>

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

}  // namespace orva
