// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "values/Wert.h"

namespace orva {

// The working values of the point-to-comma rule, rewritten at every call before use.
struct KommaStattPunkt {
    Wert arbeitstext;
    std::int16_t punktPosition = 0;  // the first point's character position from 1; 0: none
};

// The text with its first "." turned into ","; further points stay. The working values keep the text and
// the point's position. A first point beyond character 32767 does not fit the position: error 6.
std::string ErsterPunktAlsKomma(KommaStattPunkt& modul, std::string_view text);

}  // namespace orva
