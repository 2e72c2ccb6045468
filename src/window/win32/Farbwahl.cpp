// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Farbwahl.h"

namespace orva::win32 {

std::optional<Feldfarben> feldfarben(const std::optional<Farbe>& layoutfarbe, bool hochkontrast,
                                     const Systemfarben& system) {
    if (!layoutfarbe) return std::nullopt;
    if (hochkontrast) return Feldfarben{system.fenster, system.fenstertext};
    // Black on the layout's pale colours: the theme's text colour may be light.
    return Feldfarben{*layoutfarbe, Farbe{0, 0, 0}};
}

}  // namespace orva::win32
