#pragma once

#include <cstdint>

#include "values/Wert.h"

namespace orva {

// Module-level working values of ErsetzePunkt, rewritten at every call before use.
struct KommaStattPunkt {
    Wert arbeitstext;
    std::int16_t punktPosition = 0;
};

}  // namespace orva
