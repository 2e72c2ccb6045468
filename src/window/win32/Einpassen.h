// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "window/Steuerelement.h"

namespace orva::win32 {

// The smallest size a text is shrunk to, in points; below it a text is no longer legible.
inline constexpr double Mindestgroesse = 7.0;

// The fonts of one window at every size and dots per inch asked for, kept for the window's life (a child window
// keeps using the font it was given), and the measuring of texts in them.
class Schriften {
public:
    Schriften();
    ~Schriften();
    Schriften(const Schriften&) = delete;
    Schriften& operator=(const Schriften&) = delete;

    // The layout's font at `punkte` points and `dpi` dots per inch, with a scalable stand-in for a bitmap font.
    HFONT schrift(const Schrift& s, double punkte, int dpi);
    // The width and height of a text in a font, in pixels.
    SIZE mass(HFONT font, const std::u16string& text);
    // The height a text needs broken at word boundaries into lines of `breite` pixels.
    int umbrochenHoehe(HFONT font, const std::u16string& text, int breite);
    // The largest size from the layout's own down to Mindestgroesse, in half points, at which `passt` holds for the
    // font; Mindestgroesse where none does.
    double passendeGroesse(const Schrift& s, int dpi, const std::function<bool(HFONT)>& passt);

private:
    HDC dc_;
    std::map<std::tuple<std::string, int, bool, int>, HFONT> fonts_;  // name, tenth points, bold, dpi
};

// Whether every text fits in one line of `breite` pixels in the font.
bool passtInZeile(Schriften& schriften, HFONT font, const std::vector<std::u16string>& texte, int breite);

}  // namespace orva::win32
