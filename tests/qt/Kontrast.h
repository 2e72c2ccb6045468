// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once
// Contrast as the accessibility guidelines define it, computed here rather than by the program: (L1 + 0.05) /
// (L2 + 0.05) of the relative luminances, from 1 to 21.
#include <QColor>
#include <algorithm>
#include <cmath>

namespace kontrast {

// Normal text against its background, and the outlines and marks of controls against what surrounds them.
inline constexpr double TextKontrast = 4.5;
inline constexpr double UmrissKontrast = 3.0;

inline double leuchtdichte(const QColor& farbe) {
    auto linear = [](double kanal) {
        return kanal <= 0.03928 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = farbe.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

inline double kontrast(const QColor& a, const QColor& b) {
    const double la = leuchtdichte(a);
    const double lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace kontrast
