#pragma once

#include <array>
#include <cstdint>

#include "values/Wert.h"

namespace orva {

// Module-level state of the Roman numeral routines, shared by both directions.
struct Roemerzahlen {
    Wert laufendeZahl;
    Wert laenge;
    std::int16_t position = 0;
    Wert arbeitstext1;
    std::array<Wert, 17> zeichen{};
    Wert arbeitstext2;
};

}  // namespace orva
