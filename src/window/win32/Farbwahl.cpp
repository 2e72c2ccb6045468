// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Farbwahl.h"

#include "window/Kontrast.h"

namespace orva {
namespace win32 {

std::optional<Feldfarben> feldfarben(const std::optional<Farbe>& layoutfarbe, bool aktiv, bool hochkontrast,
                                     const Systemfarben& system) {
    if (!layoutfarbe) return std::nullopt;
    if (hochkontrast) return Feldfarben{system.fenster, system.fenstertext};
    // Not the theme's text colour, which may be light, on the layout's pale colour.
    return Feldfarben{*layoutfarbe, feldtext(*layoutfarbe, aktiv)};
}

}  // namespace win32
}  // namespace orva
